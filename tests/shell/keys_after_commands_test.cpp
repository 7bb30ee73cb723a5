// Keys on the real window after a command: a closed menu, a cell's kind switched, the solution
// shown. Each leaves the next letter going where the user expects it.
#include <QMenuBar>
#include <QSet>
#include <functional>

#include "shell_fixture.h"

namespace {
// Keys go to the control of the window that holds the keyboard, as from a real one.
void TypeWhereTheKeyboardIs(QWidget* window, Qt::Key key,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = window->focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
}

QPoint Centre(int row, int col) { return {col * 40 + 20, row * 32 + 16}; }

// Each menu of the bar, opened with Alt and its access letter and closed with Esc, gives the
// keyboard back: the next letter goes into the grid, not to the menu it would open.
TEST_F(ShellTest, EveryMenuClosedWithEscGivesTheKeyboardBack) {
    StartProgram();
    ShowProgram();
    Read(SampleCrossword());
    // A menu added after the window was built is one of them too.
    form->menuBar()->addMenu(QStringLiteral("&Jeden neskôr"))->addAction(QStringLiteral("x"));
    QSet<QString> tried;
    for (const char* mode : {"solving", "design"}) {
        if (std::string(mode) == "design") Action("edit")->trigger();
        openCrossword()->MoveCursor(&openCrossword()->At(1, 1));
        // Word marking off: every letter lands on (1,1).
        if (openCrossword()->wordMarking) openCrossword()->KeyDown(13);
        for (QAction* top : form->menuBar()->actions()) {
            if (top->menu() == nullptr || !top->isEnabled() || tried.contains(top->text()))
                continue;
            const QString caption = top->text();
            SCOPED_TRACE(caption.toStdString() + " in " + mode);
            tried.insert(caption);
            const QChar access = caption.at(caption.indexOf(QLatin1Char('&')) + 1).toUpper();
            QApplication::setActiveWindow(form.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            TypeWhereTheKeyboardIs(form.get(), Qt::Key_B);
            ASSERT_EQ(LetterAt(1, 1), 'B');
            TypeWhereTheKeyboardIs(form.get(), Qt::Key(Qt::Key_A + (access.unicode() - 'A')),
                                   Qt::AltModifier);
            ASSERT_TRUE(top->menu()->isVisible());
            QTest::keyClick(top->menu(), Qt::Key_Escape);
            QCoreApplication::processEvents();
            TypeWhereTheKeyboardIs(form.get(), Qt::Key_K);
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(LetterAt(1, 1), 'K');
        }
    }
    EXPECT_EQ(tried.size(), form->menuBar()->actions().size()) << "every menu was tried";
    EXPECT_TRUE(questions.isEmpty());
}

// Switching a cell between legend and letter keeps word marking as it was, so the letters
// typed next still move on along the word.
TEST_F(ShellTest, SwitchingACellsKindKeepsTheLettersMovingOn) {
    struct Case {
        const char* name;
        std::function<void()> toggle;
    } const cases[] = {
        {"Ctrl+L", [this] { Key(Qt::Key_L, Qt::ControlModifier); }},
        {"a double click",
         [this] { QTest::mouseDClick(Picture(), Qt::LeftButton, Qt::NoModifier, Centre(2, 3)); }},
    };
    StartProgram();
    ShowProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read(SampleCrossword());
        Action("edit")->trigger();
        ASSERT_TRUE(openCrossword()->wordMarking);
        openCrossword()->MoveCursor(&openCrossword()->At(2, 3));
        c.toggle();
        ASSERT_TRUE(openCrossword()->At(2, 3).IsLegend());
        EXPECT_TRUE(openCrossword()->wordMarking);
        QTest::mouseClick(Picture(), Qt::LeftButton, Qt::NoModifier, Centre(1, 1));
        for (const Qt::Key letter : {Qt::Key_A, Qt::Key_B, Qt::Key_C}) Key(letter);
        EXPECT_EQ(SolutionAt(1, 1), 'A');
        EXPECT_EQ(SolutionAt(1, 2), 'B');
        EXPECT_EQ(SolutionAt(1, 3), 'C');
        // Back to a letter cell, the cell takes letters along its row again.
        c.toggle();
        EXPECT_TRUE(openCrossword()->wordMarking);
        Action("enddesign")->trigger();
        Action("close1")->trigger();
    }
}

// Shown the solution, the grid is not the solver's: the clock stops, and the check says so.
TEST_F(ShellTest, ShowingTheSolutionStopsTheClockAndTheCheckSaysIt) {
    StartProgram();
    ShowProgram();
    Read(SampleCrossword());
    clock += 65 * 1000;
    Key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(LetterAt(2, 3), 'O');
    EXPECT_FALSE(TitleTimer()->isActive());
    clock += 10 * 60 * 1000;
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(
                            "Tajnička je OK. Ostatné je OK. Riešenie bolo zobrazené príkazom "
                            "„Vyrieš“; stopky zastali na 0:01:05.")});

    // A crossword read again is the solver's own once more.
    messages.clear();
    Read(SampleCrossword());
    Key(Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral(" Čas: "))) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains(QStringLiteral("Vyrieš"))) << messages[0].toStdString();
}
}  // namespace
