// Where the save choosers start when the program's data folders cannot be written to, as
// in an installed program, and when they can, as in the build tree.
#include <QFileDevice>

#include "app/dialogs/config_form.h"
#include "model/look.h"
#include "render/export_render.h"
#include "render/ipuz.h"
#include "shell_fixture.h"

namespace {

class SaveFolderTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(home_.isValid());
        QDir(root_.path()).mkpath(QStringLiteral("aplikacia/config"));
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            saved_.emplace_back(name, qgetenv(name));
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path() + QStringLiteral("/.config")));
        // A Slovak desktop names its documents folder itself.
        QDir(home_.path()).mkpath(QStringLiteral(".config"));
        QFile dirs(home_.path() + QStringLiteral("/.config/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n");
    }

    void TearDown() override {
        // Writable again, so that the temporary folders can be removed.
        for (const QString& folder : {Crosswords(), Config()}) SetWritable(folder, true);
        for (const auto& [name, value] : saved_) {
            if (value.isNull()) {
                qunsetenv(name);
            } else {
                qputenv(name, value);
            }
        }
        ShellTest::TearDown();
    }

    QString Config() const { return Path(QStringLiteral("aplikacia/config")); }
    QString Documents() const { return home_.path() + QStringLiteral("/Dokumenty/Tichopisy"); }

    // Read-only for everyone, root included: what an installed program's data is.
    static void SetWritable(const QString& folder, bool writable) {
        QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                        QFileDevice::ReadOther | QFileDevice::ExeOther;
        if (writable) mode |= QFileDevice::WriteOwner;
        ASSERT_TRUE(QFile::setPermissions(folder, mode));
    }

    QTemporaryDir home_;
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

QString Clean(const QString& path) { return QDir::cleanPath(path); }

TEST_F(SaveFolderTest, SaveChoosersStartInTheDocumentsFolderOnlyWhenTheDataIsReadOnly) {
    const QString sample = SampleCrossword();
    struct Case {
        bool readOnly;
        QString crosswordSaves;
        QString settingsSaves;
    };
    for (const Case& c :
         {Case{false, Crosswords(), Config()}, Case{true, Documents(), Documents()}}) {
        SCOPED_TRACE(c.readOnly ? "read-only data" : "writable data");
        for (const QString& folder : {Crosswords(), Config()}) SetWritable(folder, !c.readOnly);
        StartProgram();
        TForm4 settings(form->Look());
        requests.clear();
        answers = {sample, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
        form->Guarded([this] { form->Files().readClick(); });
        form->Guarded([this] { form->Files().saveasClick(); });
        form->Guarded([this] { form->Files().createClick(); });
        settings.Button3Click(nullptr);
        settings.Button4Click(nullptr);
        ASSERT_EQ(requests.size(), 5u);
        // Reading starts among the samples, whoever may write there.
        EXPECT_EQ(Clean(requests[0].initialFolder), Crosswords());
        EXPECT_EQ(Clean(requests[1].initialFolder), c.crosswordSaves);
        EXPECT_EQ(Clean(requests[2].initialFolder), c.crosswordSaves);
        EXPECT_EQ(Clean(requests[3].initialFolder), c.settingsSaves);
        EXPECT_EQ(Clean(requests[4].initialFolder), Config());
        // Made on first use, and only when needed.
        EXPECT_EQ(QDir(Documents()).exists(), c.readOnly);
        form.reset();
    }

    // Once the user has saved looks or crosswords of his own, the open choosers start among
    // them; the shipped folders stay one click away.
    for (const QString& folder : {Crosswords(), Config()}) SetWritable(folder, false);
    StartProgram();
    ASSERT_TRUE(QDir().mkpath(Documents()));
    for (const char* name : {"moje.tpy", "moje.cfg"}) {
        QFile own(Documents() + QLatin1Char('/') + QString::fromUtf8(name));
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    }
    {
        TForm4 settings(form->Look());
        requests.clear();
        answers = {std::nullopt, std::nullopt};
        form->Guarded([this] { form->Files().readClick(); });
        settings.Button4Click(nullptr);
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(Clean(requests[0].initialFolder), Documents());
        EXPECT_EQ(Clean(requests[1].initialFolder), Documents());
        ASSERT_EQ(requests[0].places.size(), 1);
        EXPECT_EQ(Clean(requests[0].places[0]), Crosswords());
        ASSERT_EQ(requests[1].places.size(), 1);
        EXPECT_EQ(Clean(requests[1].places[0]), Config());
    }
    form.reset();
    for (const QString& folder : {Crosswords(), Config()}) SetWritable(folder, true);

    // A new crossword lands where the chooser started.
    StartProgram();
    Create(Documents() + QStringLiteral("/moja"));
    ASSERT_NE(openCrossword(), nullptr);
    EXPECT_TRUE(QFile::exists(Documents() + QStringLiteral("/moja.tpy")));
    EXPECT_TRUE(messages.isEmpty());
}

// F2 on a shipped crossword, whose folder nobody may write to: one question names the file
// where the user knows it (the shared data, not the program's link to it) and offers a copy in
// the documents folder; the chooser for it follows at once.
TEST_F(SaveFolderTest, SavingAShippedCrosswordOffersACopyInTheDocumentsFolder) {
    // Installed, the program's data folder is a link to the shared data.
    ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("share")));
    ASSERT_TRUE(
        QDir(root_.path()).rename(QStringLiteral("aplikacia"), QStringLiteral("share/aplikacia")));
    ASSERT_TRUE(
        QFile::link(Path(QStringLiteral("share/aplikacia")), Path(QStringLiteral("aplikacia"))));
    const QString sample = SampleCrossword();
    const QString shared = Path(QStringLiteral("share/aplikacia/crosswords/sample.tpy"));
    for (const bool agree : {true, false}) {
        SCOPED_TRACE(agree ? "yes" : "no");
        SetWritable(Crosswords(), true);
        QFile::remove(Documents() + QStringLiteral("/sample.tpy"));
        StartProgram();
        ShowProgram();
        Read(sample);
        ASSERT_NE(openCrossword(), nullptr);
        SetWritable(Crosswords(), false);
        Key(Qt::Key_Z);  // the user's work
        requests.clear();
        questions.clear();
        replies = {agree};
        answers = {Documents() + QStringLiteral("/sample.tpy")};
        Key(Qt::Key_F2);
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].contains(QDir::toNativeSeparators(shared)))
            << questions[0].toStdString();
        EXPECT_FALSE(questions[0].contains(QDir::toNativeSeparators(sample)));
        EXPECT_TRUE(questions[0].contains(QDir::toNativeSeparators(Documents())));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_EQ(ReadBytes(sample), ReadBytes(shared)) << "the shipped file stays";
        if (agree) {
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_TRUE(requests[0].save);
            EXPECT_EQ(Clean(requests[0].initialFolder), Documents());
            EXPECT_EQ(QFileInfo(requests[0].presetName).fileName(), QStringLiteral("sample.tpy"));
            EXPECT_EQ(form->Doc().Path(), Documents() + QStringLiteral("/sample.tpy"));
            EXPECT_NE(ReadBytes(Documents() + QStringLiteral("/sample.tpy")), ReadBytes(sample));
        } else {
            EXPECT_TRUE(requests.empty());
            EXPECT_EQ(form->Doc().Path(), sample);
        }
        form.reset();
    }
}

// "Vytvor novú" asks for a new crossword's name under a title that says so, and proposes a
// name no file has yet, not the last one saved.
TEST_F(SaveFolderTest, ANewCrosswordsChooserIsTitledForItAndProposesAnUnusedName) {
    StartProgram();
    const QString last = SampleCrossword();
    Read(last);
    answers = {Crosswords() + QStringLiteral("/patnast.tpy")};
    form->Guarded([this] { form->Files().saveasClick(); });
    for (const char* taken : {"nova.tpy", "nova2.tpy"}) {
        QFile file(Crosswords() + QLatin1Char('/') + QString::fromLatin1(taken));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    requests.clear();
    Create(Crosswords() + QStringLiteral("/moja.tpy"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, QStringLiteral("Nová krížovka"));
    EXPECT_EQ(Clean(requests[0].presetName), Crosswords() + QStringLiteral("/nova3.tpy"));
    ASSERT_NE(openCrossword(), nullptr);
    EXPECT_EQ(form->Doc().Path(), Crosswords() + QStringLiteral("/moja.tpy"));
}

// "Čítaj..." opens an ipuz puzzle as a crossword; "Ulož" never writes a tichopis file over it,
// but asks for a tichopis file's name beside it.
TEST_F(SaveFolderTest, AnIpuzPuzzleIsReadAndSavedAsATichopisFile) {
    StartProgram();
    Read(SampleCrossword());
    ASSERT_NE(openCrossword(), nullptr);
    const QByteArray ipuz = IpuzBytes(*openCrossword(), PrintChoice{}, DefaultAppearance());
    const QString path = Crosswords() + QStringLiteral("/sample.ipuz");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ipuz);
    }
    requests.clear();
    Read(path);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].filter.contains(QStringLiteral("*.ipuz")));
    ASSERT_NE(openCrossword(), nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(SolutionAt(1, 1), 'K');
    EXPECT_EQ(form->Doc().Path(), path);

    requests.clear();
    questions.clear();
    answers = {std::nullopt};
    Action("save")->trigger();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(QFileInfo(requests[0].presetName).fileName(), QStringLiteral("sample.tpy"));
    EXPECT_EQ(ReadBytes(path), ipuz.toStdString());
}

}  // namespace
