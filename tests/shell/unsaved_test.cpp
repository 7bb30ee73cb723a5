// The question before unsaved work is discarded: each way of discarding, each answer.
#include <QUndoStack>
#include <functional>

#include "shell_fixture.h"

namespace {

// Runs every way of leaving an open crossword against each answer to the save question, then
// checks the file on disk, the open crossword and the window. The fixture writes two crosswords
// and keeps the first one's bytes. The main test takes each way from a table, prepares a fresh
// program and queued answers, triggers it and compares the outcome. A second test shows that an
// edit undone again counts as no change.
const QString QUESTION = QStringLiteral("Krížovka bola zmenená. Uložiť zmeny?");

class UnsavedTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the files would be written into a half-prepared fixture.
        if (HasFatalFailure()) return;
        sample_ = SampleCrossword();
        // One row of two letters, a blank line, then the same row with nothing entered yet.
        other_ = WriteCrossword(QStringLiteral("other.tpy"), {"1 2", "AB", "", "__"});
        original_ = ReadBytes(sample_);
    }

    QString sample_;
    QString other_;
    std::string original_;
};

// A row of the table. Besides the two cases named at its last field, that field can be "closed",
// when the window itself must go.
struct Discard {
    const char* name;
    std::function<void(UnsavedTest&, TForm1&, std::deque<std::optional<QString>>&)> run;
    // What is open once the crossword was discarded: nothing, or the named file.
    const char* then;
};

TEST_F(UnsavedTest, EveryWayOfDiscardingAsksFirstAndDoesWhatTheAnswerSays) {
    const std::vector<Discard> ways = {
        {"Zavri",
         [](auto&, TForm1& f, auto&) {
             f.findChild<QAction*>(QStringLiteral("close1"))->trigger();
         },
         ""},
        {"Čítaj",
         [this](auto&, TForm1& f, auto& answers) {
             // Queued before the trigger, because the action's handler runs inside trigger() and
             // needs the file name by then.
             answers.push_back(other_);
             f.findChild<QAction*>(QStringLiteral("read"))->trigger();
         },
         "other.tpy"},
        {"Vytvor novú",
         [this](auto&, TForm1& f, auto& answers) {
             answers.push_back(Crosswords() + QStringLiteral("/nova"));
             f.findChild<QAction*>(QStringLiteral("create"))->trigger();
         },
         "nova.tpy"},
        {"Koniec",
         [](auto&, TForm1& f, auto&) { f.findChild<QAction*>(QStringLiteral("exit1"))->trigger(); },
         "closed"},
        {"the close button", [](auto&, TForm1& f, auto&) { f.close(); }, "closed"},
    };
    for (const Discard& way : ways) {
        for (const bool modified : {true, false}) {
            for (const int answer : {int(SAVE), int(DISCARD), int(CANCEL)}) {
                // An unmodified crossword runs once per way, so five ways give 5 x (3 + 1) = 20
                // passes.
                if (!modified && answer != SAVE) continue;  // no question to answer
                SCOPED_TRACE(std::string(way.name) +
                             (modified ? " modified, answer " : " unmodified") +
                             (modified ? std::to_string(answer) : std::string()));
                // An earlier pass may have saved the Z into the sample or created nova.tpy, so
                // both are put back first.
                WriteBytes(QStringLiteral("sample.tpy"), original_);
                QFile::remove(Crosswords() + QStringLiteral("/nova.tpy"));
                StartProgram();
                ShowProgram();
                Read(sample_);
                if (modified) Key(Qt::Key_Z);
                // Only compared by address afterwards, and only when Cancel kept the crossword;
                // after a discard it may point to nothing.
                const krizovka* open = openCrossword();
                questions.clear();
                questionAnswers = {answer};

                way.run(*this, *form, answers);
                if (!modified) {
                    EXPECT_TRUE(questions.isEmpty());
                } else {
                    EXPECT_EQ(questions, QStringList{QUESTION});
                }
                const bool kept = modified && answer == CANCEL;
                // Checked both ways: Save must change the bytes, while Discard, Cancel and an
                // unmodified crossword must leave them alone.
                EXPECT_EQ(ReadBytes(sample_) != original_, modified && answer == SAVE)
                    << "saved exactly when Uložiť was pressed";
                // Tested before the way's own outcome, since Cancel must leave everything as it
                // was whichever way was tried.
                if (kept) {
                    EXPECT_EQ(openCrossword(), open);
                    EXPECT_EQ(LetterAt(1, 1), 'Z');
                    EXPECT_TRUE(form->Doc().IsModified());
                    EXPECT_TRUE(form->isVisible());
                    EXPECT_EQ(form->Doc().Path(), sample_);
                    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy – sample.tpy*"));
                } else if (std::string(way.then) == "closed") {
                    EXPECT_FALSE(form->isVisible());
                } else if (std::string(way.then).empty()) {
                    EXPECT_EQ(openCrossword(), nullptr);
                } else {
                    ASSERT_NE(openCrossword(), nullptr);
                    EXPECT_EQ(QFileInfo(form->Doc().Path()).fileName(),
                              QString::fromUtf8(way.then));
                    EXPECT_FALSE(form->Doc().IsModified());
                }
                EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
                form.reset();
            }
        }
    }
}

TEST_F(UnsavedTest, UndoingBackToTheSavedStateAsksNothing) {
    StartProgram();
    ShowProgram();
    Read(sample_);
    Key(Qt::Key_Z);
    // The same key with Ctrl is undo, taking back the letter just typed.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(form->Doc().IsModified());
    Action("close1")->trigger();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(openCrossword(), nullptr);
}

}  // namespace
