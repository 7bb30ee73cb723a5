// Saves that fail on a full disk or in a write-protected folder: the files on disk stay as
// they were, the user is told, and the program keeps its crossword.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>

#include "app/dialogs/config_form.h"
#include "app/translations.h"
#include "cli/commandline.h"
#include "shell_fixture.h"

namespace {

// Runs body in a child process and returns what it returned; a crash or a hang is a failure
// of its own. The child leaves with _exit, so nothing of the parent's is torn down twice.
int InChild(const std::function<int()>& body) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        int result = 99;
        try {
            result = body();
        } catch (...) {
            result = 98;
        }
        std::fflush(stderr);
        _exit(result);
    }
    if (child < 0) return 97;
    QElapsedTimer waited;
    waited.start();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (waited.elapsed() > 60000) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return 96;
        }
        usleep(10000);
    }
    if (WIFSIGNALED(status)) return 200 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 95;
}

// What the child found wrong, one bit each.
enum ChildFault {
    NOT_TOLD_SAVE = 1,
    NOT_TOLD_SAVE_AS = 2,
    NOT_TOLD_SETTINGS = 4,
    CROSSWORD_LOST = 8,
    PATH_CHANGED = 16,
    NOT_STARTED = 32,
};

class FailedSaveTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QDir(Path(QString())).mkpath(QStringLiteral("aplikacia/config")));
        sample_ = SampleCrossword();
        other_ = WriteCrossword(QStringLiteral("other.tpy"), {"1 2", "AB", "", "__"});
        settings_ = Path(QStringLiteral("aplikacia/config/look.cfg"));
        QFile file(settings_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("3\r\ntime\r\nArial\r\nbold\r\nno\r\n255\r\n65280\r\n16711680\r\n0\r\n0\r\n");
        file.close();
        before_ = Contents();
    }

    // Every file of the two folders the saves write into, with its bytes.
    std::map<QString, std::string> Contents() const {
        std::map<QString, std::string> contents;
        for (const QString& folder : {Crosswords(), Path(QStringLiteral("aplikacia/config"))}) {
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
                contents[folder + QLatin1Char('/') + name] =
                    ReadBytes(folder + QLatin1Char('/') + name);
            }
        }
        return contents;
    }

    void ExpectFilesUnchanged() const {
        const std::map<QString, std::string> after = Contents();
        for (const auto& [path, bytes] : before_) {
            EXPECT_EQ(after.count(path) ? after.at(path) : "<missing>", bytes)
                << path.toStdString();
        }
        for (const auto& [path, bytes] : after) {
            EXPECT_EQ(before_.count(path), 1u) << "left behind: " << path.toStdString();
        }
    }

    // In the child: open the crossword, change it, and save it three ways while `fault`
    // is in force; "Ulož", "Ulož ako..." over another file, and the settings over theirs.
    int SaveEverythingUnder(const std::function<void()>& fault) {
        NewWindow();
        if (!form->StartedUp()) return NOT_STARTED;
        TForm4 settingsDialog(form->Look(), form.get());
        form->SetSettingsDialog(&settingsDialog);
        Read(sample_);
        if (!openCrossword()) return NOT_STARTED;
        form->Guarded([this] { form->Edits().editClick(); });
        openCrossword()->PutLetter('Q');
        const krizovka* crossword = openCrossword();
        messages.clear();

        fault();
        int faults = 0;
        Action("save")->trigger();
        if (messages.size() != 1) faults |= NOT_TOLD_SAVE;
        answers.push_back(other_);
        Action("saveas")->trigger();
        if (messages.size() != 2) faults |= NOT_TOLD_SAVE_AS;
        answers.push_back(settings_);
        form->findChild<QAction*>(QStringLiteral("taj1"))->trigger();
        if (messages.size() != 3) faults |= NOT_TOLD_SETTINGS;
        if (openCrossword() != crossword || openCrossword()->At(1, 1).solution != 'Q' ||
            shellSolving() || !form->DesignMenu().Menu()->isEnabled()) {
            faults |= CROSSWORD_LOST;
        }
        if (form->Doc().Path() != sample_) faults |= PATH_CHANGED;
        for (const QString& text : messages) std::fprintf(stderr, "told: %s\n", qPrintable(text));
        return faults;
    }

    QString sample_;
    QString other_;
    QString settings_;
    std::map<QString, std::string> before_;
};

// What the system says went wrong reaches the user in Slovak, whether or not Qt's own
// Slovak catalogue is in use.
TEST(FileErrors, TheSystemsReasonIsToldInSlovak) {
    struct Case {
        int code;
        const char* slovak;
    } const cases[] = {
        {ENOSPC, "Na disku nie je voľné miesto"},     {EACCES, "Prístup zamietnutý"},
        {EROFS, "Súborový systém je len na čítanie"}, {EFBIG, "Súbor je príliš veľký"},
        {ENOENT, "Súbor alebo priečinok neexistuje"}, {EDQUOT, "Prekročená kvóta disku"},
    };
    for (const bool translated : {false, true}) {
        std::optional<SlovakQtTexts> catalogues;
        if (translated) catalogues.emplace();
        for (const Case& c : cases) {
            const QString told =
                CannotSaveText(QStringLiteral("/x/a.tpy"), qt_error_string(c.code));
            EXPECT_EQ(told, QStringLiteral("Súbor sa nedá uložiť: /x/a.tpy (") +
                                QString::fromUtf8(c.slovak) + QLatin1Char(')'))
                << c.code << (translated ? " with Qt's catalogue" : "");
        }
    }
    // A reason of Qt's own wording stays as it is.
    EXPECT_EQ(SlovakFileErrorReason(QStringLiteral("Iný dôvod")), QStringLiteral("Iný dôvod"));
}

// The reasons Qt words itself when a whole-file save fails are told in Slovak too.
TEST(FileErrors, QtsOwnReasonsForAFailedSaveAreToldInSlovak) {
    const std::pair<const char*, const char*> cases[] = {
        {"Existing file /x/a.tpy is not writable", "do súboru sa nedá zapisovať"},
        {"Filename refers to a directory", "je to priečinok"},
        {"Writing canceled by application", "zápis bol zrušený"},
        {"Unknown error", "neznáma chyba"},
    };
    for (const auto& [qt, slovak] : cases) {
        EXPECT_EQ(CannotSaveText(QStringLiteral("/x/a.tpy"), QString::fromLatin1(qt)),
                  QStringLiteral("Súbor sa nedá uložiť: /x/a.tpy (") + QString::fromUtf8(slovak) +
                      QLatin1Char(')'))
            << qt;
    }
    // A folder where the file should be: Qt's own wording, told in Slovak.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::optional<QString> failure = SaveWholeFile(folder.path(), "x");
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->endsWith(QStringLiteral("(je to priečinok)"))) << failure->toStdString();
}

TEST_F(FailedSaveTest, AFullDiskKeepsTheOldFilesAndTheOpenCrossword) {
    const int faults = InChild([this] {
        return SaveEverythingUnder([] {
            // Writes fail past the tenth byte of any file, as on a disk that has just filled.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 10;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    });
    EXPECT_EQ(faults, 0);
    ExpectFilesUnchanged();
}

// The window program's own start-up, not the test, must keep the signal of a file grown past
// `ulimit -f` from ending it: the saves fail with their reason and the work stays.
TEST_F(FailedSaveTest, TheWindowProgramOutlivesAFileSizeLimit) {
    const int faults = InChild([this] {
        std::signal(SIGXFSZ, SIG_DFL);
        char program[] = "tichopisy";
        char* argv[] = {program, nullptr};
        PrepareForJobs(1, argv);
        return SaveEverythingUnder([] {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 10;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    });
    EXPECT_NE(faults, 200 + SIGXFSZ) << "the program died of SIGXFSZ";
    EXPECT_EQ(faults, 0);
    ExpectFilesUnchanged();
}

// "Uložiť" in the question before unsaved work is discarded, on a full disk: the user is told,
// and nothing is discarded, whichever way of discarding asked.
TEST_F(FailedSaveTest, SavingBeforeDiscardingOnAFullDiskDiscardsNothing) {
    const int faults = InChild([this] {
        NewWindow();
        if (!form->StartedUp()) return int(NOT_STARTED);
        int closed = 0;
        QObject::connect(form.get(), &TForm1::Closed, [&closed] { ++closed; });
        Read(sample_);
        if (!openCrossword()) return int(NOT_STARTED);
        form->Guarded([this] { form->AidsMenu().solveClick(); });
        const krizovka* crossword = openCrossword();
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 10;
        setrlimit(RLIMIT_FSIZE, &limit);

        const std::function<void()> discards[] = {
            [this] { Action("close1")->trigger(); },
            [this] {
                answers.push_back(other_);
                Action("read")->trigger();
            },
            [this] {
                answers.push_back(Crosswords() + QStringLiteral("/nova"));
                Action("create")->trigger();
            },
            [this] { Action("exit1")->trigger(); },
            [this] { form->close(); },
        };
        int faults = 0;
        for (const auto& discard : discards) {
            messages.clear();
            questionAnswers = {SAVE};
            discard();
            if (messages.size() != 1) faults |= NOT_TOLD_SAVE;
            if (openCrossword() != crossword || !form->Doc().IsModified() || closed != 0 ||
                openCrossword()->At(1, 2).letter != 'O') {
                faults |= CROSSWORD_LOST;
            }
            if (form->Doc().Path() != sample_) faults |= PATH_CHANGED;
        }
        return faults;
    });
    EXPECT_EQ(faults, 0);
    ExpectFilesUnchanged();
}

TEST_F(FailedSaveTest, AWriteProtectedFolderKeepsTheOldFilesAndTheOpenCrossword) {
    const QStringList folders = {Crosswords(), Path(QStringLiteral("aplikacia/config"))};
    for (const QString& folder : folders) {
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    }
    // Root writes into any folder; then there is nothing to test here.
    QFile probe(Crosswords() + QStringLiteral("/probe"));
    const bool protectedFolder = !probe.open(QIODevice::WriteOnly);
    if (!protectedFolder) probe.remove();

    int faults = 0;
    if (protectedFolder) faults = InChild([this] { return SaveEverythingUnder([] {}); });
    for (const QString& folder : folders) chmod(QFile::encodeName(folder).constData(), 0755);
    if (!protectedFolder) GTEST_SKIP() << "a write-protected folder does not stop this user";
    EXPECT_EQ(faults, 0);
    ExpectFilesUnchanged();
}
}  // namespace
