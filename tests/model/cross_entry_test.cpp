// Letter entry from the keyboard: typing, arrows, Enter and Space, erasing.
#include <sstream>

#include "grid_fixture.h"

namespace {

using grid_fixture::GridTest;
using grid_fixture::Kinds;
using grid_fixture::Letters;
using grid_fixture::Marks;
using grid_fixture::Rows;
using grid_fixture::Solutions;

// Codes handed to KeyDown: Enter switches word marking and Space switches the direction. Letters
// arrive as their upper-case character codes, so 'K' is 75.
constexpr std::uint16_t ENTER = 13, SPACE = 32, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40;

// Cursor starts on (1,1): an across word of three cells and a down word of three cells.
const Rows kWords = {
    "****",
    "*KOS",
    "*OL*",
    "*S*A",
};

class EntryTest : public GridTest {};

// Sends one KeyDown per character, in order. The keys must be upper-case letters, since KeyDown
// ignores codes such as 97 for 'a'.
void Type(krizovka& k, const std::string& keys) {
    for (char c : keys) k.KeyDown(static_cast<std::uint16_t>(c));
}

// With marking on, each letter moves the cursor one cell along the word until it rests on the last
// cell; with marking off the cursor stays put and each letter replaces the one before. "KOS" thus
// fills three cells in the first mode but leaves just S on (1,1) in the second.
TEST_F(EntryTest, TypingFollowsWordMarkingAndDirection) {
    struct Case {
        const char* name;
        bool marking;
        bool down;
        const char* keys;
        const char* letters;
        int row, col;
    };
    // In the expected letters '#' is a legend cell, '_' an empty letter cell and '/' parts the
    // rows. In the second case K, O and S bring the cursor to (1,3), the end of the word, so A
    // replaces S.
    const Case cases[] = {
        {"across, marking on", true, false, "KOS", "####/#KOS/#__#/#_#_", 1, 3},
        {"across, a fourth key overwrites the last cell", true, false, "KOSA",
         "####/#KOA/#__#/#_#_", 1, 3},
        {"down, marking on", true, true, "KOS", "####/#K__/#O_#/#S#_", 3, 1},
        {"across, marking off", false, false, "KOS", "####/#S__/#__#/#_#_", 1, 1},
        {"down, marking off", false, true, "KOS", "####/#S__/#__#/#_#_", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto k = Read(kWords);
        if (!c.marking) k->KeyDown(ENTER);
        if (c.down) k->KeyDown(SPACE);
        ASSERT_EQ(k->wordMarking, c.marking);
        Type(*k, c.keys);
        EXPECT_EQ(Letters(*k), c.letters);
        EXPECT_EQ(k->currentCell, &k->At(c.row, c.col));
        EXPECT_TRUE(k->currentCell->cursor);
        EXPECT_EQ(Solutions(*k), "****/*KOS/*OL*/*S*A") << "solving never touches the solution";
    }
}

TEST_F(EntryTest, HighlightFollowsTheCursorWhileTyping) {
    auto k = Read(kWords);
    // '@' is the cursor and 'h' a highlighted cell; the cursor's own cell is not highlighted.
    EXPECT_EQ(Marks(*k), "..../.@hh/..../....");
    Type(*k, "KO");
    EXPECT_EQ(Marks(*k), "..../.hh@/..../....");
    k->KeyDown(SPACE);
    EXPECT_EQ(Marks(*k), "..../...@/..../....") << "(1,3) has legend cells above and below";
}

TEST_F(EntryTest, ArrowsStopAtEdgesAndLegendCells) {
    const Rows grid = {
        ".*.",
        "...",
        "*..",
    };
    struct Case {
        int fromRow, fromCol;
        std::uint16_t key;
        int toRow, toCol;
    };
    // Legend cells are at (0,1) and (2,0). An arrow is refused rather than jumping over them:
    // RIGHT from (0,0) stays there and does not land on (0,2).
    const Case cases[] = {
        {0, 0, LEFT, 0, 0},  {0, 0, UP, 0, 0},   {0, 0, RIGHT, 0, 0}, {0, 0, DOWN, 1, 0},
        {1, 0, DOWN, 1, 0},  {1, 1, UP, 1, 1},   {1, 1, RIGHT, 1, 2}, {1, 1, LEFT, 1, 0},
        {2, 2, RIGHT, 2, 2}, {2, 2, DOWN, 2, 2}, {2, 1, LEFT, 2, 1},  {0, 2, UP, 0, 2},
        {0, 2, DOWN, 1, 2},  {2, 1, UP, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << c.fromRow << "," << c.fromCol << " key " << c.key);
        auto k = Read(grid);
        k->MoveCursor(&k->At(c.fromRow, c.fromCol));
        const std::string before = Marks(*k);
        k->KeyDown(c.key);
        EXPECT_EQ(k->currentCell, &k->At(c.toRow, c.toCol));
        if (c.toRow == c.fromRow && c.toCol == c.fromCol) {
            EXPECT_EQ(Marks(*k), before);
        }
    }
}

TEST_F(EntryTest, ArrowsNeverEnterLegendCellsInDesignMode) {
    auto k = ReadForDesign({"A*B"});
    k->KeyDown(RIGHT);
    EXPECT_EQ(k->currentCell, &k->At(0, 0));
}

// The cursor reaches legend cells in design mode; typing or erasing there must not turn
// the legend into a letter cell, on screen or in the file written later.
TEST_F(EntryTest, TypingOrErasingOnALegendCellChangesNothing) {
    struct Case {
        const char* name;
        void (*reach)(krizovka&);
    } const cases[] = {
        {"a double click on the legend", [](krizovka& k) { k.MoveCursor(&k.At(0, 0)); }},
        {"the cell made a legend", [](krizovka& k) { k.ToggleLegend(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto k = ReadForDesign(kWords);
        // The first case jumps to the corner; the second turns the starting cell (1,1) itself into
        // a legend cell. The baselines below are taken after this step, because the second case
        // changes solutions and kinds.
        c.reach(*k);
        ASSERT_TRUE(k->currentCell->IsLegend());
        const std::string solutions = Solutions(*k);
        const std::string kinds = Kinds(*k);
        const std::string marks = Marks(*k);
        std::ostringstream before(std::ios::binary);
        k->SaveTo(before);
        k->KeyDown('X');
        k->PutLetter(' ');
        EXPECT_EQ(Solutions(*k), solutions);
        EXPECT_EQ(Kinds(*k), kinds);
        EXPECT_EQ(Marks(*k), marks) << "the cursor stays";
        std::ostringstream after(std::ios::binary);
        k->SaveTo(after);
        EXPECT_EQ(after.str(), before.str());
    }
}

TEST_F(EntryTest, OtherKeysDoNothing) {
    auto k = Read(kWords);
    const std::string before = Marks(*k);
    // 64 and 91 lie just outside 'A' (65) to 'Z' (90). 0x0100 + 'K' is 331 and would pass for K if
    // the code were cut to its low byte.
    for (std::uint16_t key : {8, 46, 48, 57, 64, 91, 97, 122, 186, 0x0100 + 'K'}) k->KeyDown(key);
    EXPECT_EQ(Letters(*k), "####/#___/#__#/#_#_");
    EXPECT_EQ(Marks(*k), before);
}

TEST_F(EntryTest, WithoutLetterCellsOnlySpaceDoesAnything) {
    auto k = Read({"**", "*-"});
    ASSERT_EQ(k->currentCell, nullptr);
    // std::uint16_t{'K'} gives the braced list a single element type, without which the loop would
    // not compile. Enter is among the ignored keys here, so marking has to stay on.
    for (std::uint16_t key : {ENTER, LEFT, UP, RIGHT, DOWN, std::uint16_t{'K'}}) k->KeyDown(key);
    k->PutLetter('X');
    EXPECT_TRUE(k->wordMarking);
    EXPECT_EQ(Solutions(*k), "**/*-");
    // The direction belongs to the whole crossword, so Space works with no current cell.
    k->KeyDown(SPACE);
    EXPECT_EQ(k->direction, DIRECTION_DOWN);
}

TEST_F(EntryTest, ShownDifferencesMarkEachTypedLetterAtOnce) {
    auto k = Read(kWords);
    k->ShowDifferences();
    k->KeyDown(ENTER);  // marking off: every key lands on (1,1), whose solution is K
    k->KeyDown('X');
    EXPECT_TRUE(k->At(1, 1).wrong);
    k->KeyDown('K');
    EXPECT_FALSE(k->At(1, 1).wrong);
    k->HideDifferences();
    // X differs from K here as it did above, but with differences hidden typing leaves the mark
    // unset.
    k->KeyDown('X');
    EXPECT_FALSE(k->At(1, 1).wrong);
}

TEST_F(EntryTest, DesignTypingWritesTheSolutionToo) {
    auto k = ReadForDesign(kWords);
    k->ShowDifferences();
    // In design mode a typed letter goes into the solution and the entry together, so the two
    // agree and ShowDifferences has nothing to mark.
    Type(*k, "MAK");
    EXPECT_EQ(Solutions(*k), "****/*MAK/*OL*/*S*A");
    EXPECT_EQ(Letters(*k), "####/#MAK/#OL#/#S#A");
    EXPECT_EQ(Marks(*k), "..../.hh@/..../....") << "nothing is wrong in design";
}

TEST_F(EntryTest, EraseMovesOnWithinTheWord) {
    auto k = Read(kWords, {"****", "*KOS", "*OL*", "*S*A"});
    // Erasing with PutLetter(' ') advances like a typed letter, here from (1,1) to (1,2).
    k->PutLetter(' ');
    EXPECT_EQ(Letters(*k), "####/#_OS/#OL#/#S#A");
    EXPECT_EQ(k->currentCell, &k->At(1, 2));
}

TEST_F(EntryTest, EraseLettersEmptiesEveryEntryAndNothingElse) {
    auto k = Read(kWords);
    k->Solve();
    k->ShowDifferences();
    k->KeyDown(ENTER);
    k->KeyDown('X');
    k->EraseLetters();
    EXPECT_EQ(Letters(*k), "####/#___/#__#/#_#_");
    EXPECT_EQ(Solutions(*k), "****/*KOS/*OL*/*S*A");
    EXPECT_EQ(k->At(0, 1).letter, '*') << "legend cells keep what they hold";
    EXPECT_TRUE(k->At(1, 1).wrong) << "wrong marks are left to the next check";
    EXPECT_EQ(k->At(1, 0).clueAcross, "KS") << "legend texts stay";
}

}  // namespace
