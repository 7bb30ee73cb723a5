// Undo and redo through the real main window: every command comes back byte for byte, both ways.
#include <QUndoStack>
#include <functional>

#include "shell_fixture.h"

namespace {

// Drives the real window with keys, clicks and menu items and checks that undo and redo restore
// the saved bytes, the cursor and mode, the menus, the title and the solving time. UndoTest writes
// a sample file before each test; the test then opens the window, reads a crossword and edits it.
// File contents are compared by saving through the program and reading the file back, so such a
// comparison also marks the document as saved. UndoCommandTest opens the protected helpers to a
// table of commands, and the last test undoes and redoes a long random run of edits.
class UndoTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the sample would be written to folders that may not exist.
        if (HasFatalFailure()) return;
        sample_ = SampleCrossword();
    }

    // The file "Ulož" writes now.
    std::string Saved() {
        // Saving moves the clean mark to the present step but must leave the history whole, since
        // the tests go on to undo and redo after it.
        Action("save")->trigger();
        return ReadBytes(form->Doc().Path());
    }

    // Needs an open crossword, as the pointer is dereferenced unchecked.
    GridPlace Place() const { return PlaceOf(*openCrossword()); }

    // A point strictly inside the cell.
    static QPoint CellPoint(int row, int col) {
        // The column gives x and the row gives y; half a cell is added to each so that the point
        // stays off the lines between cells.
        return QPoint(col * CELL_WIDTH + CELL_WIDTH / 2, row * CELL_HEIGHT + CELL_HEIGHT / 2);
    }

    void ClickCell(int row, int col) {
        QTest::mouseClick(Picture(), Qt::LeftButton, Qt::NoModifier, CellPoint(row, col));
    }

    QString sample_;
};

// The commands in the table get a UndoCommandTest&, and C++ does not let the generated test class
// reach protected members through a reference to its base. The helpers they need are therefore
// made public here.
class UndoCommandTest : public UndoTest {
public:
    TForm1& Form() { return *form; }
    using ShellTest::Action;
    using ShellTest::Picture;
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Key(key, modifiers);
    }
    void Click(int row, int col) { ClickCell(row, col); }
    void DoubleClick(int row, int col, Qt::MouseButton button) {
        QTest::mouseDClick(Picture(), button, Qt::NoModifier, CellPoint(row, col));
    }
    FakeDimensions& Dimensions() { return dimensions; }
};

// One row of the table. The run must push exactly one step on the history, and the caption is
// compared with the texts of the undo and redo items.
struct Command {
    const char* caption;                            // what "Späť: ..." names
    bool design;                                    // done in design mode ("Zmeň túto" first)
    std::function<void(UndoCommandTest&)> prepare;  // cursor moves and the like: no step
    std::function<void(UndoCommandTest&)> run;
};

// The sample grid, 3 x 4: "*|**" "-KOS" "*ÁNO", with K and O entered; the cursor starts on K.
TEST_F(UndoCommandTest, EveryCommandIsOneStepThatComesBackExactly) {
    // Cells are counted from zero: K is at (1, 1) and the entered O at (2, 3). The cell (1, 2) is
    // still empty, so filling in a letter there changes something, while K at the start is already
    // right.
    const auto none = [](UndoCommandTest&) {};
    const std::vector<Command> commands = {
        {"písmeno", false, none, [](UndoCommandTest& t) { t.Press(Qt::Key_Z); }},
        {"písmeno", false, none,
         [](UndoCommandTest& t) {
             // The key has no code of its own, so the letter can only come from the text of the
             // event. This covers the path of accented letters, where the case above covers plain
             // ones.
             QTest::sendKeyEvent(QTest::Click, t.Picture(), Qt::Key_unknown, QStringLiteral("ž"),
                                 Qt::NoModifier);
         }},
        {"Zmaž písmeno", false, none, [](UndoCommandTest& t) { t.Press(Qt::Key_Delete); }},
        {"Zmaž všetko", false, none,
         [](UndoCommandTest& t) { t.Press(Qt::Key_Delete, Qt::ControlModifier); }},
        {"Diakritika", false,
         [](UndoCommandTest& t) {
             // Leads from K at (1, 1) to the entered O at (2, 3), a letter that has accented forms
             // in Slovak, which K has not.
             for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right}) t.Press(key);
         },
         [](UndoCommandTest& t) { t.Action("Diakritika1")->trigger(); }},
        {"Doplň písmeno", false, [](UndoCommandTest& t) { t.Click(1, 2); },
         [](UndoCommandTest& t) { t.Press(Qt::Key_Insert, Qt::ShiftModifier); }},
        {"Vyrieš", false, none,
         [](UndoCommandTest& t) { t.Press(Qt::Key_A, Qt::ControlModifier); }},
        {"Zmeň túto", false, none, [](UndoCommandTest& t) { t.Press(Qt::Key_F4); }},
        {"písmeno", true, none, [](UndoCommandTest& t) { t.Press(Qt::Key_U); }},
        {"Legenda/Krížovka", true, none,
         [](UndoCommandTest& t) { t.Press(Qt::Key_L, Qt::ControlModifier); }},
        {"Legenda/Krížovka", true, none,
         [](UndoCommandTest& t) { t.DoubleClick(2, 2, Qt::LeftButton); }},
        {"Všetko legenda", true, none,
         [](UndoCommandTest& t) { t.Action("legendaAll")->trigger(); }},
        {"Všetko krížovka", true, none,
         [](UndoCommandTest& t) { t.Action("crossAll")->trigger(); }},
        {"Vymaž znak", true, none,
         [](UndoCommandTest& t) { t.Press(Qt::Key_Delete, Qt::ShiftModifier); }},
        {"Vymaž všetko", true, none, [](UndoCommandTest& t) { t.Action("eraseall2")->trigger(); }},
        {"Doplň legendu", true,
         [](UndoCommandTest& t) { t.Press(Qt::Key_Delete, Qt::ShiftModifier); },
         [](UndoCommandTest& t) { t.Action("doplnlegendu")->trigger(); }},
        {"Tajnička", true, none,
         [](UndoCommandTest& t) { t.Press(Qt::Key_T, Qt::ControlModifier); }},
        {"Zmeň rozmery", true, none,
         [](UndoCommandTest& t) {
             // Width comes first: 4 columns and 3 rows grow to 6 columns and 5 rows.
             t.Dimensions().answer = std::make_pair(6, 5);
             t.Press(Qt::Key_R, Qt::ControlModifier);
         }},
        {"Zmeň rozmery", true, none,
         [](UndoCommandTest& t) {
             // Shrinking to 2 x 2 cuts off the entered O at (2, 3), so undo has to bring back lost
             // cells and not only the old size.
             t.Dimensions().answer = std::make_pair(2, 2);
             t.Press(Qt::Key_R, Qt::ControlModifier);
         }},
        {"Koniec zmien", true, none, [](UndoCommandTest& t) { t.Action("enddesign")->trigger(); }},
        {"slovo zo slovníka", true, none,
         [](UndoCommandTest& t) {
             t.Press(Qt::Key_F7);
             // The word has three letters, as many as the cells from K to the end of its row.
             t.Form().SlovnikSelectWord("osa");
         }},
        // Last, since QTest remembers the right button for double clicks that follow.
        {"Diakritika", false, none,
         [](UndoCommandTest& t) { t.DoubleClick(2, 3, Qt::RightButton); }},
    };
    for (size_t n = 0; n < commands.size(); ++n) {
        const Command& command = commands[n];
        SCOPED_TRACE(std::to_string(n) + ": " + command.caption +
                     (command.design ? " in design" : ""));
        StartProgram();
        ShowProgram();
        Read(SampleCrossword());  // afresh: the cases before saved over it
        // The change to design mode is a step too, so in these cases the history is not empty when
        // the command runs.
        if (command.design) Key(Qt::Key_F4);
        command.prepare(*this);
        // This save also clears the star in the title, so the star checked after the run can only
        // come from the command itself.
        const std::string before = Saved();
        const GridPlace placeBefore = Place();
        // Counted after prepare, because prepare may leave a step of its own: "Doplň legendu"
        // first erases a character with Shift+Delete.
        const int stepsBefore = form->Doc().History()->count();

        command.run(*this);
        // Must stop the test on failure, since the single undo and redo below make sense only for
        // a single step.
        ASSERT_EQ(form->Doc().History()->count(), stepsBefore + 1)
            << "one step; the cursor at " << Place().cursorRow << "," << Place().cursorCol;
        EXPECT_EQ(Action("undo")->text(),
                  QStringLiteral("Späť: ") + QString::fromUtf8(command.caption));
        EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Tichopisy – sample.tpy*")));
        const GridPlace placeAfter = Place();
        const std::string after = Saved();
        // A command that changed nothing would pass every check below. "Zmeň túto" and "Koniec
        // zmien" may leave the file as it was, so a change of mode is enough.
        ASSERT_TRUE(after != before || placeAfter.solving != placeBefore.solving);

        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Place(), placeBefore);
        // The window keeps its mode apart from the cursor and mode of the grid, so both are
        // compared.
        EXPECT_EQ(shellSolving(), placeBefore.solving);
        EXPECT_EQ(Usable(), Expected(shellSolving() ? "solving" : "design"));
        EXPECT_EQ(Action("redo")->text(),
                  QStringLiteral("Znova: ") + QString::fromUtf8(command.caption));
        // Compared after the texts and menus, as it triggers a save. The redo step must survive
        // that save, or Ctrl+Y below would have nothing to redo.
        EXPECT_EQ(Saved(), before);

        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Place(), placeAfter);
        EXPECT_EQ(Usable(), Expected(shellSolving() ? "solving" : "design"));
        EXPECT_EQ(Saved(), after);
        // A message here means that a command or a save had something to report; the list is not
        // emptied between cases.
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        // NewWindow builds the next window before the old one is released, so without this reset
        // two windows would exist at once.
        form.reset();
    }
}

// Three steps are made: the change to design, a letter and a resize from 4 x 3 to 5 x 4. They are
// undone to the beginning and then redone to the end.
TEST_F(UndoTest, UndoAcrossAModeChangeSwitchesMenusAndStopwatchBack) {
    StartProgram();
    ShowProgram();
    Read(sample_);
    ASSERT_TRUE(TitleTimer()->isActive());
    Key(Qt::Key_F4);
    ASSERT_FALSE(TitleTimer()->isActive());
    Key(Qt::Key_U);  // a design letter
    dimensions.answer = std::make_pair(5, 4);
    Key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(openCrossword()->cols, 5);

    Key(Qt::Key_Z, Qt::ControlModifier);  // the resize
    EXPECT_EQ(openCrossword()->cols, 4);
    // The width is 350 with 4 columns as well as with 5, so only the height tells that the window
    // followed the grid: 3 rows here, 4 after the redo.
    EXPECT_EQ(form->RequestedOuterSize(), QSize(350, 3 * CELL_HEIGHT + 70));
    Key(Qt::Key_Z, Qt::ControlModifier);  // the letter
    Key(Qt::Key_Z, Qt::ControlModifier);  // "Zmeň túto"
    EXPECT_TRUE(shellSolving());
    EXPECT_TRUE(solvingMode());
    EXPECT_TRUE(TitleTimer()->isActive());
    EXPECT_EQ(Usable(), Expected("solving"));
    EXPECT_FALSE(Action("undo")->isEnabled());
    // With nothing left to undo the item loses the name of the step as well.
    EXPECT_EQ(Action("undo")->text(), QStringLiteral("Späť"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy – sample.tpy"))
        << "back where it was read: unmodified";

    // Ctrl+Shift+Z redoes just as Ctrl+Y does. The first redo is the change to design, so the
    // stopwatch has to stop again.
    Key(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(shellSolving());
    EXPECT_FALSE(TitleTimer()->isActive());
    EXPECT_EQ(Usable(), Expected("design"));
    Key(Qt::Key_Y, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(openCrossword()->cols, 5);
    EXPECT_EQ(form->RequestedOuterSize(), QSize(350, 4 * CELL_HEIGHT + 70));
    EXPECT_FALSE(Action("redo")->isEnabled());
}

// Going back to solving by undo or redo shows the solving time it had when it was left.
TEST_F(UndoTest, UndoAndRedoOfAModeChangeGiveBackTheSolvingTime) {
    // Each mode change has to keep the elapsed time of the solving it leaves. There are two
    // solvings here, one left at 140 s and one at 5 s, with designing between them.
    StartProgram();
    ShowProgram();
    Read(sample_);
    clock += 140 * 1000;
    ASSERT_EQ(startTime().ElapsedText(), "0:02:20");
    Key(Qt::Key_F4);                 // "Zmeň túto"
    clock += 60 * 1000;              // designing takes no solving time
    Action("enddesign")->trigger();  // "Koniec zmien": a fresh start
    clock += 5 * 1000;
    ASSERT_EQ(startTime().ElapsedText(), "0:00:05");
    Key(Qt::Key_Z, Qt::ControlModifier);  // back to design
    clock += 30 * 1000;
    Key(Qt::Key_Z, Qt::ControlModifier);  // back to solving
    EXPECT_TRUE(shellSolving());
    // Time counted on from "Koniec zmien" would give 5 + 30 seconds, 0:00:35; the first solving
    // must instead go on from its own 140 s.
    EXPECT_EQ(startTime().ElapsedText(), "0:02:20");
    clock += 10 * 1000;
    Key(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);  // design again
    Key(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);  // the solving after it
    EXPECT_TRUE(shellSolving());
    // The 10 s just added belong to the first solving, so the second still shows the 5 s it had
    // when undo left it.
    EXPECT_EQ(startTime().ElapsedText(), "0:00:05");
}

// The history is empty, so the shortcuts find nothing to do, and a Z or Y that slipped through as
// a letter would replace the K under the cursor.
TEST_F(UndoTest, TheShortcutsNeverTypeAndCursorMovesAreNoSteps) {
    StartProgram();
    ShowProgram();
    Read(sample_);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    ClickCell(2, 2);
    EXPECT_EQ(LetterAt(1, 1), 'K');
    // An unfilled cell is a space in memory, though the file shows it as an underscore.
    EXPECT_EQ(LetterAt(2, 2), ' ');
    EXPECT_EQ(form->Doc().History()->count(), 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy – sample.tpy"));
}

TEST_F(UndoTest, SavingMarksTheCleanStateAndReadingClearsTheHistory) {
    StartProgram();
    ShowProgram();
    Read(sample_);
    Key(Qt::Key_Z);
    EXPECT_TRUE(form->Doc().IsModified());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy – sample.tpy*"));
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(form->Doc().IsModified());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy – sample.tpy"));
    // Being modified depends on the distance from the saved step and not on whether steps remain:
    // with the save after step 1, going back to step 0 differs from the file.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(form->Doc().IsModified()) << "undone past the save";
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(form->Doc().IsModified()) << "redone back to it";

    Read(sample_);
    EXPECT_EQ(form->Doc().History()->count(), 0);
    EXPECT_FALSE(Action("undo")->isEnabled());
    Key(Qt::Key_Q);
    // The Q is unsaved, so closing asks first; with no answer queued the fixture replies DISCARD
    // and the close goes through.
    Key(Qt::Key_F9);
    EXPECT_EQ(openCrossword(), nullptr);
    EXPECT_EQ(form->Doc().History()->count(), 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy"));
}

// splitmix64: the same seed gives the same edits with every compiler and library.
std::uint64_t NextRandom(std::uint64_t& state) {
    // The additions and multiplications are meant to overflow, which for unsigned numbers is
    // defined as wrapping around at 64 bits.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

TEST_F(UndoTest, TwoThousandRandomEditsUndoneAndRedoneWhole) {
    StartProgram();
    ShowProgram();
    const QString grid = WriteCrossword(
        QStringLiteral("random.tpy"), {"5 6", "*|*|**", "-KOS*A", "*ÁNO-L", "-SUD*E", "*AB  *", "",
                                       "*|*|**", "-K___*", "*__O-L", "-____*", "*_____"});
    Read(grid);
    // Taken from a save by the program and not from the text above, so that both sides of the
    // later comparison are written by the same code.
    const std::string original = Saved();
    std::uint64_t state = 20261216;
    // Gives 0 to n - 1, so n must be above zero.
    const auto below = [&state](int n) { return static_cast<int>(NextRandom(state) % n); };
    const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Delete, Qt::NoModifier},    {Qt::Key_Delete, Qt::ShiftModifier},
        {Qt::Key_Insert, Qt::ShiftModifier}, {Qt::Key_L, Qt::ControlModifier},
        {Qt::Key_T, Qt::ControlModifier},    {Qt::Key_F4, Qt::NoModifier},
    };
    // Reading, creating and closing are left out, since they would clear the history that the test
    // has to walk back through.
    const std::vector<QAction*> rare = {
        Action("eraseall"),  Action("solve"),        Action("legendaAll"), Action("crossAll"),
        Action("eraseall2"), Action("doplnlegendu"), Action("enddesign"),  Action("edit")};
    SetMessageBoxHook([](const QString&) {});  // the refusals of "Tajnička" and the like
    for (int edit = 0; edit < 2000; ++edit) {
        const int roll = below(100);
        // Out of 100 rolls on average 50 type a letter, 35 press one of the keys, 7 double-click,
        // 5 trigger a rare command and 3 ask for new dimensions.
        if (roll < 50) {
            Key(static_cast<Qt::Key>(Qt::Key_A + below(26)));
        } else if (roll < 85) {
            const auto& [key, modifiers] = keys[static_cast<size_t>(below(int(keys.size())))];
            Key(key, modifiers);
        } else if (roll < 92) {
            // Runs from 1 to the pixel size less 1, taken from the grid as it is now, because
            // resizes change it during the run.
            const QPoint at(1 + below(openCrossword()->PixelWidth() - 1),
                            1 + below(openCrossword()->PixelHeight() - 1));
            QTest::mouseDClick(Picture(), below(2) ? Qt::LeftButton : Qt::RightButton,
                               Qt::NoModifier, at);
        } else if (roll < 97) {
            rare[static_cast<size_t>(below(int(rare.size())))]->trigger();
        } else {
            // Both sides are 1 to 9, so the grid never gets an empty dimension.
            dimensions.answer = std::make_pair(1 + below(9), 1 + below(9));
            Key(Qt::Key_R, Qt::ControlModifier);
        }
    }
    const int steps = form->Doc().History()->count();
    // Guards against a run in which nearly all edits were refused, which would prove little.
    ASSERT_GT(steps, 500);
    // QUndoStack drops its oldest steps once the limit is passed, and the original could then no
    // longer be reached.
    ASSERT_LT(steps, form->Doc().History()->undoLimit()) << "nothing may have been dropped";
    const std::string end = Saved();

    while (form->Doc().History()->canUndo()) Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Saved(), original);
    // A crossword is read in solving mode, so undoing everything has to end there whatever mode
    // the run ended in.
    EXPECT_TRUE(shellSolving());
    while (form->Doc().History()->canRedo()) Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Saved(), end);
}

}  // namespace
