// "Vyplň automaticky..." as a designer uses it: the dialog answered with its OK button, the
// search on its worker, the words in the saved grid, and one "Späť" taking the whole fill back.
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "shell_fixture.h"

namespace {

class AutofillTest : public ShellTest {
protected:
    void WriteList(const char* words) {
        QDir(Path(QString())).mkpath(QStringLiteral("aplikacia/dictionary"));
        QFile list(Path(QStringLiteral("aplikacia/dictionary/slovak")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(words);
    }

    QAction* Action(const char* name) const {
        auto* action = form->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // Presses OK in the first modal dialog with buttons that comes up, and counts it.
    void AcceptTheNextDialog() {
        auto* poll = new QTimer(form.get());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
            if (!buttons) return;
            poll->deleteLater();
            ++dialogsAccepted;
            // Three words in a 3×4 grid are all an easy puzzle can be: that is the grade asked.
            for (auto* box : dialog->findChildren<QComboBox*>()) {
                const int easy = box->findText(QStringLiteral("ľahká"));
                if (easy >= 0) box->setCurrentIndex(easy);
            }
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        poll->start(10);
    }

    std::string SaveAndRead(const QString& path) {
        Action("save")->trigger();
        return ReadBytes(path);
    }

    int dialogsAccepted = 0;
};

// Three words across and down, each the only one of its legend in the list: whatever the seed,
// the fill is this one.
TEST_F(AutofillTest, FillsTheDesignOnItsWorkerAndOneUndoTakesItBack) {
    WriteList("ako\r\nsen\r\nas\r\nke\r\non\r\n");
    StartProgram();
    ShowProgram();
    const QString path = WriteCrossword(
        QStringLiteral("navrh.tpy"), {"3 4", "****", "*   ", "*   ", "", "****", "*___", "*___"});
    Read(path);
    Key(Qt::Key_F4);
    const std::string before = SaveAndRead(path);

    AcceptTheNextDialog();
    Action("autofill")->trigger();
    EXPECT_EQ(dialogsAccepted, 1);
    // The fill's summary, as the command line prints it, and nothing else.
    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("3×4, 5 slov,")))
        << messages[0].toStdString();
    EXPECT_EQ(Action("undo")->text(), QStringLiteral("Späť: automatické vyplnenie"));
    const std::string filled = SaveAndRead(path);
    EXPECT_NE(filled.find("\r\n*AKO\r\n*SEN\r\n"), std::string::npos) << filled;

    Action("undo")->trigger();
    EXPECT_EQ(SaveAndRead(path), before);
    Action("redo")->trigger();
    EXPECT_EQ(SaveAndRead(path), filled);
}

}  // namespace
