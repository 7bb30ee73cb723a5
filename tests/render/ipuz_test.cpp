// An ipuz export read back through the one crossword reader gives the same crossword; what is
// no ipuz crossword this program can show is refused with its reason.
#include "render/ipuz.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "io/outside_file.h"
#include "model/cross.h"
#include "model/look.h"
#include "model/text1250.h"
#include "render/export_render.h"

namespace {

// Ends with a slash because file names are appended to it with a plain +.
const QString SAMPLES = QStringLiteral(TICHOPISY_SOURCE_DIR "/data/aplikacia/crosswords/");

class IpuzReadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // Writing the same name twice replaces the earlier file. The QFile closes when it goes out of
    // scope, so the bytes are on disk before the caller hands the path to a reader.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder_;
};

// What makes two crosswords the same puzzle: kinds, solution letters, secret marks, legends.
std::string Puzzle(const krizovka& k) {
    // Cells are written row by row: a letter K with mark 0 gives "K0 ", a clue cell gives
    // "[across/down]0 ". The newline after each row makes grids of different shape differ even
    // when their cells agree.
    std::string out;
    for (int r = 0; r < k.rows; ++r) {
        for (int c = 0; c < k.cols; ++c) {
            const policko& cell = k.At(r, c);
            out += cell.IsLetter() ? std::string(1, cell.solution)
                                   : "[" + cell.clueAcross + "/" + cell.clueDown + "]";
            // The kind is written beside the mark, so a cell that lost ckSecret but kept its mark
            // still compares as different.
            out += std::to_string(cell.secretMark) + (cell.kind == ckSecret ? "s" : "") + " ";
        }
        out += "\n";
    }
    return out;
}

TEST_F(IpuzReadTest, AnExportReadBackIsTheSameCrossword) {
    QStringList files;
    for (const QString& name : QDir(SAMPLES).entryList({QStringLiteral("*.tpy")})) {
        files << SAMPLES + name;
    }
    // Every kind of secret mark, an unfilled letter and a word at the edge without a legend.
    files << Write(QStringLiteral("marks.tpy"),
                   QByteArray::fromStdString(Utf8ToCp1250("3 4\r\n+KO*\r\n|Á S\r\n-NOC\r\n\r\n"
                                                          "+___\r\n|___\r\n-___\r\n")));
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        const CrosswordRead original = ReadCrossword(path);
        // Stops the test before an absent crossword is dereferenced below.
        ASSERT_EQ(original.failure, CrosswordRead::Failure::None) << original.reason;
        // Each round overwrites back.ipuz, so only one export exists at a time.
        const QString ipuz =
            Write(QStringLiteral("back.ipuz"),
                  IpuzBytes(*original.crossword, PrintChoice{}, DefaultAppearance()));
        const CrosswordRead back = ReadCrossword(ipuz);
        ASSERT_EQ(back.failure, CrosswordRead::Failure::None) << back.reason;
        // Damage is reported apart from failure, so a reading can succeed and still have damage to
        // tell of; an export must give none.
        EXPECT_FALSE(back.damage.Any());
        EXPECT_EQ(Puzzle(*back.crossword), Puzzle(*original.crossword));
    }
}

TEST_F(IpuzReadTest, WhatIsNoCrosswordIsRefusedWithItsReason) {
    // Each reason is only a fragment to look for in the full Slovak message. The JSON cases pass
    // one more check each: kind, then dimensions, then number of rows, then cells per row, then
    // the solution letters.
    const struct {
        const char* name;
        const char* json;
        const char* reason;
    } cases[] = {
        {"not JSON", "3 4\r\n*|**", "chybný JSON"},
        {"another kind", R"({"kind":["http://ipuz.org/sudoku#1"]})", "nie je to krížovka"},
        {"no dimensions", R"({"kind":["http://ipuz.org/crossword#1"]})", "rozmery"},
        {"too large",
         R"({"kind":["http://ipuz.org/crossword#1"],"dimensions":{"width":101,"height":1}})",
         "rozmery"},
        {"rows missing",
         R"({"kind":["http://ipuz.org/crossword#1"],"dimensions":{"width":2,"height":2},
             "puzzle":[["#",0]]})",
         "riadkov"},
        {"a short row",
         R"({"kind":["http://ipuz.org/crossword#1"],"dimensions":{"width":2,"height":1},
             "puzzle":[["#"]]})",
         "políčok"},
        {"a rebus",
         R"({"kind":["http://ipuz.org/crossword#1"],"dimensions":{"width":2,"height":1},
             "puzzle":[["#",0]],"solution":[["#","CH"]]})",
         "jedno písmeno"},
        {"a letter Windows-1250 lacks",
         R"({"kind":["http://ipuz.org/crossword#1"],"dimensions":{"width":2,"height":1},
             "puzzle":[["#",0]],"solution":[["#","ж"]]})",
         "jedno písmeno"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The .ipuz name is used for every case, even the one holding .tpy text, and that one too
        // must be refused in the words of the ipuz reader.
        const CrosswordRead read = ReadCrossword(Write(QStringLiteral("bad.ipuz"), c.json));
        EXPECT_EQ(read.failure, CrosswordRead::Failure::BadContents);
        const std::string& reason = read.reason;
        // rfind with position 0 can match only at the very start, so this tests for the prefix.
        EXPECT_EQ(reason.rfind("nie je to krížovka ipuz: ", 0), 0u) << reason;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

}  // namespace
