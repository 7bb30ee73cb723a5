// Moving by words and erasing backwards, and what a view is told when cells change.
#include <set>
#include <utility>

#include "grid_fixture.h"

namespace {
using namespace grid_fixture;

// Counts what the model reports, cell by cell.
class RecordingView : public PictureView {
public:
    // The rectangle is in pixels. It counts as a cell when it has exactly the size of one cell and
    // starts on a cell boundary; anything else, such as a whole row, is counted as an area.
    void Changed(int x1, int y1, int x2, int y2) override {
        if (x2 - x1 == CELL_WIDTH && y2 - y1 == CELL_HEIGHT && x1 % CELL_WIDTH == 0 &&
            y1 % CELL_HEIGHT == 0) {
            ++reports;
            // The pair is stored as row and column, so y comes first.
            cells.insert({y1 / CELL_HEIGHT, x1 / CELL_WIDTH});
        } else {
            ++areas;
        }
    }
    void Clear() {
        reports = 0;
        areas = 0;
        cells.clear();
    }
    int reports = 0;  // cell reports, repeats counted
    int areas = 0;    // reports of anything but one cell
    // The set swallows repeats and reports does not, so equal counts mean that no cell was
    // reported twice.
    std::set<std::pair<int, int>> cells;
};

class WordKeys : public GridTest {
protected:
    // Row 0 holds two across words, row 2 one; column 1 and column 4 hold down words.
    const Rows grid = {
        "*ABC*DE",
        "*F**GHI",
        "*JKLMNO",
    };

    // Reads through currentCell, so the grid must have a cursor.
    std::pair<int, int> Cursor(const krizovka& k) const {
        return {k.currentCell->row, k.currentCell->col};
    }

    RecordingView view;
};

TEST_F(WordKeys, TabAndShiftTabGoToWordStartsInReadingOrderAndWrap) {
    struct Case {
        const char* name;
        std::uint8_t direction;
        std::pair<int, int> from;
        bool forward;
        std::pair<int, int> to;
    };
    // A word needs at least two cells, so going on from (0, 6) skips the lone F and stops at (1,
    // 4). Going back from inside a word leads to the word before it, not to its own start: (0, 6)
    // goes to (0, 1). The down words start at (0, 1), (0, 5), (0, 6) and (1, 4) in reading order,
    // which is why going back from (1, 4) gives (0, 6).
    const Case cases[] = {
        {"across, next word in the row", DIRECTION_ACROSS, {0, 2}, true, {0, 5}},
        {"across, next row", DIRECTION_ACROSS, {0, 6}, true, {1, 4}},
        {"across, wraps to the first", DIRECTION_ACROSS, {2, 3}, true, {0, 1}},
        {"across, back from inside a word", DIRECTION_ACROSS, {0, 6}, false, {0, 1}},
        {"across, back wraps to the last", DIRECTION_ACROSS, {0, 3}, false, {2, 1}},
        // F at (1,1) stands alone across: the next word starts after it.
        {"across, from a one-letter run", DIRECTION_ACROSS, {1, 1}, true, {1, 4}},
        {"down, next start in reading order", DIRECTION_DOWN, {0, 1}, true, {0, 5}},
        {"down, after the last wraps", DIRECTION_DOWN, {2, 4}, true, {0, 1}},
        {"down, back", DIRECTION_DOWN, {1, 4}, false, {0, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto k = Read(grid);
        if (c.direction != k->direction) k->ToggleDirection();
        k->MoveCursor(&k->At(c.from.first, c.from.second));
        k->JumpToWord(c.forward);
        EXPECT_EQ(Cursor(*k), c.to);
        EXPECT_EQ(k->currentCell->highlighted, false);
        // The highlight went with the cursor: the whole new word, nothing else.
        int highlighted = 0;
        for (int r = 0; r < k->rows; ++r) {
            for (int col = 0; col < k->cols; ++col) highlighted += k->At(r, col).highlighted;
        }
        const policko* first = k->WordFirst();
        const policko* last = k->WordLast();
        // First and last share a row or a column, so one difference is zero and the sum works in
        // both directions. Columns 4 to 6 give 2 + 1 = 3 cells.
        const int length = (last->row - first->row) + (last->col - first->col) + 1;
        // One less than the length, because the cursor cell is not highlighted. A highlight left
        // behind in the old word would make the count too high.
        EXPECT_EQ(highlighted, length - 1);
    }
}

TEST_F(WordKeys, HomeAndEndGoToTheEndsOfTheWord) {
    auto k = Read(grid);
    k->MoveCursor(&k->At(2, 3));
    k->CursorToWordLast();
    EXPECT_EQ(Cursor(*k), std::make_pair(2, 6));
    k->CursorToWordFirst();
    EXPECT_EQ(Cursor(*k), std::make_pair(2, 1));
    k->ToggleDirection();
    // The cursor is already at the bottom of the down word A, F, J, so End has nowhere to go. Home
    // then climbs to row 0.
    k->CursorToWordLast();
    EXPECT_EQ(Cursor(*k), std::make_pair(2, 1));
    k->CursorToWordFirst();
    EXPECT_EQ(Cursor(*k), std::make_pair(0, 1));
    EXPECT_EQ(Marks(*k), ".@...../.h...../.h.....");
}

TEST_F(WordKeys, BackspaceErasesTheCellOrStepsBackAndErasesThere) {
    struct Case {
        const char* name;
        bool solving;
        std::uint8_t direction;
        std::pair<int, int> from;
        const char* before;  // entries of row 2
        std::pair<int, int> to;
        const char* after;
    };
    // The expected row leaves out the legend cell: "JK____" stands for columns 1 to 6. At (2, 1)
    // the cell is empty and the one before it is a legend cell, so Backspace neither moves nor
    // erases.
    const Case cases[] = {
        {"a letter under the cursor goes, the cursor stays",
         true,
         DIRECTION_ACROSS,
         {2, 3},
         "*JKL___",
         {2, 3},
         "JK____"},
        {"on an empty cell the letter before goes",
         true,
         DIRECTION_ACROSS,
         {2, 4},
         "*JKL___",
         {2, 3},
         "JK____"},
        {"at the start of a word nothing goes",
         true,
         DIRECTION_ACROSS,
         {2, 1},
         "*_KL___",
         {2, 1},
         "_KL___"},
        {"down, the cell above", true, DIRECTION_DOWN, {2, 4}, "*______", {1, 4}, "______"},
        {"in design mode the solution goes too",
         false,
         DIRECTION_ACROSS,
         {2, 2},
         "",
         {2, 2},
         "J_LMNO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<krizovka> k;
        if (c.solving) {
            // The G at (1, 4) is there for the down case, which starts on the empty cell below it
            // and must step up and erase it.
            Rows entries = {"*___*__", "*_**G__", c.before};
            k = Read(grid, entries);
        } else {
            k = ReadForDesign(grid);
        }
        if (c.direction != k->direction) k->ToggleDirection();
        k->MoveCursor(&k->At(c.from.first, c.from.second));
        k->EraseBackwards();
        EXPECT_EQ(Cursor(*k), c.to);
        std::string row;
        for (int col = 1; col < 7; ++col) {
            const char letter = k->At(2, col).letter;
            row.push_back(letter == ' ' ? '_' : letter);
        }
        EXPECT_EQ(row, c.after);
        if (!c.solving) {
            // While designing, the letter and the solution are two fields that must be blanked
            // together. The column is fixed because the one design case erases at (2, 2).
            EXPECT_EQ(k->At(2, 2).solution, ' ');
        }
        if (c.direction == DIRECTION_DOWN) {
            // Row 2 is blank before and after in the down case, so the erased G has to be checked
            // in its own row.
            EXPECT_EQ(k->At(1, 4).letter, ' ');
        }
    }
}

TEST_F(WordKeys, BackspaceMarksAnErasedLetterWrongWhileDifferencesShow) {
    // The entries equal the solution, so no cell is wrong when the differences are switched on.
    // The flag below can therefore come just from the erasing, which has to update it at once.
    auto k = Read(grid, {"*ABC*DE", "*F**GHI", "*JKLMNO"});
    k->ShowDifferences();
    k->MoveCursor(&k->At(0, 2));
    k->EraseBackwards();
    EXPECT_TRUE(k->At(0, 2).wrong);
}

TEST_F(WordKeys, AViewHearsOfTheCellsThatChangedOnlyOnce) {
    auto k = Read({"*ABCDEFGH", "*IJKLMNOP", "*QRSTUVWX"});
    // With the picture taken away and a view set, changes are reported to the view, where they can
    // be counted.
    k->targetPicture = nullptr;
    k->targetView = &view;

    // Along the marked word only the two cursor cells change.
    k->MoveCursor(&k->At(0, 5));
    EXPECT_EQ(view.cells, (std::set<std::pair<int, int>>{{0, 1}, {0, 5}}));
    EXPECT_EQ(view.reports, 2);
    view.Clear();
    k->PutLetter('E');
    // Typing moves the cursor on to (0, 6), so the cell left and the cell entered are the two that
    // change.
    EXPECT_EQ(view.cells, (std::set<std::pair<int, int>>{{0, 5}, {0, 6}}));
    EXPECT_EQ(Marks(*k), ".hhhhh@hh/........./.........");

    // Into another word: each cell of the two words once.
    view.Clear();
    k->MoveCursor(&k->At(2, 3));
    // Each row has eight letter cells: eight lose their marking and eight gain it, 16 in all. The
    // same number in the set proves that none was reported twice.
    EXPECT_EQ(view.reports, 16);
    EXPECT_EQ(view.cells.size(), 16u);

    // A redraw of the whole grid tells only of cells that look different.
    view.Clear();
    k->DrawCells();
    EXPECT_EQ(view.reports, 0);
    // Written straight into the cell, past the methods that would report it. DrawCells has to find
    // the change by comparing with what was shown before.
    k->At(1, 1).letter = 'Z';
    k->DrawCells();
    EXPECT_EQ(view.cells, (std::set<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(view.areas, 0);
}

TEST_F(WordKeys, TogglingOneLegendTellsTheViewOfThatCellAlone) {
    auto k = ReadForDesign({"*ABCDEFGH", "*IJKLMNOP", "*QRSTUVWX"});
    k->ToggleWordMarking();  // marking off: the toggle then clears no highlight
    k->targetPicture = nullptr;
    k->targetView = &view;
    // The cursor is moved before the view is cleared, so its own reports do not mix with those of
    // the toggle.
    k->MoveCursor(&k->At(1, 4));
    view.Clear();
    k->ToggleLegend();
    EXPECT_EQ(view.cells, (std::set<std::pair<int, int>>{{1, 4}}));
    // Switching to solving shows the clues: every legend cell changes, letters do not.
    view.Clear();
    k->EndDesign();
    // The cell (1, 4) made into a legend above is among them, next to the three of the first
    // column.
    EXPECT_EQ(view.cells, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 4}, {2, 0}}));
}

}  // namespace
