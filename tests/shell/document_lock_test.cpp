// A crossword another running program has open: asked at the open, opened to read only on
// request, and opened without a word once that program has ended.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/recovery.h"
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

}  // namespace
