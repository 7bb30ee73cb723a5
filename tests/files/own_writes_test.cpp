// The files the program names itself are replaced as names, never written through a link or
// onto a special file; a document the user chose may be saved through a link, never onto a
// fifo or a device.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/recent_files.h"
#include "app/recovery_store.h"
#include "app/solving_times.h"
#include "io/files.h"

namespace fs = std::filesystem;

namespace {

// Runs four writers against three kinds of planted obstacle, then tests the two save functions
// directly. A writer in kWriters gets a folder and a callback; it hands the callback the path it
// will write, writes, and asks for the result. The callback belongs to the test: it records that
// path and has a kPlanted entry occupy it. Afterwards the bytes of a neighbouring file and the
// type of the recorded name show where the write went. Both save functions return a value only on
// failure, so has_value() being false means success.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that cannot be opened reads as an empty string, so a comparison with the expected text
// fails instead of throwing.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// A writer of the program's own: it plants the trap under the name it is about to write,
// writes, and says whether what it wrote reads back.
using Plant = std::function<void(const fs::path&)>;
struct OwnWriter {
    const char* what;
    std::function<bool(const fs::path& folder, const Plant& plant)> run;
};

const OwnWriter kWriters[] = {
    {"the solving times",
     [](const fs::path& folder, const Plant& plant) {
         // Planted before the constructor runs, so construction meets the trap as well as Store
         // does. A plain blocking open of the fifo for reading would hang, since nothing holds its
         // other end.
         plant(folder / "casy.json");
         SolvingTimes times(Q(folder / "casy.json"));
         times.Store(QStringLiteral("k"), 1234);
         return times.Find(QStringLiteral("k")) == 1234;
     }},
    {"the recent list",
     [](const fs::path& folder, const Plant& plant) {
         plant(folder / "naposledy.ini");
         RecentFiles recent(Q(folder / "naposledy.ini"));
         recent.Add(QStringLiteral("/k.tpy"));
         return recent.Paths() == QStringList{QStringLiteral("/k.tpy")};
     }},
    {"a recovery record",
     [](const fs::path& folder, const Plant& plant) {
         // Construction comes first here because the name to plant contains Session(); the trap
         // therefore goes in between construction and Write.
         OwnRecoveryCopy copy(Q(folder));
         plant(folder / (copy.Session().toStdString() + ".json"));
         return !copy.Write("2 2\r\n**\r\n**\r\n", {}).has_value() && copy.Exists();
     }},
    {"a recovery copy",
     [](const fs::path& folder, const Plant& plant) {
         OwnRecoveryCopy copy(Q(folder));
         // This must be the name Write uses: otherwise the planted link or fifo would still be
         // there afterwards and the type checks would fail.
         plant(folder / (copy.Session().toStdString() + "-1.tpy"));
         return !copy.Write("2 2\r\n**\r\n**\r\n", {}).has_value() && copy.Exists();
     }},
};

struct Planted {
    const char* what;
    std::function<void(const fs::path& at, const fs::path& outside)> plant;
};

const Planted kPlanted[] = {
    {"a link to the user's file",
     [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); }},
    {"a link to a device",
     [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/null", at); }},
    {"a fifo",
     [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
};

TEST(OwnWrites, ALinkOrSpecialFileUnderTheNameIsReplacedNotWrittenThrough) {
    for (const OwnWriter& writer : kWriters) {
        for (const Planted& planted : kPlanted) {
            // A fresh folder for each of the 12 pairs, so no file of one run can affect the next.
            QTemporaryDir temporary;
            ASSERT_TRUE(temporary.isValid());
            const fs::path folder = temporary.path().toStdString();
            const fs::path outside = folder / "users-own";
            WriteFile(outside, "the user's own");
            fs::path at;
            const bool readBack = writer.run(folder, [&](const fs::path& name) {
                at = name;
                planted.plant(name, outside);
            });
            EXPECT_TRUE(readBack) << writer.what << ", " << planted.what;
            // Only the link to this file can expose a write that followed it; for the device and
            // the fifo the type checks below matter.
            EXPECT_EQ(ReadFile(outside), "the user's own") << writer.what << ", " << planted.what;
            // symlink_status looks at the name itself, where status would follow a surviving link
            // and report its target.
            EXPECT_NE(fs::symlink_status(at).type(), fs::file_type::symlink) << writer.what;
            EXPECT_NE(fs::symlink_status(at).type(), fs::file_type::fifo) << writer.what;
        }
    }
}

TEST(OwnWrites, SaveOwnFileReplacesTheNameAndRefusesAFolder) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const fs::path folder = temporary.path().toStdString();
    const fs::path outside = folder / "users-own";
    for (const Planted& planted : kPlanted) {
        WriteFile(outside, "the user's own");
        const fs::path at = folder / "own";
        // Clears the file left by the previous round, as create_symlink and mkfifo fail on a taken
        // name. In the first round there is nothing to remove, which is no error.
        fs::remove(at);
        planted.plant(at, outside);
        EXPECT_FALSE(SaveOwnFile(Q(at), "ours").has_value()) << planted.what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at))) << planted.what;
        EXPECT_EQ(ReadFile(at), "ours") << planted.what;
        EXPECT_EQ(ReadFile(outside), "the user's own") << planted.what;
    }
    fs::remove(folder / "own");
    fs::create_directory(folder / "own");
    EXPECT_TRUE(SaveOwnFile(Q(folder / "own"), "ours").has_value());
    EXPECT_TRUE(fs::is_directory(folder / "own"));
}

TEST(DocumentSave, ThroughALinkYesOntoAFifoOrDeviceNever) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const fs::path folder = temporary.path().toStdString();
    // Through a link: the file it names gets the bytes and keeps its permissions; the link stays.
    WriteFile(folder / "target.tpy", "old");
    // Narrower than the 0644 a new file gets under the common umask 022, so a replacement made
    // with such defaults would show below.
    fs::permissions(folder / "target.tpy", fs::perms::owner_read | fs::perms::owner_write);
    // A relative target is resolved from the link's own folder, not from the working directory.
    fs::create_symlink("target.tpy", folder / "link.tpy");
    EXPECT_FALSE(SaveWholeFile(Q(folder / "link.tpy"), "new").has_value());
    EXPECT_TRUE(fs::is_symlink(folder / "link.tpy"));
    EXPECT_EQ(ReadFile(folder / "target.tpy"), "new");
    EXPECT_EQ(fs::status(folder / "target.tpy").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A file the user made read-only is not replaced, though its folder would allow it.
    WriteFile(folder / "protected.tpy", "old");
    fs::permissions(folder / "protected.tpy", fs::perms::owner_read);
    // Root may write despite the mode, so the refusal is checked only where the system itself
    // denies writing.
    if (::access((folder / "protected.tpy").c_str(), W_OK) != 0) {
        const auto failure = SaveWholeFile(Q(folder / "protected.tpy"), "new");
        ASSERT_TRUE(failure.has_value());
        EXPECT_TRUE(failure->endsWith(QStringLiteral("(do súboru sa nedá zapisovať)")));
        EXPECT_EQ(ReadFile(folder / "protected.tpy"), "old");
    }
    // Removed so that it does not count in the final tally.
    fs::remove(folder / "protected.tpy");

    ASSERT_EQ(::mkfifo((folder / "fifo.tpy").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", folder / "device.tpy");
    fs::create_directory(folder / "folder.tpy");
    const struct {
        const char* name;
        const char* reason;
    } refused[] = {
        {"fifo.tpy", "(nie je to súbor)"},
        {"device.tpy", "(nie je to súbor)"},
        {"folder.tpy", "(je to priečinok)"},
    };
    for (const auto& c : refused) {
        // Opening the fifo for writing in blocking mode would wait for a reader that never comes,
        // so the refusal has to precede such an open.
        const auto failure = SaveWholeFile(Q(folder / c.name), "new");
        ASSERT_TRUE(failure.has_value()) << c.name;
        EXPECT_TRUE(failure->endsWith(QString::fromUtf8(c.reason))) << failure->toStdString();
    }
    EXPECT_EQ(fs::status(folder / "fifo.tpy").type(), fs::file_type::fifo);
    // status follows the link, so this is the type of /dev/null itself.
    EXPECT_EQ(fs::status(folder / "device.tpy").type(), fs::file_type::character);
    // Nothing half-made is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 5);
}

}  // namespace
