// Design editing: entering and leaving design, the structural commands, the double click.
#include "grid_fixture.h"

namespace {

using grid_fixture::FileText;
using grid_fixture::GridTest;
using grid_fixture::Kinds;
using grid_fixture::kSecret;
using grid_fixture::Letters;
using grid_fixture::Marks;
using grid_fixture::Rows;
using grid_fixture::Solutions;

// Edits small boards through the design commands and compares the result as strings of kinds and
// solutions, where a dot is a letter cell without a solution. In the kinds, 0 and 1 stand on
// letter cells, 0 on those of a marked word, and the other digits on legend cells. Legends that
// show 3 or 4 while solving become 2 when design begins, and a legend made by a command shows 6.
// The tests cover entering and leaving design, then the commands for one cell and for the whole
// grid.
class DesignTest : public GridTest {};

TEST_F(DesignTest, BeginDesignNormalisesAndKeepsTheSecretPhrase) {
    auto k = Read(kSecret);
    ASSERT_EQ(Kinds(*k), "2444/3000/3011");
    k->Solve();
    k->SetMode(1);
    k->BeginDesign();
    EXPECT_FALSE(k->solvingMode);
    EXPECT_EQ(Kinds(*k), "2222/2000/2011") << "the marked words keep the secret colour";
    EXPECT_EQ(Solutions(*k), "*|**/-KOS/*ÁNO");
    // The mark is also kept as a number beside the character: 0 goes with '-', 2 with '|', and 3
    // with a plain '*'.
    EXPECT_EQ(k->At(1, 0).secretMark, 0);
    EXPECT_EQ(k->At(0, 1).secretMark, 2);
    EXPECT_EQ(Marks(*k), "..../.@hh/....") << "word marking is left as it was";
}

TEST_F(DesignTest, DesignWithoutChangesGivesBackTheSecretLegends) {
    auto k = ReadForDesign(kSecret);
    // Emptying the entries first lets the saved file match FileText(kSecret), which is built
    // without any entries.
    k->EraseLetters();
    k->SetMode(0);
    k->EndDesign();
    EXPECT_EQ(k->At(1, 0).clueAcross, "* * *");
    EXPECT_EQ(k->At(0, 1).clueDown, "* * *");
    EXPECT_EQ(Kinds(*k), "2444/3000/3011");
    std::ostringstream saved;
    k->SaveTo(saved);
    EXPECT_EQ(saved.str(), FileText(kSecret));
}

// A structural command drops the mark of a word it breaks and keeps every other mark.
TEST_F(DesignTest, StructuralCommandsKeepTheMarksOfWordsTheyLeaveWhole) {
    struct Case {
        const char* name;
        int row, col;  // the cursor
        // The call goes through k.get() because unique_ptr has no ->* operator of its own.
        void (krizovka::*command)();
        const char* solutions;
        const char* kinds;
    };
    // Row 1 across ("-") and column 1 down ("|") are marked; row 3 is a plain word.
    const Rows grid = {"*|***", "-ABCD", "*EFGH", "*IJKL"};
    const Case cases[] = {
        {"toggle in row 1 breaks it", 1, 3, &krizovka::ToggleLegend, "*|***/*AB*D/*EFGH/*IJKL",
         "22222/20161/20111/20111"},
        {"toggle in row 3 breaks neither", 3, 3, &krizovka::ToggleLegend, "*|***/-ABCD/*EFGH/*IJ*L",
         "22222/20000/20111/20161"},
        {"toggle of the marking legend", 0, 1, &krizovka::ToggleLegend, "*.***/-ABCD/*EFGH/*IJKL",
         "21222/20000/21111/21111"},
        {"fill legend changes no run", 1, 1, &krizovka::FillLegend, "*|***/-ABCD/*EFGH/*IJKL",
         "22222/20000/20111/20111"},
        {"all letters breaks both", 1, 1, &krizovka::AllLetters, "...../.ABCD/.EFGH/.IJKL",
         "11111/11111/11111/11111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto k = ReadForDesign(grid);
        k->MoveCursor(&k->At(c.row, c.col));
        (k.get()->*c.command)();
        EXPECT_EQ(Solutions(*k), c.solutions);
        EXPECT_EQ(Kinds(*k), c.kinds);
    }
}

TEST_F(DesignTest, EndDesignDerivesTheLegendFromTheNewSolution) {
    auto k = ReadForDesign(kSecret);
    // The keys start at the cursor on row 1, column 1 and run across, so ZUB replaces KOS as the
    // solution and column 3 now reads BO.
    for (char c : std::string("ZUB")) k->KeyDown(static_cast<std::uint16_t>(c));
    k->EraseLetters();
    k->SetMode(0);
    k->EndDesign();
    EXPECT_TRUE(k->solvingMode);
    EXPECT_EQ(k->At(1, 0).clueAcross, "* * *") << "the marked word stays secret";
    // The legends are worked out from the words: ÁNO gives its consonant N, and BO gives B.
    EXPECT_EQ(k->At(2, 0).clueAcross, "N");
    EXPECT_EQ(k->At(0, 3).clueDown, "B") << "the new last letter of row 1";
    EXPECT_EQ(Kinds(*k), "2444/3000/3011");
    EXPECT_EQ(Letters(*k), "####/#___/#___");
}

TEST_F(DesignTest, ToggleLegendTwiceOnALetterLeavesAnEmptyLetterCell) {
    auto k = ReadForDesign(kSecret);
    k->ToggleLegend();
    // Marking stays on: the word beside the cursor, now a legend, is the marked one.
    EXPECT_TRUE(k->wordMarking);
    EXPECT_EQ(Marks(*k), "..../.@hh/....") << "no highlight of the old word is left behind";
    // The reference stays good through both toggles, since the command changes the cell in place;
    // the cursor checks below compare against its address.
    policko& cell = k->At(1, 1);
    EXPECT_EQ(cell.kind, ckLegend);
    EXPECT_EQ(cell.solution, '*');
    EXPECT_EQ(cell.letter, 'K') << "the old letter stays out of sight";
    EXPECT_EQ(k->currentCell, &cell);

    // Toggling back does not bring the K back: solution and letter are both blank, although the
    // letter was still stored while the cell was a legend.
    k->ToggleLegend();
    EXPECT_EQ(cell.kind, ckLetter);
    EXPECT_EQ(cell.solution, ' ');
    EXPECT_EQ(cell.letter, ' ');
    EXPECT_EQ(k->currentCell, &cell);
}

TEST_F(DesignTest, DoubleClickAwayFromTheCursorTogglesThatCell) {
    auto k = ReadForDesign(kSecret);
    ShiftState press;
    // A double click is played as two events, a plain press and then a press with doubleClick set,
    // so the first one always has its own effect before the toggle.
    press.left = true;
    ShiftState doublePress = press;
    doublePress.doubleClick = true;
    const int x = 3 * CELL_WIDTH + 20, y = 2 * CELL_HEIGHT + 16;  // row 2, column 3: "O"

    k->MouseAt(x, y, press);
    k->MouseAt(x, y, doublePress);
    EXPECT_EQ(k->currentCell, &k->At(2, 3));
    // Only the O at row 2, column 3 has become a legend; the cursor stays on it and the rest of
    // its row is highlighted.
    EXPECT_EQ(Kinds(*k), "2222/2000/2016");
    EXPECT_EQ(Marks(*k), "..../..../.hh@");
    EXPECT_EQ(k->direction, DIRECTION_ACROSS) << "the first press moved, it did not turn";

    k->MouseAt(x, y, press);  // the first press of another double click turns the direction
    k->MouseAt(x, y, doublePress);
    EXPECT_EQ(Kinds(*k), "2222/2000/2011");
    EXPECT_EQ(k->At(2, 3).solution, ' ');

    const int legendX = 20, legendY = 16;  // row 0, column 0
    k->MouseAt(legendX, legendY, press);
    EXPECT_EQ(k->currentCell, &k->At(2, 3)) << "a single click does not enter a legend cell";
    // The second press may enter a legend cell where a plain one may not, and it turns that cell
    // into a letter.
    k->MouseAt(legendX, legendY, doublePress);
    EXPECT_EQ(k->currentCell, &k->At(0, 0));
    EXPECT_EQ(Kinds(*k), "1222/2000/2011");
}

TEST_F(DesignTest, WholeGridCommands) {
    struct Case {
        const char* name;
        void (krizovka::*command)();
        const char* kinds;
        const char* solutions;
    };
    // The emptied cell at row 0, column 2 tells the commands apart: filling legends turns it into
    // a legend, while erasing the solution leaves it a letter. Both keep the '|' mark, which all
    // legend and all letters remove.
    const Case cases[] = {
        {"all legend", &krizovka::AllLegend, "666/666", "***/***"},
        {"all letters", &krizovka::AllLetters, "111/111", ".../.BC"},
        {"fill legend", &krizovka::FillLegend, "226/201", "*|*/*BC"},
        {"erase solution", &krizovka::EraseSolution, "221/201", "*|./*.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // (0,2) has no solution letter yet; (0,1) marks the word below as secret.
        auto k = Read({"*|A", "*BC"});
        k->Solve();
        k->SetMode(1);
        k->BeginDesign();
        // Both fields are blanked, so the cell is empty in the solution and on the screen alike.
        k->At(0, 2).solution = k->At(0, 2).letter = ' ';
        (k.get()->*c.command)();
        EXPECT_EQ(Kinds(*k), c.kinds);
        EXPECT_EQ(Solutions(*k), c.solutions);
    }
}

// The round trip restores which cells are legends but not their marks: AllLetters blanks the
// former legends, FillLegend turns the blanks into plain '*', and the '-' and '|' are gone.
TEST_F(DesignTest, AllLettersThenFillLegendGivesBackTheLegendCells) {
    auto k = ReadForDesign(kSecret);
    k->AllLetters();
    EXPECT_EQ(Kinds(*k), "1111/1111/1111");
    EXPECT_EQ(Letters(*k), "____/_KOS/_ÁNO");
    EXPECT_FALSE(k->wordMarking);
    k->FillLegend();
    EXPECT_EQ(Kinds(*k), "6666/6111/6111");
    EXPECT_EQ(Solutions(*k), "****/*KOS/*ÁNO");
    for (int r = 0; r < k->rows; ++r) {
        for (int c = 0; c < k->cols; ++c) EXPECT_EQ(k->At(r, c).secretMark, 3);
    }
}

TEST_F(DesignTest, FillLegendLooksAtTheSolutionNotTheLetter) {
    auto k = ReadForDesign({"*AB"});
    // Solution and letter are made to disagree on purpose; a command that looked at the letter
    // would leave this cell alone.
    k->At(0, 1).solution = ' ';  // letter A is still shown
    k->FillLegend();
    EXPECT_EQ(Kinds(*k), "261");
    EXPECT_EQ(k->At(0, 1).letter, 'A');
}

TEST_F(DesignTest, EraseSolutionKeepsMarksAndWordMarking) {
    auto k = Read(kSecret);
    // BeginDesign is not called here, so the legends still show their solving kinds 3 and 4 after
    // the command.
    k->SetMode(1);
    k->EraseSolution();
    EXPECT_EQ(Solutions(*k), "*|**/-.../*...");
    EXPECT_EQ(Kinds(*k), "2444/3000/3011") << "nothing is normalised";
    EXPECT_TRUE(k->wordMarking);
    EXPECT_EQ(Marks(*k), "..../.@hh/....");
}

TEST_F(DesignTest, ToggleLegendWithoutACursorOnlyNormalises) {
    // Every cell is a legend, so there is no cursor and no cell to toggle; the command must
    // neither create a letter nor set a cursor.
    auto k = Read({"-*", "*|"});
    k->SetMode(1);
    k->ToggleLegend();
    EXPECT_EQ(Solutions(*k), "-*/*|") << "the marks stay";
    EXPECT_EQ(Kinds(*k), "22/22");
    EXPECT_EQ(k->currentCell, nullptr);
}

}  // namespace
