// "Vytvor zbierku...": the dialog's choices make the same collection as the command line, and
// "Zrušiť" stops it with the finished puzzles kept.
#include "app/dialogs/collection_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>

#include "shell_fixture.h"

namespace {

// Runs the modal collection dialog and checks the message and the files it leaves behind.
// RunCollectionDialog() returns only when the run is over, so a test first queues what is to
// happen: AnswerDialog() fills in the choices and presses OK, and WhenProgress() watches the
// progress window. Both act from timers that fire while the dialog's event loops run.
class CollectionDialogTest : public ShellTest {
protected:
    void SetUp() override {
        // The real word list, beside the test's own program folder.
        const QString lists =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../aplikacia/dictionary");
        ShellTest::SetUp();
        // The first argument is what the link points to, the second is where the link is made.
        ASSERT_TRUE(QFile::link(lists, Path(QStringLiteral("aplikacia/dictionary"))));
    }

    // Answers the dialog once it shows: the choices, then "Vytvoriť".
    void AnswerDialog(int count, const QString& folder) {
        // Count and folder are captured by value, since the lambda runs only after this method has
        // returned, once the event loop turns.
        QTimer::singleShot(0, [count, folder] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QSpinBox*>(QStringLiteral("count"))->setValue(count);
            dialog->findChild<QSpinBox*>(QStringLiteral("rows"))->setValue(7);
            dialog->findChild<QSpinBox*>(QStringLiteral("cols"))->setValue(7);
            dialog->findChild<QLineEdit*>(QStringLiteral("folder"))->setText(folder);
            dialog->findChild<QLineEdit*>(QStringLiteral("seed"))->setText(QStringLiteral("34"));
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    }

    // Looks at the progress until done says so, then runs then.
    void WhenProgress(const std::function<bool(QProgressDialog&)>& done,
                      const std::function<void(QProgressDialog&)>& then) {
        auto* timer = new QTimer;
        // The two functions are copied into the lambda, because the caller's temporaries are gone
        // when the timer fires.
        QObject::connect(timer, &QTimer::timeout, timer, [timer, done, then] {
            QProgressDialog* progress = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* found = qobject_cast<QProgressDialog*>(widget)) progress = found;
            }
            // Not shown yet or not far enough: the next tick, 10 ms later, looks again.
            if (progress == nullptr || !done(*progress)) return;
            then(*progress);
            // Deletion is put off because the timer is still in the middle of its own timeout
            // signal.
            timer->deleteLater();
        });
        timer->start(10);
    }
};

TEST_F(CollectionDialogTest, MakesTheCollectionAndTellsWhereItIs) {
    const QString folder = Path(QStringLiteral("zbierka"));
    AnswerDialog(3, folder);
    RunCollectionDialog(nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Zbierka 3 tichopisov")))
        << messages[0].toStdString();
    for (const char* name : {"01.tpy", "03.tpy", "zbierka.pdf", "zbierka.html", "zbierka.words"}) {
        EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + QLatin1String(name))) << name;
    }
}

TEST_F(CollectionDialogTest, CancelKeepsTheFinishedPuzzles) {
    const QString folder = Path(QStringLiteral("zbierka"));
    // So many puzzles that the run is still going when two are done and the button is pressed.
    AnswerDialog(999, folder);
    WhenProgress([](QProgressDialog& p) { return p.value() >= 2; },
                 [](QProgressDialog& p) { p.findChild<QPushButton*>()->click(); });
    RunCollectionDialog(nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Zbierka prerušená")))
        << messages[0].toStdString();
    // The number is padded to two digits even with 999 puzzles asked for.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/02.tpy")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/zbierka.pdf")));
}

}  // namespace
