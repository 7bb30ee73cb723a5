// The solving aids: hint letter, solve, difference marks and the check report.
#include "grid_fixture.h"

namespace {

using grid_fixture::GridTest;
using grid_fixture::kSecret;
using grid_fixture::Letters;
using grid_fixture::Marks;
using grid_fixture::Rows;

// Builds a small board from rows of text for each test, runs an aid on it and compares the whole
// board as one string, with rows parted by a slash. Letters shows # for a legend cell and _ for an
// empty entry; Marks shows @ for the cursor, h for the rest of the marked word and x for a wrong
// cell. Most boards use kSecret, where row 1 across and column 1 down are secret, so the Á in row
// 2 belongs to the secret part while N and O do not.
class AidsTest : public GridTest {};

TEST_F(AidsTest, CheckComposesOneOfFourReports) {
    struct Case {
        const char* name;
        Rows entries;
        const char* report;
    };
    // The two halves of the report are judged apart. ANO fails only the secret half, since its A
    // stands in column 1; Á_O fails only the ordinary half.
    const Case cases[] = {
        {"all right", {"*|**", "-KOS", "*ÁNO"}, "Tajnička je OK. Ostatné je OK."},
        {"an ordinary cell empty",
         {"*|**", "-KOS", "*Á_O"},
         "Tajnička je OK. V ostatných písmenách sú chyby."},
        {"a secret letter without its accent",
         {"*|**", "-KOS", "*ANO"},
         "V tajničke sú chyby. Ostatné je OK."},
        {"both wrong",
         {"*|**", "-K_S", "*ÁNÓ"},
         "V tajničke sú chyby. V ostatných písmenách sú chyby."},
        {"lower case counts as wrong",
         {"*|**", "-kOS", "*ÁNO"},
         "V tajničke sú chyby. Ostatné je OK."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto k = Read(kSecret, c.entries);
        EXPECT_EQ(Cp1250ToUtf8(k->Check()), c.report);
        EXPECT_EQ(Cp1250ToUtf8(k->Check()), c.report) << "a check changes nothing";
    }
}

TEST_F(AidsTest, CheckWithoutSecretCellsOrWithoutOrdinaryCells) {
    auto plain = Read({"*A.", "*.."}, {"*A_", "*__"});
    EXPECT_EQ(Cp1250ToUtf8(plain->Check()), "Tajnička je OK. Ostatné je OK.")
        << "an empty entry over an unfilled solution is right";
    // The single letter cell is secret, so the ordinary half has nothing to be wrong and is
    // reported as OK.
    auto secretOnly = Read({"*|", "-A"}, {"*|", "-B"});
    EXPECT_EQ(Cp1250ToUtf8(secretOnly->Check()), "V tajničke sú chyby. Ostatné je OK.");
}

TEST_F(AidsTest, HintWritesTheSolutionAsIfTyped) {
    auto k = Read(kSecret);
    k->MoveCursor(&k->At(1, 2));
    k->HintLetter();
    EXPECT_EQ(Letters(*k), "####/#_O_/#___");
    EXPECT_EQ(k->currentCell, &k->At(1, 3));
    // The second hint goes where the first one left the cursor, so the two calls fill O and then
    // S.
    k->HintLetter();
    EXPECT_EQ(Letters(*k), "####/#_OS/#___");
    EXPECT_EQ(k->currentCell, &k->At(1, 3)) << "the last cell of the word keeps the cursor";
}

TEST_F(AidsTest, DifferencesMarkEveryWrongOrEmptyLetterCell) {
    auto k = Read(kSecret, {"*|**", "-KOX", "*A__"});
    k->KeyDown(13);  // word marking off, so that Marks shows only the cursor and the marks
    k->ShowDifferences();
    EXPECT_TRUE(k->differencesShown);
    // X stands for S, A lacks its accent and two cells are empty, which makes four marks; K and O
    // are right and get none.
    EXPECT_EQ(Marks(*k), "..../.@.x/.xxx");
    k->HideDifferences();
    EXPECT_FALSE(k->differencesShown);
    EXPECT_EQ(Marks(*k), "..../.@../....");
}

TEST_F(AidsTest, SolveWhileDifferencesAreShownLeavesNothingWrong) {
    auto k = Read(kSecret, {"*|**", "-XOX", "*A__"});
    // Showing the differences first sets wrong marks, so Solve has to clear them as well as write
    // the letters while the display stays on.
    k->ShowDifferences();
    k->Solve();
    EXPECT_TRUE(k->differencesShown);
    EXPECT_EQ(Letters(*k), "####/#KOS/#ÁNO");
    for (int r = 0; r < k->rows; ++r) {
        for (int c = 0; c < k->cols; ++c) EXPECT_FALSE(k->At(r, c).wrong) << r << "," << c;
    }
    EXPECT_EQ(k->At(0, 1).letter, '|') << "legend cells take their marker as letter too";
    EXPECT_EQ(Cp1250ToUtf8(k->Check()), "Tajnička je OK. Ostatné je OK.");
}

TEST_F(AidsTest, AidsWithoutACursorDoNothing) {
    // With legend cells only, there is no letter cell for a cursor to stand on, so each aid must
    // cope with its absence.
    auto k = Read({"*-", "|+"});
    k->HintLetter();
    k->ShowDifferences();
    k->Solve();
    EXPECT_EQ(Cp1250ToUtf8(k->Check()), "Tajnička je OK. Ostatné je OK.");
}

// A grid without letter cells is not solved, although Check reports both halves of such a grid as
// OK.
TEST_F(AidsTest, SolvedOnlyWhenEveryLetterCellHoldsItsSolution) {
    struct Case {
        const char* name;
        Rows solution;
        Rows entries;
        bool solved;
    };
    const Case cases[] = {
        {"every letter right", kSecret, {"*|**", "-KOS", "*ÁNO"}, true},
        {"one cell empty", kSecret, {"*|**", "-KOS", "*Á_O"}, false},
        {"an accent missing", kSecret, {"*|**", "-KOS", "*ANO"}, false},
        {"no letter cell at all", {"*-", "|+"}, {"*-", "|+"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.solution, c.entries)->IsSolved(), c.solved);
    }
}

TEST_F(AidsTest, MarkedCellsShowAsWrongLetters) {
    auto k = Read(kSecret);
    ASSERT_EQ(Marks(*k), "..../.@hh/....");
    // Cells are numbered row by row: with 4 columns, 2 * 4 + 2 is 10, the cell at row 2, column 2.
    k->MarkCells({2 * 4 + 2, 2 * 4 + 3});
    EXPECT_EQ(Marks(*k), "..../.@hh/..xx");
    EXPECT_FALSE(k->IsSolved()) << "marking changes no letter";
}

}  // namespace
