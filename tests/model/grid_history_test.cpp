// Recorded changes: applied backwards they give back the crossword before, forwards the one after.
#include "model/grid_history.h"

#include <functional>

#include "grid_fixture.h"
#include "support/fixed_dimensions.h"

namespace {

using grid_fixture::GridTest;
using grid_fixture::kSecret;
using grid_fixture::Marks;
using grid_fixture::Rows;

// The bytes SaveTo writes serve as the measure of equal contents. The cursor, the direction and
// the marks are compared beside them.
std::string FileBytes(const krizovka& k) {
    std::ostringstream out(std::ios::binary);
    k.SaveTo(out);
    return out.str();
}

class HistoryTest : public GridTest {};

// kSecret with one more column and row, mostly unfilled solutions, so the design commands meet
// legends, letters and empty cells in one 4 by 5 grid.
const Rows kDesign = {
    "*|**.",
    "-KOS.",
    "*ÁNO.",
    "*..A.",
};

struct Case {
    const char* name;
    bool design;
    // A std::function, because the resize cases capture the dimensions declared in the test.
    std::function<void(krizovka&)> edit;
};

TEST_F(HistoryTest, EveryEditComesBackExactlyBothWays) {
    // Both numbers exceed the grid's 4 rows and 5 columns, and both of the smaller pair lie below
    // them, so each resize changes the two sizes at once.
    FixedDimensions larger(7, 6);
    FixedDimensions smaller(2, 3);
    const std::vector<Case> cases = {
        {"typed letter", false, [](krizovka& k) { k.KeyDown('Z'); }},
        {"erase letter", false,
         [](krizovka& k) {
             k.MoveCursor(&k.At(1, 1));
             k.PutLetter(' ');
         }},
        {"erase all", false, [](krizovka& k) { k.EraseLetters(); }},
        {"hint", false, [](krizovka& k) { k.HintLetter(); }},
        {"solve", false, [](krizovka& k) { k.Solve(); }},
        {"diacritic", false,
         [](krizovka& k) {
             k.MoveCursor(&k.At(2, 1));
             k.PutLetter('A');
             // The cursor is set on the cell again because CycleDiacritic works on currentCell,
             // wherever PutLetter has left it.
             k.MoveCursor(&k.At(2, 1));
             k.currentCell->CycleDiacritic(k.solvingMode);
         }},
        {"to design", false,
         [](krizovka& k) {
             // The same calls as in ReadForDesign, but inside the edit, so the switch from solving
             // to design is part of the recorded change.
             k.Solve();
             k.SetMode(1);
             k.BeginDesign();
         }},
        {"toggle legend", true, [](krizovka& k) { k.ToggleLegend(); }},
        {"all legend", true, [](krizovka& k) { k.AllLegend(); }},
        {"all letters", true, [](krizovka& k) { k.AllLetters(); }},
        {"erase solution", true, [](krizovka& k) { k.EraseSolution(); }},
        {"fill legend", true, [](krizovka& k) { k.FillLegend(); }},
        {"secret phrase", true, [](krizovka& k) { k.SecretPhrase(); }},
        {"end design", true,
         [](krizovka& k) {
             k.SetMode(0);
             k.EraseLetters();
             k.EndDesign();
         }},
        {"grow", true, [&](krizovka& k) { k.Resize(&larger); }},
        {"shrink", true,
         [&](krizovka& k) {
             // A new size and a new direction go into one record, and both must come back from it.
             k.Resize(&smaller);
             k.ToggleDirection();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto k = c.design ? ReadForDesign(kDesign) : Read(kDesign, {"*|**_", "-K__ ", "*__O_"});
        // Row 1, column 2 is the O, still without an entry in the solving cases, so a typed letter
        // or a hint has something to change.
        k->MoveCursor(&k->At(1, 2));
        GridShadow shadow;
        // The shadow and the place must be taken before the edit: Record finds the change by
        // comparing the grid with the shadow, and is given the place the edit started from.
        shadow.Take(*k);
        const GridPlace before = PlaceOf(*k);
        const std::string beforeBytes = FileBytes(*k);
        const std::string beforeMarks = Marks(*k);

        c.edit(*k);
        const GridPlace after = PlaceOf(*k);
        const std::string afterBytes = FileBytes(*k);
        const std::string afterMarks = Marks(*k);
        const std::string change = shadow.Record(*k, before);
        // An empty record means no change. The assertion ends the test here, since there would be
        // nothing to apply in the rounds below.
        ASSERT_FALSE(change.empty());
        EXPECT_TRUE(shadow.Matches(*k));

        // The second round starts from a grid that was itself restored, so it shows that applying
        // a change leaves grid and shadow fit for the next one.
        for (int round = 0; round < 2; ++round) {
            // The mode is the caller's to follow, as the window does.
            AppliedChange back = shadow.Apply(*k, change, false);
            // Mode 0 is solving and 1 is design. It is set from the returned place before the grid
            // is compared.
            k->SetMode(back.place.solving ? 0 : 1);
            EXPECT_EQ(back.place, before);
            EXPECT_EQ(FileBytes(*k), beforeBytes);
            EXPECT_EQ(PlaceOf(*k).cursorRow, before.cursorRow);
            EXPECT_EQ(PlaceOf(*k).cursorCol, before.cursorCol);
            EXPECT_EQ(k->direction, before.direction);
            if (k->wordMarking) {
                EXPECT_EQ(Marks(*k), beforeMarks);
            }
            EXPECT_TRUE(shadow.Matches(*k));
            EXPECT_EQ(back.resized, before.rows != after.rows || before.cols != after.cols);

            AppliedChange forth = shadow.Apply(*k, change, true);
            k->SetMode(forth.place.solving ? 0 : 1);
            EXPECT_EQ(forth.place, after);
            EXPECT_EQ(FileBytes(*k), afterBytes);
            EXPECT_EQ(PlaceOf(*k).cursorRow, after.cursorRow);
            EXPECT_EQ(k->direction, after.direction);
            if (k->wordMarking) {
                EXPECT_EQ(Marks(*k), afterMarks);
            }
            EXPECT_TRUE(shadow.Matches(*k));
        }
    }
}

// The cursor and the direction now differ from the place before, yet the record stays empty, as no
// cell has changed.
TEST_F(HistoryTest, CursorMovesAloneAreNoChange) {
    auto k = Read(kSecret);
    GridShadow shadow;
    shadow.Take(*k);
    const GridPlace before = PlaceOf(*k);
    k->KeyDown(39);  // right
    k->ToggleDirection();
    EXPECT_TRUE(shadow.Record(*k, before).empty());
}

TEST_F(HistoryTest, ChangesOfALargeGridStaySmall) {
    Rows rows(100, std::string(100, 'A'));
    // Rows 0, 5 to 95 are all legends, and the other 80 keep 99 letters after their first cell: 80
    // * 99 = 7920 letter cells.
    for (int r = 0; r < 100; r += 5) rows[r] = std::string(100, '*');
    for (auto& row : rows) row[0] = '*';
    auto k = Read(rows);
    GridShadow shadow;
    shadow.Take(*k);

    GridPlace before = PlaceOf(*k);
    k->KeyDown('Z');
    EXPECT_LE(shadow.Record(*k, before).size(), 64u) << "a typed letter";

    // The place is taken anew for the second command, but the shadow is not: Record has already
    // brought it up to the typed letter.
    before = PlaceOf(*k);
    k->Solve();
    const std::string solve = shadow.Record(*k, before);
    // 307200 bytes for 7920 letter cells allow about 38 bytes a cell.
    EXPECT_LE(solve.size(), 300u * 1024) << "a whole-grid command";
    const AppliedChange back = shadow.Apply(*k, solve, false);
    EXPECT_FALSE(back.resized);
    // Solving fills nearly all of the 7920 letter cells, so undoing it must report at least 7000
    // of them for redrawing.
    EXPECT_EQ(back.dirty.size() >= 7000u, true);
}

}  // namespace
