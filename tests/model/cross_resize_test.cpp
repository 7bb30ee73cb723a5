// Resizing the grid at its right and bottom edges through the dimensions question.
#include "grid_fixture.h"
#include "model/secret_mark.h"

namespace {

using grid_fixture::GridTest;
using grid_fixture::Kinds;
using grid_fixture::Letters;
using grid_fixture::Marks;
using grid_fixture::Rows;
using grid_fixture::Solutions;

// Answers the dimensions question as a user would, and remembers what it was shown.
class FakeAsker : public DimensionsAsker {
public:
    // The setters record what Resize offers, while Width and Height return the prepared answer.
    // Keeping the two apart lets a test check the question and the answer separately.
    void SetWidth(int w) override { shownWidth = w; }
    void SetHeight(int h) override { shownHeight = h; }
    bool ShowModalOk() override {
        ++shown;
        return ok;
    }
    int Width() const override { return width; }
    int Height() const override { return height; }

    // -1 is no possible size, so a shown value that was never set cannot pass for a real one.
    int shownWidth = -1, shownHeight = -1, shown = 0;
    bool ok = true;
    int width = 0, height = 0;
};

class ResizeTest : public GridTest {
protected:
    // What Resize is given; a test may take it away.
    DimensionsAsker* dimensionsAsker = &asker;

    // Width comes first here, the opposite of the row and column order used by At.
    void Answer(int width, int height, bool ok = true) {
        asker.width = width;
        asker.height = height;
        asker.ok = ok;
    }

    // The pointer above takes this member's address before it is constructed. That is allowed
    // because nothing is read through it until a test runs.
    FakeAsker asker;
};

// Ten by ten: a legend cell wherever row + column is a multiple of 4, letters elsewhere;
// the corner marks its across word as secret, and so does (1, 7) the word at the right edge.
Rows TenByTen() {
    Rows rows;
    for (int r = 0; r < 10; ++r) {
        std::string line;
        for (int c = 0; c < 10; ++c) {
            // The letter follows the cell's number modulo 26: (0, 1) is 1 and gives B, (2, 7) is
            // 27 and gives B again. Cell (1, 7) adds up to 8, a multiple of 4, so it is a legend
            // cell.
            line.push_back((r + c) % 4 == 0 ? '*' : static_cast<char>('A' + (r * 10 + c) % 26));
        }
        rows.push_back(line);
    }
    rows[0][0] = '-';
    rows[1][7] = '-';
    return rows;
}

std::string Joined(const Rows& rows) {
    std::string out;
    for (const std::string& row : rows) out += (out.empty() ? "" : "/") + row;
    return out;
}

TEST_F(ResizeTest, GrowingKeepsOldCellsAndAddsEmptyLetterCells) {
    Rows art = TenByTen();
    auto k = ReadForDesign(art);
    // The pointer is compared and read again after the resize, so the test also requires the cell
    // object under the cursor to survive the growth.
    const policko* cursor = k->currentCell;
    Answer(12, 11);
    k->Resize(dimensionsAsker);
    EXPECT_EQ(asker.shownWidth, 10);
    EXPECT_EQ(asker.shownHeight, 10);
    ASSERT_EQ(k->cols, 12);
    ASSERT_EQ(k->rows, 11);

    // The corner's word keeps its length and its mark; the word at the right edge grows and
    // loses it.
    art[1][7] = '*';
    Rows expected;
    // Two columns are added on the right of each old row, and then one whole row of 12 below.
    for (const std::string& row : art) expected.push_back(row + "..");
    expected.push_back(std::string(12, '.'));
    EXPECT_EQ(Solutions(*k), Joined(expected));
    for (int r = 0; r < 11; ++r) {
        for (int c = 0; c < 12; ++c) {
            const policko& cell = k->At(r, c);
            ASSERT_EQ(cell.row, r);
            ASSERT_EQ(cell.col, c);
            // 0 is the across mark of the corner and 3 means no mark. The corner's word ends at
            // the legend cell (0, 4), so new columns cannot lengthen it, while the word after (1,
            // 7) reached the old edge and does grow.
            EXPECT_EQ(cell.secretMark, r == 0 && c == 0 ? 0 : 3);
            if (r >= 10 || c >= 10) {
                EXPECT_EQ(cell.kind, ckLetter);
                EXPECT_EQ(cell.letter, ' ');
            } else if ((r + c) % 4 == 0) {
                // While designing, a legend cell counts as empty even when a word follows it, as
                // it does at the corner.
                EXPECT_EQ(cell.kind, ckLegendEmpty);
            } else {
                EXPECT_EQ(cell.kind, r == 0 && c < 4 ? ckSecret : ckLetter);
            }
        }
    }
    EXPECT_EQ(k->currentCell, cursor) << "the cursor stays";
    EXPECT_TRUE(cursor->cursor);

    // FillLegend turns letter cells without a solution into legend cells. The two checked cells
    // lie in the new row and the last new column.
    k->FillLegend();
    EXPECT_EQ(k->At(10, 3).kind, ckLegend) << "a new cell has no solution";
    EXPECT_EQ(k->At(4, 11).kind, ckLegend);
}

// A new cell of the top row or of the first column is a legend when the whole of its row or
// column is; the cursor keeps its place, or takes the nearest cell that is left.
TEST_F(ResizeTest, NewEdgeCellsFollowTheirEdgeAndTheCursorStays) {
    struct Case {
        const char* name;
        Rows art;
        int cursorRow, cursorCol;
        int width, height;
        const char* kinds;
        int row, col;  // of the cursor afterwards
    };
    // In the first grid the top row and first column are all legends, so their new cells become
    // legends (2) and the rest letters (1). With "*A*" on top, the new (0, 3) is a letter. In the
    // last case the cursor's row goes and (1, 1) in the row above is a legend; (0, 1) and (1, 0)
    // are equally close to it, and (0, 1) is expected.
    const Case cases[] = {
        {"a framed grid grows",
         {"****", "*ABC", "*DEF"},
         2,
         2,
         5,
         4,
         "22222/21111/21111/21111",
         2,
         2},
        {"columns only", {"****", "*ABC"}, 1, 3, 6, 2, "222222/211111", 1, 3},
        {"rows only", {"**", "*A"}, 0, 1, 2, 4, "22/21/21/21", 0, 1},
        {"edges with letters", {"*A*", "BCD"}, 1, 1, 4, 3, "2121/1111/1111", 1, 1},
        {"the cursor's cell is dropped", {"****", "*ABC", "*DEF"}, 2, 3, 2, 2, "22/21", 1, 1},
        {"the nearest cell left is a legend", {"*AB", "C**", "DE*"}, 2, 1, 3, 2, "211/122", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto k = ReadForDesign(c.art);
        k->MoveCursor(&k->At(c.cursorRow, c.cursorCol));
        Answer(c.width, c.height);
        k->Resize(dimensionsAsker);
        EXPECT_EQ(Kinds(*k), c.kinds);
        EXPECT_EQ(k->currentCell, &k->At(c.row, c.col));
        EXPECT_TRUE(k->At(c.row, c.col).cursor);
        for (int r = 0; r < k->rows; ++r) {
            for (int col = 0; col < k->cols; ++col) {
                const policko& cell = k->At(r, col);
                if (cell.IsLegend()) {
                    // A new legend cell needs the '*' as its solution and not just the kind,
                    // because the solution is what gets written to a file.
                    EXPECT_EQ(cell.solution, '*') << r << ',' << col;
                }
                EXPECT_EQ(cell.secretMark, smNone) << r << ',' << col;
            }
        }
    }
}

TEST_F(ResizeTest, ShrinkingToOneCellKeepsTheCornerWithTheCursor) {
    auto k = ReadForDesign({"AB*", "C*D", "EFG"});
    k->MoveCursor(&k->At(2, 2));
    Answer(1, 1);
    k->Resize(dimensionsAsker);
    EXPECT_EQ(k->rows, 1);
    EXPECT_EQ(k->cols, 1);
    EXPECT_EQ(Solutions(*k), "A");
    EXPECT_EQ(Marks(*k), "@");
    // The cursor was on the opposite corner, which is gone. It must move to the one remaining cell
    // and not keep pointing at a dropped one.
    EXPECT_EQ(k->currentCell, &k->At(0, 0));
}

TEST_F(ResizeTest, UnchangedOrCancelledChangesNothing) {
    const Rows art = {"*|**", "-KOS", "*ÁNO"};
    struct Case {
        const char* name;
        int width, height;
        bool ok;
    };
    // The middle case proves that a cancelled answer is not used even though its numbers differ.
    // The first shows that OK with the same size is no reason to rebuild the grid and drop secret
    // marks.
    const Case cases[] = {
        {"OK with the same values", 4, 3, true},
        {"Cancel with other values", 7, 1, false},
        {"Cancel with the same values", 4, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto k = Read(art);
        k->SetMode(1);
        k->MoveCursor(&k->At(2, 2));
        // Taken after the cursor has moved, since the marks show the cursor and the highlighted
        // word.
        const std::string kinds = Kinds(*k), marks = Marks(*k);
        Answer(c.width, c.height, c.ok);
        k->Resize(dimensionsAsker);
        EXPECT_EQ(Solutions(*k), "*|**/-KOS/*ÁNO") << "the secret phrase stays";
        EXPECT_EQ(Kinds(*k), kinds);
        EXPECT_EQ(Marks(*k), marks);
    }
}

TEST_F(ResizeTest, WithoutTheDialogNothingHappens) {
    auto k = ReadForDesign({"AB"});
    dimensionsAsker = nullptr;
    // A null asker means that there is nobody to ask, and Resize has to return without touching
    // the grid.
    k->Resize(dimensionsAsker);
    EXPECT_EQ(k->cols, 2);
}

TEST_F(ResizeTest, KeepsDimensionsBetweenOneAndTheCap) {
    auto k = ReadForDesign({"AB"});
    // The width is lowered to MAX_GRID_SIZE and the height raised from 0 to 1, so a single answer
    // tests both limits.
    Answer(MAX_GRID_SIZE + 5, 0);
    k->Resize(dimensionsAsker);
    EXPECT_EQ(k->cols, MAX_GRID_SIZE);
    EXPECT_EQ(k->rows, 1);
    EXPECT_EQ(k->At(0, MAX_GRID_SIZE - 1).kind, ckLetter);
}

TEST_F(ResizeTest, AnEmptyGridGetsCellsAndACursor) {
    // No rows at all, and rows without a column.
    for (const char* file : {"", "2 0\r\n\r\n\r\n\r\n\r\n"}) {
        SCOPED_TRACE(file);
        std::istringstream empty(file);
        auto k = krizovka::Create(empty, &canvas_);
        ASSERT_EQ(k->currentCell, nullptr);
        // The grid is created from a stream here and not by ReadForDesign, so the test has to
        // switch to design mode itself.
        k->SetMode(1);
        k->BeginDesign();
        Answer(3, 2);
        k->Resize(dimensionsAsker);
        EXPECT_EQ(Solutions(*k), ".../...");
        // The first new cell receives the cursor and its across word the highlight. An edge that
        // had no cells does not count as an edge of legends, so the new cells are letters.
        EXPECT_EQ(Marks(*k), "@hh/...");
        // Typing shows that the new cursor is usable: the letter lands in the first cell.
        k->KeyDown('K');
        EXPECT_EQ(Letters(*k), "K__/___");
    }
}

TEST_F(ResizeTest, TheWordHighlightFitsTheResizedWord) {
    auto k = ReadForDesign({"ABC", "DEF"});
    ASSERT_EQ(Marks(*k), "@hh/...");
    Answer(5, 2);
    k->Resize(dimensionsAsker);
    // The word grew from three cells to five, so the highlight must reach the two added cells as
    // well.
    EXPECT_EQ(Marks(*k), "@hhhh/.....");
    // Key 40 is the down arrow. Leaving the row shows whether the old highlight is cleared over
    // the full new length.
    k->KeyDown(40);
    EXPECT_EQ(Marks(*k), "...../@hhhh") << "no highlight is stranded in the old word";
    Answer(2, 2);
    k->Resize(dimensionsAsker);
    EXPECT_EQ(Marks(*k), "../@h");
}

}  // namespace
