// "Slová pre legendu" (F5) while solving: the dictionary window on the marked word's legend.
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QUndoStack>
#include <cstring>

#include "app/dialogs/slovnik.h"
#include "io/qtext.h"
#include "model/messages.h"
#include "shell_fixture.h"

namespace {

class LegendWordsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        if (HasFatalFailure()) return;
        QDir(Path(QString())).mkpath(QStringLiteral("aplikacia/dictionary"));
        QFile list(Path(QStringLiteral("aplikacia/dictionary/slovak")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(Utf8ToCp1250("áno\r\nono\r\nnie\r\nano\r\nen\r\nso\r\nos\r\nsa\r\n").c_str());
        list.close();
        // The model's refusals reach the message boxes as in the program.
        StartProgram();
        form->Doc().SetMessageSink(
            [this](const std::string& text) { ShowMessageBox(form.get(), FromCp1250(text)); });
        ShowProgram();
        window_ = std::make_unique<TForm3>();
        form->SetDictionaryWindow(window_.get());
        window_->onSelectWord = [this](const std::string& word) {
            form->Guarded([this, &word] { form->SlovnikSelectWord(word); });
        };
    }

    void TearDown() override {
        window_.reset();
        ShellTest::TearDown();
    }

    // Puts the cursor on a cell with the direction given, word marking on.
    void Mark(int row, int col, std::uint8_t direction) {
        openCrossword()->MoveCursor(&openCrossword()->At(row, col));
        if (openCrossword()->direction != direction) openCrossword()->ToggleDirection();
    }

    // The dictionary window takes the keyboard when it opens; the keys go to the main window.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        Picture()->setFocus();
        Key(key, modifiers);
    }

    QStringList Items() const {
        QStringList items;
        for (int row = 0; row < window_->ListBox1->count(); ++row) {
            items << window_->ListBox1->item(row)->text();
        }
        return items;
    }

    std::unique_ptr<TForm3> window_;
};

TEST_F(LegendWordsTest, F5OpensTheDictionaryOnTheLegendTheLengthAndTheEnteredLetters) {
    // Solution ÁNO in row 2 with O entered; N and O down the third column, none entered.
    Read(SampleCrossword());
    struct Case {
        const char* name;
        int row;
        int col;
        std::uint8_t direction;
        const char* legend;
        const char* known;
        QStringList items;
    } const cases[] = {
        {"across, an entered letter",
         2,
         2,
         DIRECTION_ACROSS,
         "N",
         "**o",
         {QString::fromUtf8("áno"), QStringLiteral("ono"), QStringLiteral("ano")}},
        {"down, nothing entered", 2, 2, DIRECTION_DOWN, "N", "**", {QStringLiteral("en")}},
        {"down, the last column", 1, 3, DIRECTION_DOWN, "S", "*o", {QStringLiteral("so")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window_->hide();
        Mark(c.row, c.col, c.direction);
        Press(Qt::Key_F5);
        EXPECT_TRUE(window_->isVisible());
        EXPECT_TRUE(window_->byLegend->isChecked());
        EXPECT_EQ(window_->legendEdit->text(), QString::fromUtf8(c.legend));
        EXPECT_EQ(window_->Edit1->text(), QString::fromUtf8(c.known));
        EXPECT_EQ(window_->lengthSpin->value(), static_cast<int>(std::strlen(c.known)));
        EXPECT_EQ(Items(), c.items);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    // The entries never change by looking up.
    EXPECT_EQ(LetterAt(2, 1), ' ');
    EXPECT_EQ(LetterAt(2, 3), 'O');
}

TEST_F(LegendWordsTest, AWordWithoutALegendOrWithoutMarkingIsSaid) {
    // The secret word of row 1 shows "* * *"; the word down the first letter column of
    // this grid starts at the edge, with no legend cell before it.
    Read(SampleCrossword());
    Mark(1, 2, DIRECTION_ACROSS);
    Press(Qt::Key_F5);
    Read(WriteCrossword(QStringLiteral("edge.tpy"), {"2 3", "*ON", "AJ*", "", "*__", "__*"}));
    Mark(1, 0, DIRECTION_ACROSS);
    Press(Qt::Key_F5);
    openCrossword()->ToggleWordMarking();
    Mark(0, 1, DIRECTION_ACROSS);
    Press(Qt::Key_F5);
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Slovo tajničky nemá legendu."),
                                     QStringLiteral("Chýba políčko s legendou."),
                                     QStringLiteral("Nie je vyznačené žiadne slovo.")}));
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(LegendWordsTest, AChosenWordIsEnteredAsOneStepAndTheSolutionStays) {
    Read(SampleCrossword());
    Mark(2, 1, DIRECTION_ACROSS);
    Press(Qt::Key_F5);
    ASSERT_EQ(Items().size(), 3);
    const int steps = form->Doc().History()->count();
    window_->ListBox1->setCurrentRow(2);  // ano
    window_->chooseClick();
    EXPECT_EQ(LetterAt(2, 1), 'A');
    EXPECT_EQ(LetterAt(2, 2), 'N');
    EXPECT_EQ(LetterAt(2, 3), 'O');
    EXPECT_EQ(SolutionAt(2, 1), Utf8ToCp1250("Á")[0]);
    EXPECT_TRUE(shellSolving());
    EXPECT_EQ(form->Doc().History()->count(), steps + 1);
    EXPECT_EQ(Action("undo")->text(), QString::fromUtf8("Späť: slovo zo slovníka"));
    // Nothing tells whether the guess is right unless the differences are asked for.
    EXPECT_FALSE(openCrossword()->At(2, 1).wrong);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LetterAt(2, 1), ' ');
    EXPECT_EQ(LetterAt(2, 2), ' ');
    EXPECT_EQ(LetterAt(2, 3), 'O');

    // Once the cursor has left the word, a word chosen is refused, as in design.
    Mark(1, 3, DIRECTION_DOWN);
    window_->chooseClick();
    EXPECT_EQ(LetterAt(1, 3), ' ');
    EXPECT_EQ(messages, QStringList{QString::fromUtf8("Nie je označené žiadne slovo.")});
}

TEST_F(LegendWordsTest, F5BelongsToTheSolvingAidsOnly) {
    Read(SampleCrossword());
    EXPECT_EQ(Action("legendwords")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(Action("legendwords")->text(), QString::fromUtf8("Slová pre legendu"));
    EXPECT_EQ(Action("legendwords")->parent(), form->AidsMenu().Menu());
    // In design the menu is disabled and F5 does nothing, neither does it reach the grid.
    Press(Qt::Key_F4);
    Mark(2, 1, DIRECTION_ACROSS);
    Press(Qt::Key_F5);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(openCrossword()->currentCell, &openCrossword()->At(2, 1));
    EXPECT_TRUE(messages.isEmpty());
}

}  // namespace
