// Reading, creating and saving crossword files through the main window.
#include <sys/resource.h>

#include <csignal>

#include "app/dialogs/config_form.h"
#include "shell_fixture.h"

namespace {
const QString BAD_FILE = QStringLiteral("Chybný súbor: ");

TEST_F(ShellTest, ReadingAsksInTheCrosswordFolderAndShowsTheCrossword) {
    StartProgram();
    const QString sample = SampleCrossword();
    Read(sample);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].save);
    EXPECT_EQ(requests[0].filter, QStringLiteral("tichopisy|*.tpy|ipuz|*.ipuz|všetky súbory|*"));
    EXPECT_EQ(QDir(requests[0].initialFolder).canonicalPath(), QDir(Crosswords()).canonicalPath());
    EXPECT_EQ(requests[0].presetName, QString());
    ASSERT_NE(openCrossword(), nullptr);
    EXPECT_EQ(LetterAt(1, 1), 'K');
    EXPECT_TRUE(shellSolving());
    // The reader drew on the window's picture.
    EXPECT_NE(Picture()->grab().toImage().pixelColor(50, 40),
              form->palette().color(QPalette::Window));

    // After closing, the next read offers the closed crossword's path.
    form->Guarded([this] { form->Files().close1Click(); });
    answers.push_back(std::nullopt);
    form->Guarded([this] { form->Files().readClick(); });
    EXPECT_EQ(requests.back().presetName, sample);
}

// A damaged file is refused before anything is asked or closed: the work stays open.
TEST_F(ShellTest, AFileStartingWithAWordIsRejectedAndTheOpenCrosswordStays) {
    StartProgram();
    const QString sample = SampleCrossword();
    Read(sample);
    form->Edits().UndoableEdit(QStringLiteral("x"), [this] { openCrossword()->PutLetter('X'); });
    const krizovka* before = openCrossword();
    const QString bad = WriteCrossword(QStringLiteral("bad.tpy"), {"rows 3 4", "*|**"});
    Read(bad);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(BAD_FILE + bad)) << messages[0].toStdString();
    EXPECT_TRUE(questions.isEmpty()) << "nothing to decide about a file that cannot be read";
    EXPECT_EQ(openCrossword(), before);
    EXPECT_EQ(LetterAt(1, 1), 'X');
    EXPECT_TRUE(form->Doc().IsModified());
    EXPECT_EQ(Usable(), Expected("solving"));
    EXPECT_EQ(form->Doc().Path(), sample) << "\"Ulož\" still goes to the open file";

    // Without an open crossword nothing opens either.
    form->Guarded([this] { form->Files().close1Click(); });
    Read(bad);
    EXPECT_EQ(openCrossword(), nullptr);
    EXPECT_EQ(Usable(), Expected("none"));
}

// The chooser of "Ulož ako..." starts on the open crossword, not on a file made earlier.
TEST_F(ShellTest, SaveAsSuggestsTheOpenCrosswordsName) {
    StartProgram();
    Create(Crosswords() + QStringLiteral("/prva"));
    const QString osem = SampleCrossword();
    Read(osem);
    answers.push_back(std::nullopt);
    form->Guarded([this] { form->Files().saveasClick(); });
    EXPECT_EQ(requests.back().presetName, osem);
}

TEST_F(ShellTest, CancelledOrImpossibleReadsLeaveTheOpenCrosswordAlone) {
    StartProgram();
    const QString sample = SampleCrossword();
    Read(sample);
    openCrossword()->PutLetter('X');
    const krizovka* before = openCrossword();
    answers.push_back(std::nullopt);  // cancelled
    form->Guarded([this] { form->Files().readClick(); });
    Read(Crosswords() + QStringLiteral("/none.tpy"));  // does not exist
    EXPECT_TRUE(messages.isEmpty());
    Read(Crosswords());  // a folder: refused with its reason
    EXPECT_EQ(openCrossword(), before);
    EXPECT_EQ(LetterAt(1, 1), 'X');
    EXPECT_EQ(form->Doc().Path(), sample);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("nie je to súbor")))
        << messages[0].toStdString();
}

TEST_F(ShellTest, CreatingWritesTheStarterFileAndOpensItForDesign) {
    StartProgram();
    Read(SampleCrossword());
    Create(Crosswords() + QStringLiteral("/nova"));
    const QString written = Crosswords() + QStringLiteral("/nova.tpy");
    EXPECT_EQ(ReadBytes(written), StarterFile());
    EXPECT_EQ(form->Files().SaveDialog().FileName, written);
    EXPECT_EQ(form->Doc().Path(), written);
    ASSERT_NE(openCrossword(), nullptr);
    EXPECT_EQ(openCrossword()->rows, 10);
    EXPECT_EQ(openCrossword()->cols, 10);
    EXPECT_FALSE(shellSolving());
    EXPECT_FALSE(solvingMode());
    EXPECT_FALSE(TitleTimer()->isActive());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy – nova.tpy"));
    EXPECT_EQ(Usable(), Expected("design"));

    // "Ulož" right after goes to the new file; the design holds no entries.
    openCrossword()->PutLetter('Z');
    form->Guarded([this] { form->Files().saveClick(); });
    const std::string saved = ReadBytes(written);
    EXPECT_NE(saved, StarterFile());
    EXPECT_EQ(saved.substr(0, 20), "10 10\r\n**********\r\n*");
    EXPECT_EQ(saved[20], 'Z');
}

TEST_F(ShellTest, CancellingCreationLeavesTheOpenCrosswordAsItWas) {
    StartProgram();
    const QString sample = SampleCrossword();
    Read(sample);
    openCrossword()->PutLetter('X');
    const krizovka* before = openCrossword();
    answers.push_back(std::nullopt);
    Action("create")->trigger();
    EXPECT_EQ(openCrossword(), before);
    EXPECT_EQ(LetterAt(1, 1), 'X');
    EXPECT_EQ(Usable(), Expected("solving"));
    EXPECT_EQ(form->Doc().Path(), sample);
    EXPECT_EQ(QDir(Crosswords()).entryList(QDir::Files), QStringList{QStringLiteral("sample.tpy")});
}

// Every save through a chooser asks before it replaces a file; "No" goes back to the
// chooser, and cancelling there leaves file and crossword as they were.
TEST_F(ShellTest, SavingOverAnExistingFileAsksFirst) {
    // One settings dialog for every window the cases open, as on the fixture's look.
    TForm4 settingsDialog(look);
    struct Case {
        const char* command;
        const char* typed;     // what the user types into the chooser
        const char* replaced;  // the existing file that name comes to
    } const cases[] = {
        {"create", "velka", "velka.tpy"},
        {"saveas", "velka", "velka.tpy"},
        {"saveas", "velka.tpy", "velka.tpy"},
        {"taj1", "look", "look.cfg"},
    };
    for (const Case& c : cases) {
        for (const bool reply : {false, true}) {
            SCOPED_TRACE(std::string(c.command) + " " + c.typed + (reply ? " yes" : " no"));
            StartProgram();
            form->SetSettingsDialog(&settingsDialog);
            const QString sample = SampleCrossword();
            Read(sample);
            const QString target = Crosswords() + QLatin1Char('/') + QString::fromUtf8(c.replaced);
            const std::string old = "keep me\r\n";
            WriteBytes(QString::fromUtf8(c.replaced), old);
            questions.clear();
            replies = {reply};
            answers = {Crosswords() + QLatin1Char('/') + QString::fromUtf8(c.typed)};
            form->findChild<QAction*>(QString::fromUtf8(c.command))->trigger();
            ASSERT_EQ(questions, QStringList{ReplaceQuestionText(target)});
            EXPECT_TRUE(questions[0].contains(QStringLiteral("už existuje")));
            if (!reply) {
                // Back in the chooser, on the name it would have replaced.
                ASSERT_EQ(requests.size(), 3u);
                EXPECT_EQ(requests.back().presetName, target);
                EXPECT_EQ(ReadBytes(target), old);
                EXPECT_EQ(form->Doc().Path(), sample);
                EXPECT_EQ(Usable(), Expected("solving"));
            } else {
                EXPECT_EQ(requests.size(), 2u);
                EXPECT_NE(ReadBytes(target), old);
            }
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
            requests.clear();
            form.reset();
        }
    }

    // "Ulož" writes over its own file and asks nothing.
    StartProgram();
    Read(SampleCrossword());
    questions.clear();
    Action("save")->trigger();
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(ShellTest, SaveAsAddsTheExtensionAndBecomesTheDocumentPath) {
    StartProgram();
    Read(SampleCrossword());
    answers.push_back(Crosswords() + QStringLiteral("/copy"));
    form->Guarded([this] { form->Files().saveasClick(); });
    const QString copy = Crosswords() + QStringLiteral("/copy.tpy");
    EXPECT_EQ(ReadBytes(copy),
              Utf8ToCp1250("3 4\r\n*|**\r\n-KOS\r\n*ÁNO\r\n\r\n*|**\r\n-K__\r\n*__O\r\n"));
    EXPECT_EQ(form->Doc().Path(), copy);
    EXPECT_EQ(QDir::cleanPath(requests.back().initialFolder),
              QDir::cleanPath(requests.front().initialFolder));

    openCrossword()->PutLetter('Q');
    form->Guarded([this] { form->Files().saveClick(); });
    EXPECT_EQ(ReadBytes(copy).substr(31, 6), "-Q__\r\n");
}

TEST_F(ShellTest, AFailedSaveReportsAndKeepsFileCrosswordAndPath) {
    StartProgram();
    const QString sample = SampleCrossword();
    Read(sample);
    const std::string original = ReadBytes(sample);

    // The target is a folder, then a file in a folder that does not exist.
    const QString folder = Crosswords() + QStringLiteral("/taken.tpy");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& target : {folder, Path(QStringLiteral("nowhere/x.tpy"))}) {
        answers.push_back(target);
        form->Guarded([this] { form->Files().saveasClick(); });
        ASSERT_EQ(messages.size(), 1) << target.toStdString();
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(target)))
            << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains(QStringLiteral("Unknown"))) << messages[0].toStdString();
        messages.clear();
        EXPECT_EQ(form->Doc().Path(), sample);
        ASSERT_NE(openCrossword(), nullptr);
    }

    // The disk takes no more than 10 bytes: the old file must survive whole.
    openCrossword()->PutLetter('Q');
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &tiny);
    form->Guarded([this] { form->Files().saveClick(); });
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(messages.size(), 1);
    // The write stopped part way; the reason is the system's, not "unknown".
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("(Súbor je príliš veľký)")))
        << messages[0].toStdString();
    EXPECT_EQ(ReadBytes(sample), original);
    EXPECT_EQ(QDir(Crosswords()).entryList(QDir::Files), QStringList{QStringLiteral("sample.tpy")});
    ASSERT_NE(openCrossword(), nullptr);
    EXPECT_EQ(LetterAt(1, 1), 'Q');
}
}  // namespace
