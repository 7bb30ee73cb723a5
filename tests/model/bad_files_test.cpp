// Hostile crossword and settings files: each reads by the reading rules or is refused
// as a bad file, and a medium that fails part-way is always a bad file. How fast the 10 MB
// ones go is measured by bench/bad_files_bench; a hang here ends at the test's timeout.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "fuzz/failing_stream.h"
#include "model/cross.h"
#include "model/look_file.h"

namespace {

// What the file does not fill, or fills with a byte no crossword file holds, is an empty cell.
constexpr char EMPTY = ' ';
const std::string TEN_MEGABYTES(10 * 1024 * 1024, 'A');

// A literal with its NUL bytes kept.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

const std::string GARBAGE = Bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\x01");

// ---------------------------------------------------------------- crossword files

std::unique_ptr<krizovka> ReadCrossword(const std::string& bytes) {
    std::istringstream in(bytes);
    return krizovka::Create(in, nullptr);
}

std::string Row(const krizovka& k, int r) {
    std::string line;
    for (int c = 0; c < k.cols; ++c) line.push_back(k.At(r, c).solution);
    return line;
}

struct CrosswordCase {
    const char* name;
    std::string file;
    bool bad;
    int rows = 0;
    int cols = 0;
    std::function<void(const krizovka&)> check = nullptr;
};

TEST(BadFiles, CrosswordFilesReadByTheRulesOrAreRefused) {
    const CrosswordCase cases[] = {
        {"empty", "", false, 0, 0, [](const krizovka& k) { EXPECT_EQ(k.currentCell, nullptr); }},
        {"binary garbage", GARBAGE, true},
        {"only NUL bytes", std::string(4096, '\0'), false, 0, 0},
        // A NUL byte is no character a crossword file holds: its cell is an empty letter cell.
        {"NUL bytes in the grid", Bytes("2 2\r\n\0A\r\n*\0\r\n\r\n\0_\r\n*\0\r\n"), false, 2, 2,
         [](const krizovka& k) {
             EXPECT_EQ(k.At(0, 0).kind, ckLetter);
             EXPECT_EQ(k.At(0, 0).solution, ' ');
             EXPECT_EQ(k.At(0, 0).letter, ' ');
             EXPECT_EQ(k.At(1, 1).letter, ' ');
             EXPECT_EQ(k.currentCell, &k.At(0, 0));
         }},
        {"10 MB single line", TEN_MEGABYTES, true},
        {"10 MB row in a good file", "2 2\r\n*A" + TEN_MEGABYTES + "\r\nBC\r\n\r\n*_\r\nx_\r\n",
         false, 2, 2,
         [](const krizovka& k) {
             EXPECT_EQ(Row(k, 0), "*A");
             EXPECT_EQ(Row(k, 1), "BC");
             EXPECT_EQ(k.At(1, 0).letter, 'x');
         }},
        // A line ends only at a line feed: the header's skip swallows the whole file.
        {"CR-only line ends", "2 2\r*A\rBC\r\r*_\r__\r", false, 2, 2,
         [](const krizovka& k) {
             EXPECT_EQ(Row(k, 0), std::string(2, EMPTY));
             EXPECT_EQ(Row(k, 1), std::string(2, EMPTY));
         }},
        {"header 99999999999 5", "99999999999 5\r\n", true},
        {"header -1 3", "-1 3\r\n*AB\r\n", true},
        {"header 0x10 4", "0x10 4\r\n*ABC\r\n", true},
        {"header -0 4", "-0 4\r\n", false, 0, 4},
        {"truncated in the solution block", "3 4\r\n*|**\r\n-K", false, 3, 4,
         [](const krizovka& k) {
             EXPECT_EQ(Row(k, 1), std::string("-K") + EMPTY + EMPTY);
             EXPECT_EQ(Row(k, 2), std::string(4, EMPTY));
             EXPECT_EQ(k.At(1, 1).letter, EMPTY);
         }},
        {"largest header with no body", "100 100", false, 100, 100,
         [](const krizovka& k) { EXPECT_EQ(k.At(99, 99).solution, EMPTY); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bad) {
            EXPECT_THROW(ReadCrossword(c.file), CrosswordIoError);
        } else {
            std::unique_ptr<krizovka> k;
            ASSERT_NO_THROW(k = ReadCrossword(c.file));
            EXPECT_EQ(k->rows, c.rows);
            EXPECT_EQ(k->cols, c.cols);
            if (c.check) c.check(*k);
        }
    }
}

TEST(BadFiles, CrosswordReadErrorAnywhereIsABadFile) {
    const std::string file = "2 3\r\n*AB\r\n-CD\r\n\r\n*A_\r\n-__\r\n";
    for (std::size_t cut = 0; cut < file.size(); ++cut) {
        SCOPED_TRACE(cut);
        FailingBuf buf(file, cut);
        std::istream in(&buf);
        EXPECT_THROW(krizovka::Create(in, nullptr), CrosswordIoError);
    }
    // The reader looks once past the last row, for anything appended after the crossword.
    FailingBuf whole(file, file.size() + 1);
    std::istream in(&whole);
    EXPECT_NO_THROW(krizovka::Create(in, nullptr));
}

// ---------------------------------------------------------------- settings files

std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// What a load left in the record, as one comparable line of text.
std::string Summary(const AppearanceSettings& s) {
    std::ostringstream out;
    out << s.textureIndex << ' ' << (s.showStopwatch ? "time" : "no") << " [" << s.letterFont.face
        << "] " << (s.letterFont.bold ? "bold" : "no") << ' '
        << (s.letterFont.italic ? "italic" : "no") << ' ' << s.backgroundColor << ' '
        << s.highlightColor << ' ' << s.currentColor << ' ' << s.secretColor << ' '
        << s.letterColor;
    return out.str();
}

// The record before each load, different from anything the files below hold.
AppearanceSettings Before() {
    AppearanceSettings s;
    s.textureIndex = 2;
    s.showStopwatch = true;
    s.letterFont = {"Arial", true, true};
    s.backgroundColor = 1;
    s.highlightColor = 2;
    s.currentColor = 3;
    s.secretColor = 4;
    s.letterColor = 5;
    return s;
}

struct SettingsCase {
    const char* name;
    std::string file;
    bool bad;
    std::string after;  // Summary() after the load, bad or not
};

TEST(BadFiles, SettingsFilesReadByTheRulesOrAreRefused) {
    const std::string UNCHANGED = "2 time [Arial] bold italic 1 2 3 4 5";
    const std::string longFace(10 * 1024 * 1024, 'F');
    const SettingsCase cases[] = {
        // Whatever is wrong, nothing of the file is applied.
        {"empty", "", true, UNCHANGED},
        {"binary garbage", GARBAGE, true, UNCHANGED},
        {"only NUL bytes", std::string(4096, '\0'), true, UNCHANGED},
        {"NUL in a word", Lines({"1", std::string("ti\0me", 5), "Tahoma", "bold"}), true,
         UNCHANGED},
        {"NUL in a word of a whole file",
         Lines({"1", std::string("ti\0me", 5), "Tahoma", "bold", "no", "0", "0", "0", "0", "0"}),
         false, "1 no [Tahoma] bold no 0 0 0 0 0"},
        {"10 MB single line", TEN_MEGABYTES, true, UNCHANGED},
        {"10 MB face name", Lines({"3", "time", longFace, "no", "italic", "7", "6", "5", "4", "3"}),
         false, "3 time [" + longFace.substr(0, MAX_FACE_NAME) + "] no italic 7 6 5 4 3"},
        // A line ends only at a line feed: the first number's skip swallows the file.
        {"CR-only line ends", "4\rtime\rTahoma\rbold\ritalic\r1\r2\r3\r4\r5\r", true, UNCHANGED},
        {"number 99999999999", "99999999999\r\n", true, UNCHANGED},
        {"number -1 alone", "-1\r\n", true, UNCHANGED},
        {"number 0x10 is hexadecimal",
         Lines({"0x10", "no", "", "no", "no", "0", "0", "0", "0", "0"}), false,
         "6 no [Arial] no no 0 0 0 0 0"},
        {"colour just past 32 bits", Lines({"0", "no", "", "no", "no", "-2147483649"}), true,
         UNCHANGED},
        {"truncated in the face name", "5\r\ntime\r\nTah", true, UNCHANGED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppearanceSettings s = Before();
        std::istringstream in(c.file);
        if (c.bad) {
            EXPECT_THROW(LoadSettingsFile(in, s), SettingsFileError);
        } else {
            EXPECT_NO_THROW(LoadSettingsFile(in, s));
        }
        EXPECT_EQ(Summary(s), c.after);
    }
}

TEST(BadFiles, SettingsReadErrorAnywhereIsABadFile) {
    const std::string file = Lines({"1", "time", "Tahoma", "bold", "no", "1", "2", "3", "4", "5"});
    for (std::size_t cut = 0; cut < file.size(); ++cut) {
        SCOPED_TRACE(cut);
        FailingBuf buf(file, cut);
        std::istream in(&buf);
        AppearanceSettings s;
        EXPECT_THROW(LoadSettingsFile(in, s), SettingsFileError);
    }
}

}  // namespace
