// Unsaved work after a kill: the recovery copy, the question at the next start, two programs at
// once, a data folder that cannot be written, and a file changed on disk before "Ulož".
#include "app/recovery.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUndoStack>
#include <csignal>
#include <random>

#include "app/recovery_store.h"
#include "shell_fixture.h"

namespace {

// Each test starts a program on the fixture's own data folder, brings a recovery copy into being
// and checks what the next OfferRecovery asks, opens, reports or leaves on disk. A copy comes from
// the running program, from LeaveOrphan, or from a second process that StartChild runs and Kill
// ends. That process is this same test binary running a disabled test. It learns its data folder,
// crossword and output folder from these three environment variables and answers through its
// standard output, where READY means it can be killed.
const char* const DATA_VARIABLE = "TICHOPISY_RECOVERY_DATA";
const char* const FILE_VARIABLE = "TICHOPISY_RECOVERY_FILE";
const char* const OUT_VARIABLE = "TICHOPISY_RECOVERY_OUT";
// The question opens with this text; a blank line and then a line for each copy with its file name
// follow it, so the tests compare the beginning or count the names.
const QString QUESTION =
    QStringLiteral("Program bol naposledy ukončený neočakávane. Obnoviť neuloženú prácu?");
// These go into questionAnswers for the recovery question. The question before closing takes SAVE
// or DISCARD from the same place, so set the answers for the question that comes next.
enum RecoveryAnswer { RESTORE = 0, THROW_AWAY = 1, LATER = 2 };

// What the killed program told before it was killed.
struct ChildReport {
    // The -1 stays when no READY came, so an unfilled report cannot pass for "asked nothing",
    // which is 0.
    int asked = -1;
    int row = -1;
    int col = -1;
    int direction = -1;
};

class RecoveryTest : public ShellTest {
protected:
    // Goes through form, so a program must be running. Tests that need the path after form.reset()
    // take it beforehand.
    QString Folder() const { return form->Safe().Writer().Folder(); }

    // A complete copy is two files, a .json record and a .tpy crossword, so one copy counts as 2
    // here. Other files in the folder, and its subfolders, are left out.
    static QStringList Files(const QString& folder) {
        return QDir(folder).entryList({QStringLiteral("*.json"), QStringLiteral("*.tpy")},
                                      QDir::Files, QDir::Name);
    }

    // A modified sample crossword whose copy is on disk.
    void ModifiedWithCopy() {
        Read(SampleCrossword());
        Key(Qt::Key_L);
        // Asks for the copy at once instead of waiting for the timer. Wait() then lets the write
        // end, and processEvents() runs what it left in the event queue, so the checks that follow
        // see a settled state.
        form->Safe().WriteRecoveryCopyNow();
        form->Safe().Writer().Wait();
        QCoreApplication::processEvents();
    }

    // A copy whose program is gone: written, and its lock given up without removing it.
    void LeaveOrphan(const QString& folder, const QString& original) {
        RecoveryRecord record;
        record.originalPath = original;
        // The lock is given up when this object goes out of scope at the end of the function.
        // Until then the copy would count as one in use.
        OwnRecoveryCopy copy(folder);
        ASSERT_FALSE(copy.Write(ReadBytes(original), record));
    }

    // Runs this test program again as the child test below, on the same data folder, and
    // waits until its copy is on disk.
    std::unique_ptr<QProcess> StartChild(
        const QString& file, ChildReport& report,
        const QString& test = QStringLiteral("DISABLED_ChildKeepsModifiedWork")) {
        // The QProcess destructor kills a child that still runs, so a test that stops early leaves
        // no process behind.
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(DATA_VARIABLE), Path(QStringLiteral("user/data")));
        environment.insert(QLatin1String(FILE_VARIABLE), file);
        environment.insert(QLatin1String(OUT_VARIABLE), root_.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child->setProcessEnvironment(environment);
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_also_run_disabled_tests"),
                      QStringLiteral("--gtest_filter=RecoveryTest.") + test});
        QByteArray out;
        // Waits at most 240 times 500 ms, two minutes, and gives up sooner if the child ends by
        // itself, for example on a failed assertion.
        for (int waited = 0; !out.contains("READY") && waited < 240; ++waited) {
            child->waitForReadyRead(500);
            out += child->readAllStandardOutput();
            if (child->state() == QProcess::NotRunning) break;
        }
        // What was read from the pipe cannot be read again. The measuring test starts from these
        // bytes because the first typed letters may have come together with READY.
        childOut_ = out;
        const qsizetype at = out.indexOf("READY");
        // This only records the failure and the function still returns, so callers check
        // HasFailure() before they rely on the report.
        EXPECT_GE(at, 0) << out.toStdString() << child->readAllStandardError().toStdString();
        if (at >= 0) {
            // Field 0 is the word READY itself, and the numbers follow in the order of
            // ChildReport. A bare READY, as the typing child prints, gives zeros, since value()
            // returns an empty array past the end.
            const QList<QByteArray> fields = out.mid(at).split('\n').first().split(' ');
            report = {fields.value(1).toInt(), fields.value(2).toInt(), fields.value(3).toInt(),
                      fields.value(4).toInt()};
        }
        return child;
    }

    // What the child printed up to its READY, and what came with it.
    QByteArray childOut_;

    static void Kill(QProcess& child) {
        child.kill();  // SIGKILL: nothing of the program runs after it
        // The process must really be gone before the caller goes on: its copy may be offered only
        // once its owner has ended.
        child.waitForFinished();
    }
};

// The child: a program with unsaved work and a copy of it, waiting to be killed.
TEST_F(RecoveryTest, DISABLED_ChildKeepsModifiedWork) {
    // Has to come before StartProgram(), so that the child's program works in the parent's data
    // folder and not in that of its own fixture.
    qputenv("XDG_DATA_HOME", qgetenv(DATA_VARIABLE));
    StartProgram();
    ShowProgram();
    // Another program's copy: offered only once that program has ended.
    form->Safe().OfferRecovery();
    // Taken before the crossword is read, so it counts only the questions about copies found in
    // the shared folder.
    const auto asked = questions.size();
    Read(qEnvironmentVariable(FILE_VARIABLE));
    // Shortens the wait for the timer's copy. The loop below looks for this program's session in
    // the file names, because the parent's copy may lie in the same folder.
    form->Safe().CopyTimer().setInterval(200);
    clock += 65 * 1000;
    Key(Qt::Key_K);
    Key(Qt::Key_A);
    form->SolvingMenu().wayClick();
    while (Files(Folder()).filter(form->Safe().Writer().Session()).isEmpty()) QTest::qWait(50);
    form->Safe().Writer().Wait();
    // Written before READY is printed, so the parent can count on the file once it sees that word.
    // An empty optional means the save succeeded.
    ASSERT_TRUE(SaveWholeFile(qEnvironmentVariable(OUT_VARIABLE) + QStringLiteral("/expected.tpy"),
                              Serialized(*openCrossword())) == std::nullopt);
    const policko* cell = openCrossword()->currentCell;
    std::printf("READY %d %d %d %d\n", int(asked), cell->row, cell->col,
                int(openCrossword()->direction));
    // Output to a pipe is buffered; without the flush READY would stay in the child and the parent
    // would wait in vain.
    std::fflush(stdout);
    // Keeps the event loop running until the kill, yet lets a child whose parent is gone end by
    // itself after ten minutes.
    QTest::qWait(10 * 60 * 1000);
}

TEST_F(RecoveryTest, AKilledProgramsWorkComesBackAsItWasAndSavesToTheSameBytes) {
    const QString file = SampleCrossword();
    ChildReport report;
    auto child = StartChild(file, report);
    ASSERT_FALSE(HasFailure());
    Kill(*child);

    StartProgram();
    questionAnswers = {RESTORE};
    form->Safe().OfferRecovery();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(QUESTION + QStringLiteral("\n\nsample.tpy – ")))
        << questions[0].toStdString();
    ASSERT_NE(openCrossword(), nullptr);
    EXPECT_EQ(form->Doc().Path(), file);
    EXPECT_TRUE(form->Doc().IsModified());
    EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("sample.tpy*")));
    EXPECT_EQ(openCrossword()->currentCell->row, report.row);
    EXPECT_EQ(openCrossword()->currentCell->col, report.col);
    EXPECT_EQ(openCrossword()->direction, report.direction);
    // The child moved its test clock by 65 s before typing, so the stopwatch goes on from the
    // copy's time and not from zero.
    EXPECT_EQ(startTime().ElapsedMilliseconds(), 65 * 1000);

    Action("save")->trigger();
    EXPECT_EQ(ReadBytes(file), ReadBytes(Path(QStringLiteral("expected.tpy"))));
    EXPECT_EQ(questions.size(), 1);  // the file is as the killed program read it
    form->Safe().Writer().Wait();
    // Saving must leave no copy at all, neither the killed program's nor one of the program that
    // took its work over.
    EXPECT_EQ(Files(Folder()), QStringList());
}

TEST_F(RecoveryTest, TwoProgramsNeverTakeEachOthersLiveCopy) {
    StartProgram();
    ModifiedWithCopy();
    const QString other =
        WriteCrossword(QStringLiteral("other.tpy"), {"2 3", "*|*", "-AB", "", "*|*", "-__"});
    ChildReport report;
    auto child = StartChild(other, report);
    ASSERT_FALSE(HasFailure());
    // The child looked for copies while this program's copy lay in the same folder, and asked
    // nothing. The call below checks the opposite direction while the child still lives.
    EXPECT_EQ(report.asked, 0);
    form->Safe().OfferRecovery();
    EXPECT_TRUE(questions.isEmpty());

    Kill(*child);
    // The killed program's copy waits for a start; this program goes on with its own.
    EXPECT_EQ(Files(Folder()).filter(QStringLiteral(".json")).size(), 2)
        << Files(Folder()).join(QLatin1Char(' ')).toStdString();
    // An orderly end removes this program's own copy, so the two records become one, and the
    // question must name only other.tpy.
    form.reset();
    StartProgram();
    EXPECT_EQ(Files(Folder()).filter(QStringLiteral(".json")).size(), 1);
    questionAnswers = {LATER};
    form->Safe().OfferRecovery();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].count(QStringLiteral(".tpy – ")), 1);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("other.tpy – ")));
}

TEST_F(RecoveryTest, ThrowAwayLeavesNoCopyAndLaterAsksAgainAtTheNextStart) {
    StartProgram();
    const QString folder = Folder();
    LeaveOrphan(folder, SampleCrossword());

    questionAnswers = {LATER};
    form->Safe().OfferRecovery();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(openCrossword(), nullptr);
    // Putting it off keeps both the record and the crossword, so the next start can ask again.
    EXPECT_EQ(Files(folder).size(), 2);

    form.reset();
    StartProgram();
    questionAnswers = {THROW_AWAY};
    form->Safe().OfferRecovery();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(openCrossword(), nullptr);
    // Lists files of every extension, unlike Files(), so a leftover beside the pair would show
    // too.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
}

TEST_F(RecoveryTest, OnlyUnsavedWorkHasACopyAndAnEndTheUserChoseRemovesIt) {
    StartProgram();
    Read(SampleCrossword());
    Key(Qt::Key_Right);
    form->Safe().WriteRecoveryCopyNow();
    form->Safe().Writer().Wait();
    EXPECT_EQ(Files(Folder()), QStringList()) << "a cursor move is no change";

    ModifiedWithCopy();
    EXPECT_EQ(Files(Folder()).size(), 2);
    questionAnswers = {DISCARD};
    form->Guarded([this] { form->Files().close1Click(); });
    form->Safe().Writer().Wait();
    EXPECT_EQ(Files(Folder()), QStringList()) << "closed without saving";

    ModifiedWithCopy();
    form.reset();  // the window closed after the user's answer
    EXPECT_EQ(QDir(Path(QStringLiteral("user/data")))
                  .entryList({QStringLiteral("*.json"), QStringLiteral("*.tpy")}, QDir::Files),
              QStringList());
}

TEST_F(RecoveryTest, ADamagedCopyIsReportedInOneLineAndKeptAsideUnopened) {
    StartProgram();
    const QString folder = Folder();
    LeaveOrphan(folder, SampleCrossword());
    const QString copy = QDir(folder).entryList({QStringLiteral("*.tpy")}).value(0);
    QFile damaged(folder + QLatin1Char('/') + copy);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The header promises 3 rows of 4 cells, but the text ends after two cells. The record stays
    // whole, so this is a finished copy with bad contents.
    damaged.write("3 4\r\n*|");
    damaged.close();
    // Killed before its first record: an unfinished write, not a damaged copy.
    const QString unfinished = folder + QStringLiteral("/1-00000000-1.tpy");
    // There is no .json beside this one. It must be deleted without a word, which is why only the
    // damaged pair, 2 files, ends up in the subfolder.
    ASSERT_FALSE(SaveWholeFile(unfinished, ReadBytes(SampleCrossword())));

    form->Safe().OfferRecovery();
    EXPECT_TRUE(questions.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Poškodená kópia na obnovu")));
    EXPECT_FALSE(messages[0].contains(QLatin1Char('\n')));
    EXPECT_EQ(openCrossword(), nullptr);
    EXPECT_EQ(Files(folder), QStringList());
    EXPECT_EQ(Files(folder + QStringLiteral("/poskodene")).size(), 2);
    EXPECT_FALSE(QFileInfo::exists(unfinished));
    // The damaged pair has been moved away, so a second look finds nothing and the message is not
    // repeated.
    form->Safe().OfferRecovery();
    EXPECT_EQ(messages.size(), 1);
}

// How the data folder fails: made impossible, or every write cut short as on a full disk.
struct Obstacle {
    // The name also decides the superuser's skip in the loop below; change both together.
    const char* name;
    std::function<void(const QString& folder)> set;
    std::function<void(const QString& folder)> clear;
};

TEST_F(RecoveryTest, ACopyThatCannotBeWrittenGivesOneNoticeAndTheWorkGoesOn) {
    const std::vector<Obstacle> obstacles = {
        {"the folder is a file",
         [](const QString& folder) {
             // The lock of the open crossword made the folder already.
             QDir(folder).removeRecursively();
             QDir().mkpath(QFileInfo(folder).path());
             QFile file(folder);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         [](const QString& folder) { QFile::remove(folder); }},
        {"the disk is full",
         [](const QString&) {
             // Going over the file size limit raises SIGXFSZ, which by default ends the process.
             // Ignored, it lets the write fail with an error instead, so this must come before the
             // limit is lowered.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             // Only the soft limit drops, to 8 bytes. The hard limit stays, so clear can raise the
             // soft one again without privileges.
             limit.rlim_cur = 8;
             ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
         },
         [](const QString&) {
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = limit.rlim_max;
             setrlimit(RLIMIT_FSIZE, &limit);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
        {"the folder is read-only",
         [](const QString& folder) {
             QDir().mkpath(folder);
             // The folder can still be listed and entered, but no file can be created in it.
             QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         [](const QString& folder) {
             QFile::setPermissions(
                 folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
         }},
    };
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        // The superuser writes into a read-only folder all the same.
        if (std::string(obstacle.name) == "the folder is read-only" && geteuid() == 0) continue;
        StartProgram();
        Read(SampleCrossword());
        obstacle.set(Folder());
        // The cursor starts on row 1, column 1, so L, M and N fill columns 1 to 3. Each letter is
        // followed by a failed write, yet the title is the only place that tells of it.
        for (const Qt::Key key : {Qt::Key_L, Qt::Key_M, Qt::Key_N}) {
            Key(key);
            form->Safe().WriteRecoveryCopyNow();
            form->Safe().Writer().Wait();
            QCoreApplication::processEvents();
        }
        // Cleared before the checks, because the size limit holds for the whole process, including
        // test output sent to a file.
        obstacle.clear(Folder());
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(questions.isEmpty());
        EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("(bez kópie na obnovu)")))
            << form->windowTitle().toStdString();
        EXPECT_EQ(openCrossword()->At(1, 3).letter, 'N');

        // Writable again: the next copy is written and the notice goes.
        Key(Qt::Key_O);
        form->Safe().WriteRecoveryCopyNow();
        form->Safe().Writer().Wait();
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->windowTitle().contains(QStringLiteral("obnovu")));
        EXPECT_EQ(Files(Folder()).size(), 2);
        form.reset();
    }
}

TEST_F(RecoveryTest, AFileChangedOnDiskIsWrittenOverOnlyWhenTheUserSaysSo) {
    StartProgram();
    const QString file = SampleCrossword();
    Read(file);
    Key(Qt::Key_L);
    Action("save")->trigger();
    EXPECT_TRUE(questions.isEmpty()) << "nobody else wrote it";

    Key(Qt::Key_M);
    const std::string theirs = Utf8ToCp1250("2 2\r\n*|\r\n-A\r\n\r\n*|\r\n-_\r\n");
    WriteBytes(QStringLiteral("sample.tpy"), theirs);
    // Answers the yes or no question about writing over the file. Refusing must leave both sides
    // as they were: their bytes on disk and the work still modified.
    replies = {false};
    Action("save")->trigger();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], QStringLiteral("Súbor sa medzitým zmenil na disku. Prepísať ho?"));
    EXPECT_EQ(ReadBytes(file), theirs);
    EXPECT_TRUE(form->Doc().IsModified());

    // Kept at the question before closing, the work stays open.
    questionAnswers = {SAVE};
    replies = {false};
    form->Guarded([this] { form->Files().close1Click(); });
    EXPECT_NE(openCrossword(), nullptr);
    EXPECT_EQ(ReadBytes(file), theirs);

    replies = {true};
    Action("save")->trigger();
    EXPECT_EQ(ReadBytes(file), Serialized(*openCrossword()));
    EXPECT_FALSE(form->Doc().IsModified());
}

// How much work a kill at a random moment loses: run by hand, it prints the figures.
// build-test/testbin/shell_tests --gtest_also_run_disabled_tests
//   --gtest_filter=RecoveryTest.DISABLED_MeasureWorkLostByKillsAtRandomMoments
TEST_F(RecoveryTest, DISABLED_ChildTypesOnAndOn) {
    qputenv("XDG_DATA_HOME", qgetenv(DATA_VARIABLE));
    StartProgram();
    Read(qEnvironmentVariable(FILE_VARIABLE));
    std::printf("READY\n");
    std::fflush(stdout);
    // 99 letters at 0.4 s take at least 39.6 s, longer than the latest kill at 38 s, so the kill
    // comes while letters are still being typed. They also just fill the 99 letter cells of the
    // row.
    for (int typed = 1; typed < 100; ++typed) {
        Key(Qt::Key_A);
        std::printf("T %d %lld\n", typed, QDateTime::currentMSecsSinceEpoch());
        std::fflush(stdout);
        QTest::qWait(400);
    }
    QTest::qWait(10 * 60 * 1000);
}

TEST_F(RecoveryTest, DISABLED_MeasureWorkLostByKillsAtRandomMoments) {
    // One word as long as a grid may be wide, typed a letter every 0.4 s.
    std::string row(100, 'B');
    row[0] = '*';
    std::string entries(100, '_');
    entries[0] = '*';
    const QString file =
        WriteBytes(QStringLiteral("long.tpy"), "1 100\r\n" + row + "\r\n\r\n" + entries + "\r\n");
    StartProgram();
    const QString folder = Folder();
    // The fixed seed gives the same series of moments on each run, so figures from before and
    // after a change can be compared.
    std::mt19937 dice(22);
    std::uniform_int_distribution<int> moment(1000, 38000);
    double worst = 0;
    double sum = 0;
    // Unset, not a number, zero or negative all give 20, so the average at the end never divides
    // by zero.
    const int kills = qEnvironmentVariableIntValue("TICHOPISY_KILLS") > 0
                          ? qEnvironmentVariableIntValue("TICHOPISY_KILLS")
                          : 20;
    for (int kill = 1; kill <= kills; ++kill) {
        ChildReport report;
        auto child = StartChild(file, report, QStringLiteral("DISABLED_ChildTypesOnAndOn"));
        QByteArray out = childOut_;
        QElapsedTimer since;
        since.start();
        const int wait = moment(dice);
        while (since.elapsed() < wait) {
            child->waitForReadyRead(50);
            out += child->readAllStandardOutput();
        }
        // Taken before the kill, because waiting for the process to end would add to the loss. The
        // child stamps its letters with the same wall clock, so the two times can be subtracted.
        const qint64 killedAt = QDateTime::currentMSecsSinceEpoch();
        Kill(*child);
        // Collects what the child had printed but the loop had not read yet; without it the last
        // letters would be missing from the count.
        out += child->readAllStandardOutput();
        std::vector<qint64> typedAt;
        for (const QByteArray& line : out.split('\n')) {
            if (line.startsWith("T ")) typedAt.push_back(line.split(' ').value(2).toLongLong());
        }
        const QStringList left = QDir(folder).entryList(QDir::Files);
        OrphanScan scan = FindOrphanCopies(folder);
        if (scan.copies.empty()) {
            std::printf("no copy among %s (%zu damaged)\n", qPrintable(left.join(QLatin1Char(' '))),
                        scan.damaged.size());
        }
        size_t kept = 0;
        if (!scan.copies.empty()) {
            const std::string& bytes = scan.copies.front().bytes;
            // The solution is all B and the empty entries are underscores, so each A in the copy
            // is one typed letter that was kept.
            kept = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), 'A'));
        }
        // typedAt[kept] is the time of the first letter missing from the copy. With 10 kept of 15
        // typed, that is the 11th letter; a kill 0.2 s after the 15th loses 4 times 0.4 s plus 0.2
        // s, about 1.8 s. Without a copy the loss counts from the first letter.
        const double lost = kept < typedAt.size() ? (killedAt - typedAt[kept]) / 1000.0 : 0.0;
        worst = std::max(worst, lost);
        sum += lost;
        std::printf(
            "kill %2d after %5.1f s: %3zu changes made, %3zu in the copy, %4.1f s of work lost\n",
            kill, wait / 1000.0, typedAt.size(), kept, lost);
        // The next round must find only its own child's copy, since the count takes the first one
        // in the scan.
        for (OrphanCopy& copy : scan.copies) DeleteOrphanCopy(folder, copy);
    }
    std::printf("%d kills: at most %.1f s, on average %.1f s of work lost\n", kills, worst,
                sum / kills);
}

}  // namespace
