// Keys and mouse on the real window: shortcuts first, everything else to the crossword.
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QSet>
#include <functional>

#include "shell_fixture.h"

namespace {
TEST_F(ShellTest, DeleteErasesOnlyWhileSolvingAndShiftDeleteOnlyInDesign) {
    StartProgram();
    ShowProgram();
    Read(SampleCrossword());
    ASSERT_EQ(LetterAt(1, 1), 'K');
    Key(Qt::Key_Delete, Qt::ShiftModifier);  // its item lies in the disabled menu "Návrh"
    EXPECT_EQ(LetterAt(1, 1), 'K');
    Key(Qt::Key_Delete);
    EXPECT_EQ(LetterAt(1, 1), ' ');

    form->Guarded([this] { form->Edits().editClick(); });
    openCrossword()->MoveCursor(&openCrossword()->At(1, 1));
    ASSERT_EQ(LetterAt(1, 1), 'K');
    Key(Qt::Key_Delete);  // "Zmaž písmeno" is in the disabled menu now
    EXPECT_EQ(LetterAt(1, 1), 'K');
    EXPECT_EQ(SolutionAt(1, 1), 'K');
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(LetterAt(1, 1), ' ');
    EXPECT_EQ(SolutionAt(1, 1), ' ');
}

TEST_F(ShellTest, ShortcutsOfDisabledItemsNeverReachTheCrossword) {
    StartProgram();
    ShowProgram();
    Read(SampleCrossword());
    openCrossword()->PutLetter(' ');
    openCrossword()->MoveCursor(&openCrossword()->At(1, 1));
    // Ctrl+L, Ctrl+R, Ctrl+T belong to "Návrh"; F7 and F8 to disabled items of "Editovanie".
    for (const auto& [key, modifiers] :
         std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_L, Qt::ControlModifier},
                                                                {Qt::Key_R, Qt::ControlModifier},
                                                                {Qt::Key_T, Qt::ControlModifier},
                                                                {Qt::Key_F7, Qt::NoModifier},
                                                                {Qt::Key_F8, Qt::NoModifier}}) {
        Key(key, modifiers);
        EXPECT_EQ(LetterAt(1, 1), ' ') << key;
        EXPECT_EQ(openCrossword()->currentCell, &openCrossword()->At(1, 1)) << key;
    }
    EXPECT_EQ(dimensions.shown, 0);
    EXPECT_TRUE(shellSolving());
}

TEST_F(ShellTest, EnabledShortcutsRunTheirCommands) {
    StartProgram();
    ShowProgram();
    Read(SampleCrossword());
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(Action("dodiff")->isChecked());
    EXPECT_TRUE(openCrossword()->differencesShown);
    Key(Qt::Key_F4);
    EXPECT_FALSE(shellSolving());
    Key(Qt::Key_F9);
    EXPECT_EQ(openCrossword(), nullptr);
}

TEST_F(ShellTest, KeysThatAreNoShortcutTypeLikeThePlainKey) {
    StartProgram();
    ShowProgram();
    Read(SampleCrossword());
    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(LetterAt(1, 1), 'B');
    EXPECT_EQ(openCrossword()->currentCell, &openCrossword()->At(1, 2));
    Key(Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(LetterAt(1, 2), 'C');
    Key(Qt::Key_Left);
    EXPECT_EQ(openCrossword()->currentCell, &openCrossword()->At(1, 2));  // typing moved it on
    Key(Qt::Key_Left);
    EXPECT_EQ(openCrossword()->currentCell, &openCrossword()->At(1, 1));
    Key(Qt::Key_F11);  // no item has it; the crossword ignores it
    EXPECT_EQ(openCrossword()->currentCell, &openCrossword()->At(1, 1));
    // With no control holding the focus the window itself gets the key, and passes it on.
    Picture()->clearFocus();
    QTest::keyClick(form.get(), Qt::Key_Right);
    EXPECT_EQ(openCrossword()->currentCell, &openCrossword()->At(1, 2));
}

// Keys go to the control of the window that holds the keyboard, as from a real one.
void TypeWhereTheKeyboardIs(QWidget* window, Qt::Key key,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = window->focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
}

TEST_F(ShellTest, AfterAMenuIsClosedWithEscLettersTypeIntoTheGrid) {
    StartProgram();
    ShowProgram();
    Read(SampleCrossword());
    QMenuBar* bar = form->menuBar();
    openCrossword()->KeyDown(13);  // word marking off: every letter lands on (1,1)
    for (const Qt::Key letter : {Qt::Key_K, Qt::Key_L, Qt::Key_P, Qt::Key_N}) {
        SCOPED_TRACE(letter);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->actionGeometry(form->FileMenu().Menu()->menuAction()).center());
        ASSERT_TRUE(form->FileMenu().Menu()->isVisible());
        QTest::keyClick(form->FileMenu().Menu(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        ASSERT_FALSE(form->FileMenu().Menu()->isVisible());
        EXPECT_EQ(form->focusWidget(), Picture());
        TypeWhereTheKeyboardIs(form.get(), letter);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(LetterAt(1, 1), static_cast<char>('A' + (letter - Qt::Key_A)));
    }
    // Alt with the access letter still opens its menu.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TypeWhereTheKeyboardIs(form.get(), Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(form->SolvingMenu().Menu()->isVisible());
    QTest::keyClick(form->SolvingMenu().Menu(), Qt::Key_Escape);
    QCoreApplication::processEvents();

    // With the menu bar holding the keyboard, a crossword shown takes it back.
    bar->setFocus();
    Read(SampleCrossword());
    EXPECT_EQ(form->focusWidget(), Picture());
}

TEST_F(ShellTest, CtrlSSavesAndOtherCtrlLettersType) {
    StartProgram();
    ShowProgram();
    const QString sample = SampleCrossword();
    Read(sample);
    openCrossword()->KeyDown(13);  // word marking off
    Key(Qt::Key_X);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(LetterAt(1, 1), 'X');
    EXPECT_EQ(ReadBytes(sample).substr(31, 6), "-X__\r\n") << "saved with the entry";
    Key(Qt::Key_F2);  // F2 saves still
    EXPECT_TRUE(questions.isEmpty());
    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(LetterAt(1, 1), 'B');
    EXPECT_TRUE(messages.isEmpty());
}

// "Zmeň rozmery" on a new crossword, framed by legends: the frame grows with the grid, and the
// cursor stays on its letter cell, where it is seen.
TEST_F(ShellTest, ResizingANewCrosswordKeepsItsFrameAndTheCursor) {
    StartProgram();
    ShowProgram();
    Create(Crosswords() + QStringLiteral("/nova.tpy"));
    ASSERT_NE(openCrossword(), nullptr);
    Key(Qt::Key_Right);
    const policko* cursor = openCrossword()->currentCell;
    ASSERT_TRUE(cursor->IsLetter());
    dimensions.answer = std::make_pair(12, 11);
    Action("size")->trigger();
    ASSERT_EQ(openCrossword()->cols, 12);
    for (const auto& [row, col, legend] : {std::tuple{0, 10, true},
                                           {0, 11, true},
                                           {10, 0, true},
                                           {10, 1, false},
                                           {1, 11, false},
                                           {10, 11, false}}) {
        EXPECT_EQ(openCrossword()->At(row, col).IsLegend(), legend) << row << ',' << col;
    }
    EXPECT_EQ(openCrossword()->currentCell, cursor);
    EXPECT_TRUE(cursor->cursor);
    Key(Qt::Key_X);
    EXPECT_EQ(cursor->letter, 'X');
}

// However the cursor reaches a legend cell in design mode, a letter typed or erased there
// leaves the grid as it was, and the file written afterwards too.
TEST_F(ShellTest, TypingOnALegendCellInDesignChangesNothing) {
    StartProgram();
    ShowProgram();
    const QString path = Crosswords() + QStringLiteral("/nova.tpy");
    struct Case {
        const char* name;
        std::function<void()> reach;
    } const cases[] = {
        {"Zmeň rozmery to the corner alone",
         [this] {
             dimensions.answer = std::make_pair(1, 1);
             Action("size")->trigger();
         }},
        {"a double click",
         [this] { QTest::mouseDClick(Picture(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 48)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string written[2];
        for (const bool typing : {false, true}) {
            Create(path);
            ASSERT_NE(openCrossword(), nullptr);
            c.reach();
            ASSERT_TRUE(openCrossword()->currentCell->IsLegend());
            if (typing) {
                Key(Qt::Key_X);
                Key(Qt::Key_Delete, Qt::ShiftModifier);
                Key(Qt::Key_Y);
            }
            Action("enddesign")->trigger();
            Action("save")->trigger();
            written[typing] = ReadBytes(path);
        }
        EXPECT_EQ(written[true], written[false]);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(ShellTest, AnAccentedKeyTypesItsUpperCaseLetter) {
    StartProgram();
    ShowProgram();
    Read(SampleCrossword());
    // Qt names keys beyond Latin-1 by their upper-case code point, here Č.
    QTest::sendKeyEvent(QTest::Click, Picture(), static_cast<Qt::Key>(0x010C),
                        QString::fromUtf8("č"), Qt::NoModifier);
    EXPECT_EQ(LetterAt(1, 1), Utf8ToCp1250("Č")[0]);
    QTest::sendKeyEvent(QTest::Click, Picture(), Qt::Key_Ocircumflex, QString::fromUtf8("Ô"),
                        Qt::ShiftModifier);
    EXPECT_EQ(LetterAt(1, 2), Utf8ToCp1250("Ô")[0]);
}

// Alt with a letter is an access key: every menu has one, no two share it, and one that
// opens no menu types nothing.
TEST_F(ShellTest, AltWithALetterNeverTypes) {
    StartProgram();
    ShowProgram();
    Read(SampleCrossword());
    QSet<QChar> letters;
    for (const QAction* top : form->menuBar()->actions()) {
        const QString caption = top->text();
        const qsizetype amp = caption.indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << caption.toStdString();
        const QChar letter = caption.at(amp + 1).toUpper();
        EXPECT_FALSE(letters.contains(letter)) << caption.toStdString();
        letters.insert(letter);
    }
    for (const Qt::Key key : {Qt::Key_Q, Qt::Key_E, Qt::Key_Z, Qt::Key_C}) {
        SCOPED_TRACE(key);
        Picture()->setFocus();
        Key(key, Qt::AltModifier);
        Key(key, Qt::AltModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
    }
    QTest::sendKeyEvent(QTest::Click, Picture(), static_cast<Qt::Key>(0x010C),
                        QString::fromUtf8("č"), Qt::AltModifier);
    EXPECT_EQ(LetterAt(1, 1), 'K');
    EXPECT_EQ(LetterAt(1, 2), ' ');
    EXPECT_FALSE(form->Doc().IsModified());
}

// Dead keys: the input method hands the grid the composed letter, which goes in as one step.
TEST_F(ShellTest, ComposedLettersTypeLikeTheirKeys) {
    StartProgram();
    ShowProgram();
    Read(SampleCrossword());
    EXPECT_TRUE(Picture()->testAttribute(Qt::WA_InputMethodEnabled));
    const QWidget* grid = Picture();  // the query is public on a widget
    EXPECT_TRUE(grid->inputMethodQuery(Qt::ImEnabled).toBool());
    QInputMethodEvent composing(QStringLiteral("´"), {});
    QCoreApplication::sendEvent(Picture(), &composing);
    EXPECT_EQ(LetterAt(1, 1), 'K') << "a bare accent types nothing";
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("óď"));
    QCoreApplication::sendEvent(Picture(), &composed);
    EXPECT_EQ(LetterAt(1, 1), Utf8ToCp1250("Ó")[0]);
    EXPECT_EQ(LetterAt(1, 2), Utf8ToCp1250("Ď")[0]);
    form->Edits().undoClick();
    EXPECT_EQ(LetterAt(1, 2), ' ') << "one step a letter";
    EXPECT_EQ(LetterAt(1, 1), Utf8ToCp1250("Ó")[0]);
}

TEST_F(ShellTest, MouseReachesTheCrosswordWithItsShiftState) {
    StartProgram();
    ShowProgram();
    Read(SampleCrossword());
    const auto centre = [](int row, int col) { return QPoint(col * 40 + 20, row * 32 + 16); };

    QTest::mouseClick(Picture(), Qt::LeftButton, Qt::NoModifier, centre(2, 2));
    EXPECT_EQ(openCrossword()->currentCell, &openCrossword()->At(2, 2));

    // Dragging with the left button carries the cursor; with the right it does nothing.
    QTest::mousePress(Picture(), Qt::LeftButton, Qt::NoModifier, centre(2, 2));
    QMouseEvent drag(QEvent::MouseMove, centre(2, 3), Picture()->mapToGlobal(centre(2, 3)),
                     Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(Picture(), &drag);
    EXPECT_EQ(openCrossword()->currentCell, &openCrossword()->At(2, 3));
    QTest::mouseRelease(Picture(), Qt::LeftButton, Qt::NoModifier, centre(2, 3));
    QMouseEvent rightDrag(QEvent::MouseMove, centre(1, 3), Picture()->mapToGlobal(centre(1, 3)),
                          Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(Picture(), &rightDrag);
    EXPECT_EQ(openCrossword()->currentCell, &openCrossword()->At(2, 3));

    // In design mode a double click switches the cell between legend and letter.
    form->Guarded([this] { form->Edits().editClick(); });
    ASSERT_TRUE(openCrossword()->At(2, 2).IsLetter());
    QTest::mouseDClick(Picture(), Qt::LeftButton, Qt::NoModifier, centre(2, 2));
    EXPECT_TRUE(openCrossword()->At(2, 2).IsLegend());
    EXPECT_EQ(openCrossword()->currentCell, &openCrossword()->At(2, 2));
}

TEST_F(ShellTest, AWordFromTheDictionaryIsWrittenIntoTheSolutionOnlyInDesign) {
    StartProgram();
    Read(SampleCrossword());
    openCrossword()->MoveCursor(&openCrossword()->At(2, 1));
    // While solving, nothing was looked up for this word: the word does not fit it.
    form->SlovnikSelectWord("abc");
    EXPECT_EQ(LetterAt(2, 1), ' ');
    EXPECT_EQ(SolutionAt(2, 1), Utf8ToCp1250("Á")[0]);

    form->Guarded([this] { form->Edits().editClick(); });
    openCrossword()->MoveCursor(&openCrossword()->At(2, 1));
    ASSERT_EQ(openCrossword()->DictionaryPattern(), Utf8ToCp1250("áno"));
    form->SlovnikSelectWord("kos");
    EXPECT_EQ(SolutionAt(2, 1), 'K');
    EXPECT_EQ(SolutionAt(2, 2), 'O');
    EXPECT_EQ(SolutionAt(2, 3), 'S');
}

// Once a word is chosen the keyboard is the grid's again, the dictionary window still open.
TEST_F(ShellTest, AChosenWordGivesTheKeyboardBackToTheGrid) {
    StartProgram();
    ShowProgram();
    Read(SampleCrossword());
    form->Guarded([this] { form->Edits().editClick(); });
    QWidget dictionary;  // stands for the dictionary window, which held the keyboard
    dictionary.show();
    QApplication::setActiveWindow(&dictionary);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dictionary));
    openCrossword()->MoveCursor(&openCrossword()->At(2, 1));
    form->SlovnikSelectWord("kos");
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), Picture());
    EXPECT_TRUE(dictionary.isVisible());
}
}  // namespace
