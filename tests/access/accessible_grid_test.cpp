// The grid's accessible tree in the program itself, as any accessibility client reads it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <memory>
#include <sstream>

#include "app/view/picture.h"
#include "model/cross.h"
#include "model/text1250.h"

namespace {

// Reads a small crossword from text, shows it in a PictureBox and questions it through Qt's
// accessibility interfaces. The test checks the table's shape, the cells' names and positions, and
// the focus as the cursor moves. It then swaps the crossword and finally removes it, expecting the
// same grid interface to follow.
std::unique_ptr<krizovka> SmallCrossword() {
    std::istringstream file("3 4\r\n****\r\n*PES\r\n*OKO\r\n\r\n****\r\n*P  \r\n*   \r\n");
    return krizovka::Read(file);
}

TEST(AccessibleGrid, TableOfNamedCellsWithTheCursorFocused) {
    std::unique_ptr<krizovka> k = SmallCrossword();
    PictureBox picture;
    // The lambda captures k by reference, so the picture sees whatever crossword k holds at the
    // time of asking.
    picture.SetSource([&k] { return k.get(); }, nullptr);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&picture);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), QStringLiteral("Krížovka"));
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(grid->childCount(), 12);

    const struct {
        // Rows and columns count from 0. Cell 1, 2 is expected empty although the first block of
        // the text has E there, since the second block has only the P filled in.
        int row, col;
        const char* name;
    } cells[] = {
        {0, 0, "legenda bez textu"}, {0, 1, "zvisle P"},
        {1, 0, "vodorovne P S"},     {1, 1, "P, vodorovne, legenda PS, 3 písmená, 1. písmeno"},
        {1, 2, "prázdne"},
    };
    for (const auto& c : cells) {
        QAccessibleInterface* cell = table->cellAt(c.row, c.col);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.row);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.col);
        // The same child whichever way it is reached.
        EXPECT_EQ(grid->child(c.row * 4 + c.col), cell);
        // Children are numbered row by row: with four columns, row 1, column 2 is child 6.
        EXPECT_EQ(grid->indexOfChild(cell), c.row * 4 + c.col);
        EXPECT_EQ(cell->parent(), grid);
    }

    // No key has been sent yet, so this is the cursor's place straight after reading.
    EXPECT_EQ(grid->focusChild(), table->cellAt(1, 1));
    EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Description),
              QString::fromUtf8("slovo: P _ _, legenda PS, 3 písmená"));
    k->KeyDown(39);  // right arrow
    EXPECT_EQ(grid->focusChild(), table->cellAt(1, 2));
    // Once the cursor has left, the name shrinks to the letter alone, without the word's details.
    EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("P"));

    // A crossword of another shape: the old cells are gone, the new ones answer.
    std::istringstream other("1 2\r\n*A\r\n\r\n* \r\n");
    // The assignment destroys the old crossword, while grid and table are kept and used again
    // below.
    k = krizovka::Read(other);
    EXPECT_EQ(grid->childCount(), 2);
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name),
              QString::fromUtf8("prázdne, vodorovne, legenda bez textu, 1 písmeno, 1. písmeno"));
    // The source now returns null, which must give an empty table with a name of its own.
    k.reset();
    EXPECT_EQ(grid->childCount(), 0);
    EXPECT_EQ(grid->text(QAccessible::Name), QString::fromUtf8("Žiadna krížovka"));
}

}  // namespace
