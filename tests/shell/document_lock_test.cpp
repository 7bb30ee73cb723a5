// A crossword another running program has open: asked at the open, opened to read only on
// request, and opened without a word once that program has ended.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/recovery.h"
#include "app/recovery_store.h"
#include "io/document_guard.h"
#include "shell_fixture.h"

namespace {

const QString kHeld = QStringLiteral("Krížovku má otvorenú iný program Tichopisy. Otvoriť aj tak?");

// Another program with the crossword open: a process holding its lock until it is killed.
class OtherProgram {
public:
    OtherProgram(const QString& folder, const QString& document) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            DocumentLock lock(folder, document);
            const char taken = lock.Take() == DocumentLock::Outcome::Taken ? 'y' : 'n';
            if (::write(ready[1], &taken, 1) != 1) _exit(1);
            ::pause();
            _exit(0);
        }
        char taken = 0;
        holds_ = ::read(ready[0], &taken, 1) == 1 && taken == 'y';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~OtherProgram() { End(); }
    bool Holds() const { return holds_; }
    // Killed, as a program that crashed: its lock stays behind.
    void End() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool holds_ = false;
};

TEST_F(ShellTest, ACrosswordOpenElsewhereIsAskedAboutAndMayBeOpenedToReadOnly) {
    StartProgram();
    const QString sample = SampleCrossword();
    const std::string bytes = ReadBytes(sample);
    OtherProgram other(form->Safe().Writer().Folder(), sample);
    ASSERT_TRUE(other.Holds());

    // "Neotvárať": nothing opens.
    questionAnswers.push_back(2);
    Read(sample);
    EXPECT_EQ(questions, QStringList{kHeld});
    EXPECT_EQ(openCrossword(), nullptr);

    // "Len na čítanie": open, and "Ulož" asks for another name instead of writing the file.
    questions.clear();
    questionAnswers.push_back(1);
    Read(sample);
    EXPECT_EQ(questions, QStringList{kHeld});
    ASSERT_NE(openCrossword(), nullptr);
    form->Edits().UndoableEdit(QStringLiteral("x"), [this] { openCrossword()->PutLetter('X'); });
    const std::size_t chooserRequests = requests.size();
    answers.push_back(std::nullopt);
    form->Guarded([this] { form->Files().saveClick(); });
    ASSERT_EQ(requests.size(), chooserRequests + 1);
    EXPECT_TRUE(requests.back().save);
    EXPECT_EQ(ReadBytes(sample), bytes);

    // The other program ends without a word: its lock is stale, the next open asks nothing.
    form->Guarded([this] { form->Files().close1Click(); });
    other.End();
    questions.clear();
    Read(sample);
    ASSERT_NE(openCrossword(), nullptr);
    EXPECT_TRUE(questions.isEmpty()) << questions.join(QLatin1Char('|')).toStdString();
    // Opened here, it is this program's: opening it again asks nothing either.
    Read(sample);
    EXPECT_TRUE(questions.isEmpty()) << questions.join(QLatin1Char('|')).toStdString();
}

// The title says when the crossword is open only to read, and stops saying it once the work
// has a file of its own.
TEST_F(ShellTest, TheTitleSaysWhenTheCrosswordIsOpenOnlyToRead) {
    StartProgram();
    const QString sample = SampleCrossword();
    OtherProgram other(form->Safe().Writer().Folder(), sample);
    ASSERT_TRUE(other.Holds());
    questionAnswers.push_back(1);
    Read(sample);
    ASSERT_NE(openCrossword(), nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy – sample.tpy (len na čítanie)"));
    answers.push_back(Crosswords() + QStringLiteral("/moja.tpy"));
    form->Guarded([this] { form->Files().saveasClick(); });
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy – moja.tpy"));
}

// Work restored from a recovery copy is its crossword opened again: it takes the crossword's
// lock, and another program that has the crossword open is asked about first.
TEST_F(ShellTest, RestoredWorkTakesItsCrosswordsLock) {
    const QString sample = SampleCrossword();
    const auto leaveOrphan = [this, &sample] {
        RecoveryRecord record;
        record.originalPath = sample;
        OwnRecoveryCopy copy(form->Safe().Writer().Folder());
        ASSERT_FALSE(copy.Write(ReadBytes(sample), record));
    };
    StartProgram();
    leaveOrphan();
    form.reset();
    StartProgram();
    questionAnswers = {0};  // "Obnoviť"
    form->OfferRecovery();
    ASSERT_NE(openCrossword(), nullptr);
    EXPECT_EQ(form->Doc().Path(), sample);
    {
        OtherProgram other(form->Safe().Writer().Folder(), sample);
        EXPECT_FALSE(other.Holds()) << "the restored crossword is held here";
    }
    form.reset();

    // Held by another program: the same question as at an open; "Len na čítanie" restores the
    // work to be read only.
    StartProgram();
    leaveOrphan();
    form.reset();
    StartProgram();
    OtherProgram other(form->Safe().Writer().Folder(), sample);
    ASSERT_TRUE(other.Holds());
    questions.clear();
    questionAnswers = {0, 1};
    form->OfferRecovery();
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[1], kHeld);
    ASSERT_NE(openCrossword(), nullptr);
    EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("(len na čítanie)")));
}

}  // namespace
