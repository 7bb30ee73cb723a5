// "Prečo?" and "Slovo" in "Pomôcky": the step and its reason without a letter written, and the
// whole word as one undo step.
#include <QUndoStack>

#include "shell_fixture.h"

namespace {

// Each test starts from a three-word list on disk and an open crossword whose solution has LAK
// across row 1 and an S below its A, with no letter entered yet. The tests drive the program by
// keys and menu items and read the result from the messages, the cursor, the grid and the undo
// history.
class WhyWordTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        if (HasFatalFailure()) return;
        QDir(Path(QString())).mkpath(QStringLiteral("aplikacia/dictionary"));
        QFile list(Path(QStringLiteral("aplikacia/dictionary/slovak")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("lak\r\nlek\r\nas\r\n");
        list.close();
        StartProgram();
        ShowProgram();
        Read(WriteCrossword(QStringLiteral("lak.tpy"),
                            {"3 4", "****", "*LAK", "**S*", "", "****", "*___", "**_*"}));
        ASSERT_NE(openCrossword(), nullptr);
    }

    // Column 0 holds legends here, so reading starts at 1. An empty cell comes back as a space: an
    // untouched row gives three of them.
    std::string Row(int row) const {
        std::string letters;
        for (int c = 1; c < 4; ++c) letters.push_back(LetterAt(row, c));
        return letters;
    }
};

TEST_F(WhyWordTest, WhyMovesTheCursorMarksTheWordAndWritesNothing) {
    const int steps = form->Doc().History()->count();
    Key(Qt::Key_F11);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Z legendy S sa hodí iba AS.")});
    const policko* cursor = openCrossword()->currentCell;
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(std::make_pair(cursor->row, cursor->col), std::make_pair(1, 2));
    EXPECT_EQ(openCrossword()->direction, DIRECTION_DOWN);
    // The cell below the cursor belongs to AS, the cell to its right to LAK, so the pair shows
    // that the word marked is the one going down.
    EXPECT_TRUE(openCrossword()->At(2, 2).highlighted);
    EXPECT_FALSE(openCrossword()->At(1, 3).highlighted);
    EXPECT_EQ(Row(1), "   ");
    EXPECT_EQ(form->Doc().History()->count(), steps);

    // A wrong letter comes first, whatever else could be reasoned.
    Key(Qt::Key_E);
    // E went into the cell whose solution is A. The earlier reason is dropped so that the list
    // holds just the second answer.
    messages.clear();
    Action("why")->trigger();
    EXPECT_EQ(messages, QStringList{QStringLiteral("V mriežke je chyba: najprv ju nájdite")});
}

TEST_F(WhyWordTest, WordFillsTheWholeWordAndOneUndoTakesItBack) {
    Key(Qt::Key_X);  // a wrong letter in LAK; the cursor goes on to A
    const std::string before = Row(1);
    // Counted after the X, so the typed letter's own step is not taken for the word's.
    const int steps = form->Doc().History()->count();
    Key(Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Row(1), "LAK");
    EXPECT_EQ(LetterAt(2, 2), ' ') << "the crossing word keeps its letters";
    EXPECT_EQ(form->Doc().History()->count(), steps + 1);
    EXPECT_EQ(Action("undo")->text(), QStringLiteral("Späť: Slovo"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Row(1), before);
    EXPECT_EQ(before, "X  ");
}

}  // namespace
