// Degenerate and damaged crosswords, special files and oversized word lists through every
// verb: each run ends with 0, 1 or 2, an error is one line with no output, and whatever is
// written parses.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "cli_fixture.h"

namespace {

// Runs the program on broken, extreme and special input and holds each run to common rules on exit
// code, error text and files left behind. EveryVerb turns one input into a list of command lines
// paired with the file each may write, and ExpectOneLineOrOutput judges a run and hands a written
// file to ExpectParses. Inputs lie in the temporary folder and these outputs in its "out"
// subfolder, which has to be made first and emptied between runs, or a leftover would be taken for
// the present run's output. The last tests compare messages, help and manual with each other.
const QString NO_LETTER = QStringLiteral("tichopisy: Krížovka nemá žiadne políčko s písmenom.\n");

// A crossword file from rows of its solution; its letters block has no entries.
QByteArray Crossword(const QStringList& rows) {
    // The column count comes from the first row, so the rows should be equally long. The one row
    // "*OKO" gives "1 4", "*OKO", an empty line and "*___", each ended by CR LF.
    QByteArray solution = QByteArray::number(rows.size()) + ' ' +
                          QByteArray::number(rows.isEmpty() ? 0 : rows[0].size()) + "\r\n";
    QByteArray letters;
    for (const QString& row : rows) {
        solution += row.toLatin1() + "\r\n";
        QByteArray entry = row.toLatin1();
        // Legend marks are kept and anything else becomes "_", so both blocks agree on which cells
        // are letters while none is filled in.
        for (char& c : entry) c = QByteArray("*-+|").contains(c) ? c : '_';
        letters += entry + "\r\n";
    }
    return solution + "\r\n" + letters;
}

QStringList Repeated(const QString& row, int times) {
    QStringList rows;
    for (int i = 0; i < times; ++i) rows << row;
    return rows;
}

// Each test gets its own folder, deleted with the fixture object.
class HostileInputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // The file is closed when the function returns, so its bytes are on disk before a program is
    // started on it. The check is non-fatal because a fatal one needs a function returning void.
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // An empty name gives the folder's path with its slash at the end, which is the prefix
    // EveryVerb expects.
    QString Out(const QString& name) const { return dir_.filePath(QStringLiteral("out/") + name); }
    // To be called before any run that writes under "out", as nothing else here creates that
    // folder.
    void SetUpOut() { ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("out"))); }
    // Hidden files are included, so a temporary file left by a failed write is seen as well.
    QStringList Outputs() const {
        return QDir(dir_.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden);
    }
    void ClearOutputs() {
        for (const QString& name : Outputs()) QFile::remove(Out(name));
    }

    QTemporaryDir dir_;
};

// What a verb wrote must parse as its format says, and a crossword file must hold no
// control byte in its cells.
void ExpectParses(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    const QString suffix = QFileInfo(path).suffix();
    if (suffix == QStringLiteral("svg")) {
        // The reader reports an error only once it gets there, so the document has to be read to
        // its end.
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) xml.readNext();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    } else if (suffix == QStringLiteral("ipuz")) {
        QJsonParseError error{};
        QJsonDocument::fromJson(bytes, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError);
        // JSON writes control characters as escapes, so they are looked for in the raw bytes. The
        // newline between two clues has the short form and does not match.
        EXPECT_FALSE(bytes.contains("\\u00")) << "a control character in the ipuz";
    } else if (suffix == QStringLiteral("png")) {
        EXPECT_FALSE(QImage::fromData(bytes, "PNG").isNull());
    } else if (suffix == QStringLiteral("pdf")) {
        // Only the signature is checked here, not the structure behind it.
        EXPECT_TRUE(bytes.startsWith("%PDF"));
    } else {
        for (const char c : bytes) {
            // Where char is signed, a Windows-1250 letter such as 0xE1 would be -31 and fail the
            // comparison with 32. A tab is refused as well.
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte >= 32 || byte == '\r' || byte == '\n') << "byte " << int(byte);
        }
    }
}

// Every verb on one crossword file: the argument vectors and the output each may write.
std::vector<std::pair<QStringList, QString>> EveryVerb(const QString& file, const QString& out,
                                                       const QStringList& extra = {}) {
    std::vector<std::pair<QStringList, QString>> runs;
    // An empty second member says that the verb writes no file. The extra options are not added to
    // --check.
    runs.push_back({QStringList{QStringLiteral("--check"), file}, QString()});
    const QString filled = out + QStringLiteral("filled.tpy");
    // The seed makes the fill repeatable, and the timeout keeps a grid that is hard to fill from
    // holding up the test.
    runs.push_back(
        {QStringList{QStringLiteral("--fill"), filled, file, QStringLiteral("--seed"),
                     QStringLiteral("1"), QStringLiteral("--timeout"), QStringLiteral("2")} +
             extra,
         filled});
    for (const char* format : {"pdf", "png", "svg", "ipuz"}) {
        // Simple joining, so the prefix has to end with a slash.
        const QString path = out + QStringLiteral("export.") + QLatin1String(format);
        runs.push_back({QStringList{QStringLiteral("--export"), path, file} + extra, path});
    }
    return runs;
}

// Exit code 2 means an error: nothing on standard output, exactly one line on standard error and
// no file. With 0 a named output must exist and parse. With 1 only the code itself is checked.
void ExpectOneLineOrOutput(const ProgramRun& run, const QString& output, const std::string& what) {
    EXPECT_FALSE(run.crashed) << what << run.err.toStdString();
    EXPECT_TRUE(run.exitCode >= 0 && run.exitCode <= 2) << what;
    if (run.exitCode == 2) {
        EXPECT_TRUE(run.out.isEmpty()) << what << run.out.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << what << run.err.toStdString();
        // Tells something only if the path was free before the run, hence the clearing between
        // runs.
        if (!output.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(output)) << what;
        }
    } else if (run.exitCode == 0 && !output.isEmpty()) {
        ExpectParses(output);
    }
}

TEST_F(HostileInputTest, DegenerateGridsThroughEveryVerb) {
    SetUpOut();
    // Ten letters ten times over; 99 of them and one legend cell make up a line of 100.
    const QString letters100 = QStringLiteral("KOSAKOLESO").repeated(10);
    struct Grid {
        const char* name;
        QByteArray bytes;
        bool noLetter;  // refused as no puzzle wherever a puzzle is needed
    };
    // In the 100x1 grid the letters are split on an empty separator, which gives one-character
    // rows: 99 of them under one legend cell. Grids not marked noLetter may be accepted or
    // refused, as long as they keep the common rules.
    const Grid grids[] = {
        {"empty file", "", true},
        {"0x0", "0 0\r\n", true},
        {"-0 -0", "-0 -0", true},
        {"0x5", "0 5\r\n", true},
        {"5x0", Crossword(Repeated(QString(), 5)).replace("5 0", "5 0"), true},
        {"1x1", Crossword({QStringLiteral("A")}), false},
        {"1x100", Crossword({QStringLiteral("*") + letters100.left(99)}), false},
        {"100x1",
         Crossword(QStringList{QStringLiteral("*")} +
                   letters100.left(99).split(QString(), Qt::SkipEmptyParts)),
         false},
        {"all legends", Crossword(Repeated(QStringLiteral("*-+|*"), 5)), true},
        {"all letters", Crossword(Repeated(QStringLiteral("OKOSA"), 5)), false},
    };
    for (const Grid& grid : grids) {
        const QString file = Write(QStringLiteral("grid.tpy"), grid.bytes);
        for (const auto& [arguments, output] : EveryVerb(file, Out(QString()))) {
            const std::string what =
                std::string(grid.name) + ": " + arguments.join(' ').toStdString();
            const ProgramRun run = RunProgram(arguments);
            ExpectOneLineOrOutput(run, output, what);
            // Applies to --check as well. The whole message is compared, its newline included.
            if (grid.noLetter) {
                EXPECT_EQ(run.exitCode, 2) << what;
                EXPECT_EQ(run.err, NO_LETTER) << what;
            }
            ClearOutputs();
        }
    }
}

TEST_F(HostileInputTest, DamagedCrosswordsWarnOrAreRefused) {
    SetUpOut();
    // The header is 5 bytes and each row 6 with its line end, so the solution ends at byte 23, the
    // empty line at 25 and the file at 43. Hence 14 cuts inside the second solution row, 29 after
    // the first letters row but before its line end, and 40 inside the last row.
    const QByteArray whole = "3 4\r\n*|**\r\n-KOS\r\n*ANO\r\n\r\n*|**\r\n-K__\r\n*__O\r\n";
    struct Damaged {
        const char* name;
        QByteArray bytes;
    };
    // replace changes the array it is called on, so each case edits its own copy. The two cases
    // with odd bytes keep the row's length, which leaves the bytes as the only damage.
    const Damaged files[] = {
        {"header only", "3 4\r\n"},
        {"cut in the solution", whole.left(14)},
        {"cut after the solution", whole.left(29)},
        {"cut in the letters", whole.left(40)},
        {"a short row", QByteArray(whole).replace("-KOS", "-K")},
        {"a long row", QByteArray(whole).replace("-KOS", "-KOSTOL")},
        {"a 0x1A byte", QByteArray(whole).replace("KOS", "K\x1AS")},
        {"bytes Windows-1250 leaves undefined", QByteArray(whole).replace("ANO", "A\x81\x98")},
    };
    for (const Damaged& damaged : files) {
        const QString file = Write(QStringLiteral("damaged.tpy"), damaged.bytes);
        for (const bool force : {false, true}) {
            const QStringList extra =
                force ? QStringList{QStringLiteral("--force")} : QStringList();
            for (const auto& [arguments, output] : EveryVerb(file, Out(QString()), extra)) {
                const std::string what =
                    std::string(damaged.name) + ": " + arguments.join(' ').toStdString();
                const ProgramRun run = RunProgram(arguments);
                ExpectOneLineOrOutput(run, output, what);
                // Expected with --force too: the option lets the work go on but does not silence
                // the warning.
                EXPECT_TRUE(run.err.contains(QStringLiteral("je poškodený"))) << what;
                // --check writes nothing, so it needs no consent and is not asked to mention
                // --force.
                const bool writes = arguments[0] != QStringLiteral("--check");
                if (writes && !force) {
                    EXPECT_EQ(run.exitCode, 2) << what;
                    EXPECT_TRUE(run.err.contains(QStringLiteral("--force"))) << what;
                }
                // A forced export has to succeed with the warning as its single line. A forced
                // fill may still fail to find words, so only the common rules bind it.
                if (arguments[0] == QStringLiteral("--export") && force) {
                    EXPECT_EQ(run.exitCode, 0) << what << run.err.toStdString();
                    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << what;
                }
                ClearOutputs();
            }
        }
    }
}

TEST_F(HostileInputTest, SpecialFilesAreRefusedAtOnce) {
    SetUpOut();
    const QString fifo = dir_.filePath(QStringLiteral("fifo"));
    // Opening a pipe nobody writes to would block, and /dev/zero has no end, so the kind of file
    // must be found out before it is read.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A well-formed crossword followed by 204800 spaces, so that its size alone is the reason to
    // refuse it.
    const QString large =
        Write(QStringLiteral("large.tpy"),
              Crossword(Repeated(QStringLiteral("*ABC"), 3)) + QByteArray(200 * 1024, ' '));
    const QString good = Write(QStringLiteral("good.tpy"), Crossword({QStringLiteral("*OKO")}));
    struct Special {
        QString path;
        const char* reason;
    };
    const Special specials[] = {{fifo, "nie je to súbor"},
                                {QStringLiteral("/dev/zero"), "nie je to súbor"},
                                {dir_.path(), "nie je to súbor"},
                                {large, "väčší ako"}};
    for (const Special& special : specials) {
        std::vector<std::pair<QStringList, QString>> runs = EveryVerb(special.path, Out(QString()));
        // A word list may be larger than a crossword: its own limits are tested below.
        if (special.path != large) {
            // The crossword here is a good one, so a refusal can only come from the word list.
            runs.push_back(
                {{QStringLiteral("--check"), good, QStringLiteral("--words"), special.path},
                 QString()});
        }
        for (const auto& [arguments, output] : runs) {
            const std::string what = arguments.join(' ').toStdString();
            const ProgramRun run = RunProgram(arguments);
            ExpectOneLineOrOutput(run, output, what);
            EXPECT_EQ(run.exitCode, 2) << what;
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(special.reason)))
                << what << run.err.toStdString();
            // Looks at the whole folder, not just the named output, so stray files under other
            // names count too.
            EXPECT_TRUE(Outputs().isEmpty()) << what;
        }
    }
}

TEST_F(HostileInputTest, WordListsAreHeldToTheirLimits) {
    const QString good = Write(QStringLiteral("good.tpy"), Crossword({QStringLiteral("*OKO")}));
    // Sparse: the limit is told from the size alone, before a byte is read.
    QFile huge(dir_.filePath(QStringLiteral("huge")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // 65 MB, one more than the limit named in the message. Resizing extends the file without
    // writing its content.
    ASSERT_TRUE(huge.resize(65LL * 1024 * 1024));
    huge.close();
    // One line too many, yet at 4 bytes a line only about 8 MB, so the limit on lines is met and
    // not the one on size.
    const QString manyLines =
        Write(QStringLiteral("lines"), QByteArray("oko\n").repeated(2'000'001));
    const QString folder = dir_.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::pair<QString, const char*> lists[] = {{huge.fileName(), "väčší ako 64 MB"},
                                                     {manyLines, "viac ako 2"},
                                                     {folder, "nie je to súbor"}};
    for (const auto& [list, reason] : lists) {
        // Both verbs that take a word list are tried. The fill starts from a size, so no crossword
        // file is involved.
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("--check"), good, QStringLiteral("--words"), list},
              QStringList{QStringLiteral("--fill"), dir_.filePath(QStringLiteral("o.tpy")),
                          QStringLiteral("--size"), QStringLiteral("3x3"),
                          QStringLiteral("--words"), list}}) {
            const ProgramRun run = RunProgram(arguments);
            EXPECT_FALSE(run.crashed);
            EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
            EXPECT_TRUE(run.err.startsWith(QStringLiteral("tichopisy: Zoznam slov ")))
                << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(reason))) << run.err.toStdString();
            EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
            EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("o.tpy"))));
        }
    }
}

TEST_F(HostileInputTest, AFileNameThatIsNotUtf8Opens) {
    // 0xE1 followed by "z" is a broken sequence, and 0xFF never occurs in UTF-8, so the name
    // cannot be decoded.
    const QByteArray name = QFile::encodeName(dir_.path()) + "/n\xe1zov\xff.tpy";
    {
        QFile file;
        // The C library takes the name as plain bytes, with no passage through QString that could
        // change them.
        FILE* raw = std::fopen(name.constData(), "wb");
        ASSERT_NE(raw, nullptr);
        const QByteArray bytes = Crossword({QStringLiteral("*OKO")});
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), raw);
        std::fclose(raw);
    }
    // The shell hands the program the name's bytes as they are.
    QProcess shell;
    shell.setProcessEnvironment(NoDisplay());
    const QString out = dir_.filePath(QStringLiteral("out.svg"));
    // printf makes the bytes from octal: 341 is 0xE1 and 377 is 0xFF. "$0" is the program, "$1"
    // the output and "$2" the folder, so the arguments passed through Qt stay decodable.
    shell.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("exec \"$0\" --export \"$1\" \"$(printf '%s/n\\341zov\\377.tpy' \"$2\")\""),
         QStringLiteral(TICHOPISY_PROGRAM), out, dir_.path()});
    ASSERT_TRUE(shell.waitForFinished(120000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(out));
}

TEST(CommandLineTexts, TheWindowWithoutADisplayIsOneSlovakLine) {
    // With no arguments the program goes for its window, and with no display set it has to end
    // with a message instead.
    const ProgramRun none = RunProgram({});
    EXPECT_FALSE(none.crashed);
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.err,
              QStringLiteral("tichopisy: Okno programu sa nedá otvoriť: nie je nastavený žiadny "
                             "displej (DISPLAY ani WAYLAND_DISPLAY).\n"));
    QProcessEnvironment unreachable = NoDisplay();
    // Relies on no X server answering at :97 on the machine that runs the test.
    unreachable.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    const ProgramRun gone = RunProgram({}, unreachable);
    EXPECT_FALSE(gone.crashed);
    EXPECT_EQ(gone.exitCode, 2);
    EXPECT_EQ(gone.err,
              QStringLiteral("tichopisy: Okno programu sa nedá otvoriť: displej :97 nie je "
                             "dostupný.\n"));
}

TEST(CommandLineTexts, UsageAndErrorsAgree) {
    const ProgramRun help = RunProgram({QStringLiteral("--help")});
    EXPECT_TRUE(help.out.contains(QStringLiteral("tichopisy --check SÚBOR.tpy")));
    EXPECT_TRUE(
        help.out.contains(QStringLiteral("tichopisy --fill VÝSTUP (SÚBOR.tpy | --size RxS)")));
    // The size is written RxS in the usage and in the error below; this keeps a second spelling
    // from slipping in.
    EXPECT_FALSE(help.out.contains(QStringLiteral("RxC")));
    struct Case {
        QStringList arguments;
        // "-5" starts like an option, yet it must be taken as the seed's value and refused as a
        // number.
        const char* says;
    } const cases[] = {
        {{QStringLiteral("--check")}, "Za voľbou --check chýba SÚBOR.tpy"},
        {{QStringLiteral("--fill"), QStringLiteral("o.tpy"), QStringLiteral("--size"),
          QStringLiteral("5by5")},
         "nie je RxS"},
        {{QStringLiteral("--fill"), QStringLiteral("o.tpy"), QStringLiteral("--size"),
          QStringLiteral("5x5"), QStringLiteral("--seed"), QStringLiteral("-5")},
         "nie je celé číslo od 0 vyššie"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    }
}

// Every option the manual page lists is one --help lists, and the other way round.
TEST(CommandLineTexts, TheManualListsEveryOptionOfTheTable) {
    QFile manual(QStringLiteral(TICHOPISY_MANUAL));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(manual.readAll());
    QSet<QString> documented;
    // Matches the tag line after .TP, with or without a short option before the long one. Hyphens
    // are written "\-" there, so the capture may hold backslashes, which are removed below.
    const QRegularExpression tag(
        QStringLiteral("\\.TP\\n(?:\\\\fB\\\\-\\w\\\\fR, )?\\\\fB\\\\-\\\\-([a-z-\\\\]+)\\\\fR"));
    for (auto it = tag.globalMatch(page); it.hasNext();) {
        QString name = it.next().captured(1);
        documented << name.remove(QLatin1Char('\\'));
    }
    const ProgramRun help = RunProgram({QStringLiteral("--help")});
    QSet<QString> listed;
    // Keeps what follows the heading, since the usage lines above it name options as well. If the
    // heading is missing the result is empty, and the check for an empty set fails.
    const QString options = help.out.section(QStringLiteral("Voľby:\n"), 1);
    // Multiline mode lets ^ match at each line, so an option counts where it opens an indented
    // line and not where a description mentions it.
    const QRegularExpression row(QStringLiteral("^\\s+(?:-\\w, )?--([a-z-]+)"),
                                 QRegularExpression::MultilineOption);
    for (auto it = row.globalMatch(options); it.hasNext();) listed << it.next().captured(1);
    EXPECT_FALSE(listed.isEmpty());
    // A QSet has no fixed order, so both lists are sorted first. Joined into strings, a mismatch
    // prints them whole and the odd option is easy to spot.
    QStringList inManual = documented.values();
    QStringList inHelp = listed.values();
    inManual.sort();
    inHelp.sort();
    EXPECT_EQ(inManual.join(QLatin1Char(' ')).toStdString(),
              inHelp.join(QLatin1Char(' ')).toStdString());
}

}  // namespace
