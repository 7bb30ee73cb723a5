// Reading and writing crossword files, and the clues derived on reading.
#include <gtest/gtest.h>

#include <sstream>

#include "model/cross.h"
#include "model/text1250.h"

namespace {

// The model keeps one CP1250 byte per cell, so accented literals have to be converted before they
// are compared. After that Cp("Ž")[0] is the whole letter, which it would not be in UTF-8.
std::string Cp(const char* utf8) { return Utf8ToCp1250(utf8); }

// The null second argument creates the grid without anything to draw on. A bad header makes Create
// throw, and the exception passes through to the test.
std::unique_ptr<krizovka> Read(const std::string& bytes) {
    std::istringstream in(bytes);
    return krizovka::Create(in, nullptr);
}

std::string Write(const krizovka& k) {
    std::ostringstream out;
    k.SaveTo(out);
    return out.str();
}

// Solutions of every cell, one string per row, legend cells as their markers.
std::vector<std::string> Solutions(const krizovka& k) {
    std::vector<std::string> rows;
    for (int r = 0; r < k.rows; ++r) {
        std::string line;
        for (int c = 0; c < k.cols; ++c) line.push_back(k.At(r, c).solution);
        rows.push_back(line);
    }
    return rows;
}

// The layout is a header with rows then columns, the solution block, an empty line, and the block
// of entered letters in which '_' is a blank. A '-' marks the across word after it as secret and a
// '|' the down word below it.
const std::string EXAMPLE =
    Cp("3 4\r\n"
       "*|**\r\n"
       "-KOS\r\n"
       "*ÁNO\r\n"
       "\r\n"
       "*|**\r\n"
       "-K__\r\n"
       "*__O\r\n");

TEST(CrosswordFile, ReadsTheExampleAndDerivesItsClues) {
    auto k = Read(EXAMPLE);
    ASSERT_EQ(k->rows, 3);
    ASSERT_EQ(k->cols, 4);
    EXPECT_TRUE(k->solvingMode);

    struct Expected {
        int row, col;
        CellKind kind;
        std::string across, down;
    };
    // A clue is the sorted consonants of its word: ÁNO gives "N", and column 3, S over O, gives
    // "S". A word marked as secret shows "* * *" instead. The corner has legend cells to its right
    // and below, so it has no clue.
    const Expected legends[] = {
        {0, 0, ckLegendEmpty, "", ""},       {0, 1, ckLegendDown, "", "* * *"},
        {0, 2, ckLegendDown, "", "N"},       {0, 3, ckLegendDown, "", "S"},
        {1, 0, ckLegendAcross, "* * *", ""}, {2, 0, ckLegendAcross, "N", ""},
    };
    for (const auto& e : legends) {
        SCOPED_TRACE(testing::Message() << "legend at " << e.row << "," << e.col);
        const policko& cell = k->At(e.row, e.col);
        EXPECT_EQ(cell.kind, e.kind);
        EXPECT_EQ(cell.clueAcross, e.across);
        EXPECT_EQ(cell.clueDown, e.down);
    }
    // The mark keeps the direction of the secret word: 2 for the '|' above column 1, 0 for the '-'
    // in front of row 1.
    EXPECT_EQ(k->At(0, 1).secretMark, 2);
    EXPECT_EQ(k->At(1, 0).secretMark, 0);
    // K, O, S (across, secret) and Á (down, secret) are the secret letters; N and O are not.
    EXPECT_EQ(k->At(1, 1).kind, ckSecret);
    EXPECT_EQ(k->At(1, 2).kind, ckSecret);
    EXPECT_EQ(k->At(1, 3).kind, ckSecret);
    EXPECT_EQ(k->At(2, 1).kind, ckSecret);
    EXPECT_EQ(k->At(2, 2).kind, ckLetter);
    EXPECT_EQ(k->At(2, 3).kind, ckLetter);

    // Letters come from the second block, where '_' is read as a space. A legend cell keeps its
    // marker as its letter too.
    EXPECT_EQ(k->At(1, 1).letter, 'K');
    EXPECT_EQ(k->At(1, 2).letter, ' ');
    EXPECT_EQ(k->At(2, 3).letter, 'O');
    EXPECT_EQ(k->At(0, 1).letter, '|');

    // The cursor starts on the first letter cell, its across word highlighted.
    ASSERT_EQ(k->currentCell, &k->At(1, 1));
    EXPECT_TRUE(k->At(1, 1).cursor);
    // The cursor cell carries the cursor flag instead of the highlight, so a marked word of three
    // cells has two highlighted ones.
    EXPECT_FALSE(k->At(1, 1).highlighted);
    EXPECT_TRUE(k->At(1, 2).highlighted);
    EXPECT_TRUE(k->At(1, 3).highlighted);
    EXPECT_FALSE(k->At(2, 1).highlighted);
}

TEST(CrosswordFile, WritesBackByteForByte) {
    auto k = Read(EXAMPLE);
    EXPECT_EQ(Write(*k), EXAMPLE);

    // Bare line feeds are read as well; the writer always uses CR LF.
    std::string lf = EXAMPLE;
    // Each pass removes just the carriage return of one pair. The line feed stays, so that pair is
    // not found again and the loop ends when none is left.
    for (size_t pos; (pos = lf.find("\r\n")) != std::string::npos;) lf.erase(pos, 1);
    EXPECT_EQ(Write(*Read(lf)), EXAMPLE);
}

TEST(CrosswordFile, DesignModeWritesNoEntries) {
    auto k = Read(EXAMPLE);
    k->solvingMode = false;
    // The entries become blanks, but the second block still repeats the legend markers '|' and
    // '-', so both blocks keep the same shape.
    EXPECT_EQ(Write(*k), Cp("3 4\r\n*|**\r\n-KOS\r\n*ÁNO\r\n\r\n*|**\r\n-___\r\n*___\r\n"));
}

TEST(CrosswordFile, UpperCasesSolutionsButNotEntries) {
    auto k = Read(Cp("1 3\n*žx\n\n*žX\n"));
    EXPECT_EQ(k->At(0, 1).solution, Cp("Ž")[0]);
    EXPECT_EQ(k->At(0, 2).solution, 'X');
    EXPECT_EQ(k->At(0, 1).letter, Cp("ž")[0]);
    EXPECT_EQ(k->At(0, 2).letter, 'X');
}

TEST(CrosswordFile, CellsTheFileDoesNotFillAreEmptyAndTheDamageIsTold) {
    // The numbers in damage are, in order, missing rows, expected row lines, missing characters,
    // extra characters and bad characters, as compared below.
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> solutions;
        FileDamage damage;
    };
    // Row lines are counted over both blocks, so a grid of 2 rows expects 4. In the first case "*"
    // lacks two of its three characters in each block, which makes 4 missing. The grid of 10 rows
    // expects 20 lines and has 1, so 19 are missing.
    const Case cases[] = {
        // A short row ends at its line: the next line is the next row.
        {"short rows", "2 3\r\n*\r\n*BC\r\n\r\n*\r\n*__\r\n", {"*  ", "*BC"}, {0, 4, 4, 0, 0}},
        {"no letters block", "2 3\r\n*A\r\nbcd\r\n", {"*A ", "BCD"}, {2, 4, 1, 0, 0}},
        {"cut after one row", "10 10\r\n**********\r\n", {}, {19, 20, 0, 0, 0}},
        {"a longer row", "1 2\r\n*ABCD\r\n\r\n*_\r\n", {"*A"}, {0, 2, 0, 3, 0}},
        {"control and undefined bytes",
         "1 3\r\n*\x1A\x81\r\n\r\n*\x01\x98\r\n",
         {"*  "},
         {0, 2, 0, 0, 4}},
        {"a whole file", EXAMPLE, {"*|**", "-KOS", Cp("*ÁNO")}, {0, 6, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.file);
        FileDamage damage;
        const auto k = krizovka::Create(in, nullptr, &damage);
        // An empty list means the solutions are not compared, as for the ten by ten grid, where
        // the damage counts say enough.
        if (!c.solutions.empty()) {
            EXPECT_EQ(Solutions(*k), c.solutions);
        }
        EXPECT_EQ(damage.missingRows, c.damage.missingRows);
        EXPECT_EQ(damage.rowLines, c.damage.rowLines);
        EXPECT_EQ(damage.missingChars, c.damage.missingChars);
        EXPECT_EQ(damage.extraChars, c.damage.extraChars);
        EXPECT_EQ(damage.badChars, c.damage.badChars);
        for (int r = 0; r < k->rows; ++r) {
            for (int col = 0; col < k->cols; ++col) {
                const policko& cell = k->At(r, col);
                // Bad bytes are replaced on reading, so neither the solution nor the entry of a
                // cell may hold one afterwards, even where the file did.
                EXPECT_FALSE(IsForbiddenFileChar(cell.solution)) << r << ',' << col;
                EXPECT_FALSE(IsForbiddenFileChar(cell.letter)) << r << ',' << col;
                // What the file left out is an empty letter cell, written back as one.
                if (cell.solution == ' ') {
                    EXPECT_EQ(cell.kind, ckLetter);
                    EXPECT_EQ(cell.letter, ' ');
                }
            }
        }
    }
}

TEST(CrosswordFile, UnderscoreInTheSolutionIsALetter) {
    auto k = Read("1 2\r\n*_\r\n\r\n*_\r\n");
    EXPECT_EQ(k->At(0, 1).kind, ckLetter);
    // In the entries block '_' means a blank, but in the solution block it is kept as a character
    // of its own and not turned into a space.
    EXPECT_EQ(k->At(0, 1).solution, '_');
}

TEST(CrosswordFile, EmptyFileIsAnEmptyGridWithoutCursor) {
    auto k = Read("");
    EXPECT_EQ(k->rows, 0);
    EXPECT_EQ(k->cols, 0);
    EXPECT_EQ(k->currentCell, nullptr);
    EXPECT_EQ(k->PixelWidth(), 0);
    // Even without rows the empty line between the two blocks is written, which is why the header
    // is followed by a second line end.
    EXPECT_EQ(Write(*k), "0 0\r\n\r\n");
}

TEST(CrosswordFile, HeaderOddities) {
    struct Case {
        const char* file;
        int rows, cols;
        const char* firstRow;
    };
    // Text after the second number is ignored, and leading blanks, tabs and a plus sign are
    // accepted. A missing second number counts as 0 columns.
    const Case cases[] = {
        {"3 4 extra text\r\n*AB*\r\n", 3, 4, "*AB*"},
        {"  +2\t\t3\r\n*AB\r\n", 2, 3, "*AB"},
        // The number of columns on the next line: that line is the header's.
        {"3\r\n4\r\n*AB*\r\n", 3, 4, "*AB*"},
        {"0 5\r\n", 0, 5, nullptr},
        {"7", 7, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto k = Read(c.file);
        EXPECT_EQ(k->rows, c.rows);
        EXPECT_EQ(k->cols, c.cols);
        // The case without rows has no element 0 to look at, so a null firstRow skips the
        // comparison.
        if (c.firstRow) {
            EXPECT_EQ(Solutions(*k)[0], c.firstRow);
        }
    }
}

TEST(CrosswordFile, RefusesBadHeaders) {
    // Covered are words, a missing or negative number, hexadecimal, a sign without digits, and
    // sizes over 100. The largest values check that a number too big for an int, or a product that
    // overflows, is refused and not wrapped into a small size.
    const char* const bad[] = {
        "slovo 3\r\n",       "3 x\r\n",    "-1 3\r\n",
        "3 -1\r\n",          "0x10 4\r\n", "+ 3\r\n",
        "101 1\r\n",         "1 101\r\n",  "2000000000 2000000000\r\n",
        "99999999999 5\r\n",
    };
    for (const char* file : bad) {
        SCOPED_TRACE(file);
        EXPECT_THROW(Read(file), CrosswordIoError);
    }
    // The limit itself is allowed. A header without any rows does not throw either: missing rows
    // are damage to report, not an error.
    EXPECT_NO_THROW(Read("100 100\r\n"));
}

TEST(CrosswordFile, StarterFileOfANewCrossword) {
    std::string file = "10 10\r\n**********\r\n";
    for (int i = 0; i < 9; ++i) file += "*         \r\n";
    file += "\r\n**********\r\n";
    for (int i = 0; i < 9; ++i) file += "*_________\r\n";
    auto k = Read(file);
    EXPECT_EQ(k->At(1, 1).kind, ckLetter);
    EXPECT_EQ(k->At(1, 1).solution, ' ');
    // Unfilled cells are spaces, and spaces count as consonants in a clue, so the nine blanks of
    // the row appear as nine spaces.
    EXPECT_EQ(k->At(1, 0).clueAcross, std::string(9, ' '));
    EXPECT_EQ(k->At(0, 0).kind, ckLegendEmpty);
    EXPECT_EQ(Write(*k), file);
}

TEST(CrosswordFile, FailedWriteIsReported) {
    auto k = Read(EXAMPLE);
    std::ostringstream out;
    // The stream is broken before the first byte, so nothing can be written. SaveTo must throw, or
    // the caller would believe that the crossword had been saved.
    out.setstate(std::ios::badbit);
    EXPECT_THROW(k->SaveTo(out), CrosswordIoError);
}

}  // namespace
