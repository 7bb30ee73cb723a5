// Index files: a read index answers as the list does; a damaged, foreign or stale file, an
// unwritable cache and a list changed under an index in use all end in the list's answers.
#include "design/indexfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "design/indexcache.h"
#include "design_support.h"

using design::IndexOrigin;
using design::WordIndex;

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Everything an index answers, as text, to compare two indexes of one list.
std::string Answers(const WordIndex& index) {
    std::string out;
    for (std::uint32_t id = 0; id < index.Size(); ++id) {
        out += std::string(index.Word(id)) + ';' + std::to_string(index.Score(id)) + '|';
    }
    for (std::size_t length = 0; length <= 12; ++length) {
        out += '#';
        for (std::uint32_t id : index.OfLength(length)) out += std::to_string(id) + ',';
    }
    for (const char* pattern : {"*", "**", "***", "d**", "*o*a", "m*st*", "v*d*", "*ľ"}) {
        out += '#';
        for (std::uint32_t id : index.Match(Utf8ToCp1250(pattern), 100)) {
            out += std::to_string(id) + ',';
        }
    }
    for (std::uint32_t id = 0; id < index.Size(); ++id) {
        const std::string_view word = index.Word(id);
        out += '#';
        for (std::uint32_t other : index.WithKey(design::ConsonantKey(word), word.size())) {
            out += std::to_string(other) + ',';
        }
    }
    return out;
}

class IndexFileTest : public testing::Test {
protected:
    void SetUp() override {
        // One folder per test: ctest runs them side by side.
        folder_ = std::filesystem::path(testing::TempDir()) /
                  ("tichopisy-indexfile-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "cache");
        list_ = (folder_ / "slova").string();
        WriteFile(list_, Utf8ToCp1250("dom\r\nvoda;80\r\nmesto\r\nmiesta\r\núľ\r\nkto\r\nDOM\r\n"));
        WriteFile(list_ + ".skore", "kto;20\r\n");
        fresh_ = Answers(WordIndex::FromFile(list_));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Cache() const { return (folder_ / "cache").string(); }

    std::filesystem::path folder_;
    std::string list_;
    std::string fresh_;
};

TEST_F(IndexFileTest, AnIndexIsMadeOnceThenRead) {
    const design::LoadedIndex first = design::LoadIndex(list_, Cache());
    EXPECT_EQ(first.origin, IndexOrigin::Built);
    EXPECT_EQ(Answers(*first.index), fresh_);
    const design::LoadedIndex second = design::LoadIndex(list_, Cache());
    EXPECT_EQ(second.origin, IndexOrigin::Cache);
    EXPECT_EQ(Answers(*second.index), fresh_);
    // A file beside the list, as the build writes one, comes first.
    ASSERT_TRUE(design::WriteIndexFile(*first.index, design::IndexFileBeside(list_)));
    EXPECT_EQ(design::LoadIndex(list_, Cache()).origin, IndexOrigin::Beside);
}

// Whatever is wrong with the file in the cache, the index is made again from the list, with
// the same answers, and written over it.
TEST_F(IndexFileTest, ADamagedOrForeignFileIsRebuilt) {
    const std::string cached = design::CachedIndexFile(list_, Cache());
    design::LoadIndex(list_, Cache());
    const std::string good = ReadFile(cached);
    const std::string other = [&] {
        std::istringstream in("iný\r\nzoznam\r\n");
        const WordIndex index = WordIndex::FromStream(in);
        const auto image = index.Image();
        return std::string(reinterpret_cast<const char*>(image.data()), image.size());
    }();
    const auto flipped = [&](std::size_t at, bool reseal) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
        if (reseal) design::SealIndexImage(std::as_writable_bytes(std::span(bytes)));
        return bytes;
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() - 8)},
        {"header only", good.substr(0, 200)},
        {"longer", good + std::string(8, '\0')},
        {"not an index", std::string(good.size(), 'x')},
        {"a byte of the words", flipped(good.size() / 2, false)},
        {"wrong magic", flipped(0, true)},
        {"another byte order mark", flipped(8, true)},
        {"another version", flipped(12, true)},
        {"another list", other},
    };
    for (const auto& c : cases) {
        WriteFile(cached, c.bytes);
        const design::LoadedIndex loaded = design::LoadIndex(list_, Cache());
        EXPECT_EQ(loaded.origin, IndexOrigin::Built) << c.what;
        EXPECT_EQ(Answers(*loaded.index), fresh_) << c.what;
        EXPECT_EQ(ReadFile(cached), good) << c.what;
    }
}

// A file whose checksum was made to fit after tables were changed: the reader refuses what
// would lead it outside the image, and reads nothing that is not there.
TEST_F(IndexFileTest, ResealedDamageNeverReadsOutside) {
    const WordIndex index = WordIndex::FromFile(list_);
    const auto image = index.Image();
    // Every byte of the header, one byte in thirteen of the tables.
    for (std::size_t at = 0; at < image.size(); at += at < 256 ? 1 : 13) {
        for (const unsigned char mask : {0x01, 0xff}) {
            std::vector<std::uint64_t> copy(image.size() / 8);
            std::memcpy(copy.data(), image.data(), image.size());
            auto bytes = std::as_writable_bytes(std::span(copy));
            bytes[at] ^= std::byte{mask};
            design::SealIndexImage(bytes);
            const auto read = WordIndex::FromImage(nullptr, bytes);
            if (read) Answers(*read);  // under the sanitizers: in bounds or a failed test
        }
    }
}

TEST_F(IndexFileTest, AnUnwritableCacheWorksFromMemory) {
    // A folder below a file can never be made, even by root.
    WriteFile(folder_ / "file", "x");
    const design::LoadedIndex loaded =
        design::LoadIndex(list_, (folder_ / "file" / "cache").string());
    EXPECT_EQ(loaded.origin, IndexOrigin::InMemory);
    EXPECT_EQ(Answers(*loaded.index), fresh_);
}

// The list, its scores or its avoided words changed (even to the same size): the next use
// sees the change, while the index read before stays whole.
TEST_F(IndexFileTest, AChangedListIsSeenAtTheNextUse) {
    const design::LoadedIndex before = design::LoadIndex(list_, Cache());
    design::LoadIndex(list_, Cache());
    const std::function<void()> changes[] = {
        [&] {
            WriteFile(list_,
                      Utf8ToCp1250("dym\r\nvoda;80\r\nmesto\r\nmiesta\r\núľ\r\nkto\r\nDOM\r\n"));
        },
        [&] { WriteFile(list_ + ".skore", "kto;30\r\n"); },
        [&] { WriteFile(list_ + ".vynechat", "voda\r\n"); },
        [&] { std::filesystem::remove(list_ + ".skore"); },
    };
    std::string previous = fresh_;
    for (const auto& change : changes) {
        change();
        const std::string now = Answers(WordIndex::FromFile(list_));
        ASSERT_NE(now, previous);
        const design::LoadedIndex loaded = design::LoadIndex(list_, Cache());
        EXPECT_EQ(loaded.origin, IndexOrigin::Built);
        EXPECT_EQ(Answers(*loaded.index), now);
        previous = now;
    }
    EXPECT_EQ(Answers(*before.index), fresh_);
}

// A machine of the other byte order wrote the file beside the list (the fixture was turned
// around by a tool of its own, not by the reader's code): it is read, not rebuilt.
TEST(IndexByteOrder, AnIndexOfTheOtherByteOrderIsRead) {
    const std::filesystem::path data = std::filesystem::path(TICHOPISY_TEST_DATA) / "index";
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / "tichopisy-index-byte-order";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string list = (folder / "slova").string();
    std::filesystem::copy_file(data / "slova", list);
    std::filesystem::copy_file(data / "slova.skore", list + ".skore");
    const std::string foreign = ReadFile(data / "slova.index-be");
    WriteFile(design::IndexFileBeside(list), foreign);
    const design::LoadedIndex loaded = design::LoadIndex(list, {});
    EXPECT_EQ(loaded.origin, IndexOrigin::Beside);
    EXPECT_EQ(Answers(*loaded.index), Answers(WordIndex::FromFile(list)));
    // Its checksum is of the bytes as written: one changed byte is damage, not another order.
    std::string damaged = foreign;
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 1);
    WriteFile(design::IndexFileBeside(list), damaged);
    EXPECT_EQ(design::LoadIndex(list, {}).origin, IndexOrigin::InMemory);
    std::filesystem::remove_all(folder);
}

// Another program cuts the cached file short while an index read from it is in use: the
// index answers on (a mapped file would have killed the program), the next load rebuilds.
TEST_F(IndexFileTest, AFileCutShortUnderAnIndexInUseHarmsNothing) {
    design::LoadIndex(list_, Cache());
    const design::LoadedIndex loaded = design::LoadIndex(list_, Cache());
    ASSERT_EQ(loaded.origin, IndexOrigin::Cache);
    std::filesystem::resize_file(design::CachedIndexFile(list_, Cache()), 100);
    EXPECT_EQ(Answers(*loaded.index), fresh_);
    EXPECT_EQ(design::LoadIndex(list_, Cache()).origin, IndexOrigin::Built);
}

// What stands in the cache under the index's name is replaced as a name or refused, never
// written through and never waited on.
TEST_F(IndexFileTest, TheCacheNeverWritesThroughALinkOrASpecialFile) {
    const std::string cached = design::CachedIndexFile(list_, Cache());
    const std::filesystem::path outside = folder_ / "outside";
    const struct {
        const char* what;
        std::function<void()> plant;
        IndexOrigin origin;
    } cases[] = {
        {"a link to a file", [&] { std::filesystem::create_symlink(outside, cached); },
         IndexOrigin::Built},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/null", cached); },
         IndexOrigin::Built},
        {"a fifo", [&] { ASSERT_EQ(::mkfifo(cached.c_str(), 0600), 0); }, IndexOrigin::Built},
        {"a folder", [&] { std::filesystem::create_directory(cached); }, IndexOrigin::InMemory},
    };
    for (const auto& c : cases) {
        WriteFile(outside, "the user's own");
        std::filesystem::remove_all(cached);
        c.plant();
        const design::LoadedIndex loaded = design::LoadIndex(list_, Cache());
        EXPECT_EQ(loaded.origin, c.origin) << c.what;
        EXPECT_EQ(Answers(*loaded.index), fresh_) << c.what;
        EXPECT_EQ(ReadFile(outside), "the user's own") << c.what;
        if (c.origin == IndexOrigin::Built) {
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(cached)))
                << c.what;
        }
    }
}

// The build's index file of the shipped list is the one the program reads, and answers as the
// list read now does.
TEST(ShippedIndexFile, AnswersAsTheList) {
    const std::string list = "../aplikacia/dictionary/slovak";
    const design::LoadedIndex loaded = design::LoadIndex(list, {});
    ASSERT_EQ(loaded.origin, IndexOrigin::Beside);
    const WordIndex& read = design_support::SlovakIndex();
    const WordIndex& mapped = *loaded.index;
    ASSERT_EQ(mapped.Size(), read.Size());
    EXPECT_EQ(mapped.Scores(), read.Scores());
    EXPECT_TRUE(std::equal(mapped.Image().begin(), mapped.Image().end(), read.Image().begin(),
                           read.Image().end()));
    EXPECT_LE(mapped.Image().size(), 32U * 1024 * 1024);
}

}  // namespace
