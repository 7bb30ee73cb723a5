// Backspace through the real window: one undo step when it erases a letter, none otherwise.
#include <QUndoStack>

#include "shell_fixture.h"

namespace {

class BackspaceTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        if (HasFatalFailure()) return;
        StartProgram();
        ShowProgram();
        // "*|**" "-KOS" "*ÁNO" with K and O entered.
        Read(SampleCrossword());
        ASSERT_NE(openCrossword(), nullptr);
    }

    std::pair<int, int> Cursor() const {
        return {openCrossword()->currentCell->row, openCrossword()->currentCell->col};
    }

    // The letters the user sees on the second row and in the last column.
    std::string Letters() const {
        return {LetterAt(1, 1), LetterAt(1, 2), LetterAt(1, 3), LetterAt(2, 3)};
    }
};

struct Case {
    const char* what;
    std::vector<Qt::Key> keys;   // from the first letter cell, across, to where Backspace goes
    std::string letters;         // Letters() after it
    std::pair<int, int> cursor;  // and the cursor
};

TEST_F(BackspaceTest, ErasingALetterIsOneStepThatUndoesLetterAndCursor) {
    const std::vector<Case> cases = {
        {"on a letter: erased in place", {}, "   O", {1, 1}},
        {"on an empty cell: the letter before", {Qt::Key_Right}, "   O", {1, 1}},
        {"down, on an empty cell: the letter above", {Qt::Key_Space, Qt::Key_Down}, "   O", {1, 1}},
        {"at the end of a word",
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, Qt::Key_Down},
         "K   ",
         {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Read(SampleCrossword());
        for (Qt::Key key : c.keys) Key(key);
        const std::pair<int, int> start = Cursor();
        const int direction = openCrossword()->direction;
        ASSERT_EQ(Letters(), std::string("K  O"));
        ASSERT_EQ(form->Doc().History()->count(), 0);

        Key(Qt::Key_Backspace);
        EXPECT_EQ(form->Doc().History()->count(), 1);
        EXPECT_EQ(Action("undo")->text(), QStringLiteral("Späť: zmazanie dozadu"));
        EXPECT_EQ(Letters(), c.letters);
        EXPECT_EQ(Cursor(), c.cursor);

        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Letters(), std::string("K  O"));
        EXPECT_EQ(Cursor(), start) << "the cursor is back where Backspace was pressed";
        EXPECT_EQ(openCrossword()->direction, direction);
        EXPECT_FALSE(form->Doc().IsModified());

        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Letters(), c.letters);
        EXPECT_EQ(Cursor(), c.cursor);
    }
}

TEST_F(BackspaceTest, ABackspaceThatErasesNothingLeavesNoStep) {
    // The first cell after the legend, emptied: nothing lies before it in the word.
    Key(Qt::Key_Delete);
    ASSERT_EQ(Letters(), std::string("   O"));
    const int steps = form->Doc().History()->count();
    const QString title = form->windowTitle();
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Cursor(), std::make_pair(1, 1));
    EXPECT_EQ(form->Doc().History()->count(), steps);
    // From an empty cell after an empty one the cursor still goes back, erasing nothing.
    Key(Qt::Key_Right);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Cursor(), std::make_pair(1, 1));
    EXPECT_EQ(Letters(), std::string("   O"));
    EXPECT_EQ(form->Doc().History()->count(), steps);
    EXPECT_EQ(form->windowTitle(), title);
}

}  // namespace
