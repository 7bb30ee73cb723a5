// The command line: which job each line asks for, and the one line a bad line prints.
#include "cli/commandline.h"

#include <gtest/gtest.h>

#include <QCommandLineOption>

namespace {

// Two verbs like the program's: one with a value and options of its own, one bare switch
// sharing an option with it.
const std::vector<CommandLineVerb>& TestVerbs() {
    // Built on the first call and returned by reference, so both tests parse against the same two
    // verbs. The last member of each entry is the function whose result RunWithoutWindow() hands
    // back for that verb.
    static const std::vector<CommandLineVerb> verbs{
        {QStringLiteral("export"),
         QStringLiteral("VÝSTUP"),
         QStringLiteral("VÝSTUP SÚBOR.tpy [--bw]"),
         QStringLiteral("Zapíše krížovku."),
         {QCommandLineOption(QStringLiteral("bw"), QStringLiteral("Čiernobielo.")),
          QCommandLineOption(QStringLiteral("title"), QStringLiteral("Nadpis."),
                             QStringLiteral("TEXT"))},
         [](const QCommandLineParser&) { return 0; }},
        {QStringLiteral("check"),
         QString(),
         QStringLiteral("SÚBOR.tpy"),
         QStringLiteral("Skontroluje krížovku."),
         {QCommandLineOption(QStringLiteral("title"), QStringLiteral("Nadpis."),
                             QStringLiteral("TEXT"))},
         [](const QCommandLineParser& parser) {
             // Two different results, neither of them the 0 of the export verb, so a test can tell
             // which verb ran and whether the option reached its parser: 5 with --title, 6
             // without.
             return parser.isSet(QStringLiteral("title")) ? 5 : 6;
         }},
    };
    return verbs;
}

// One row of the table below. How verbOrFile is compared depends on job: as a whole for a verb's
// name or a file, as a contained piece for an error.
struct LineCase {
    QStringList arguments;  // after the program's name
    CommandLine::Job job;
    QString verbOrFile;  // the verb's name, the file to open, or a piece of the error
};

}  // namespace

// Parses each line of the table against TestVerbs(), compares the job, then checks the one text
// that belongs to that job.
TEST(CommandLineTest, EachLineAsksForItsJob) {
    using Job = CommandLine::Job;
    // The rows also fix which request wins when a line holds several. An unknown option beats -h,
    // so "-h --bogus" is an error, and --help beats --version even when it comes second. An option
    // needs its own verb: --bw is accepted with --export but refused with --check or with no verb,
    // while --title goes with either. An unknown option, two files, two verbs, a missing value and
    // a value given to a bare switch are errors.
    const LineCase cases[] = {
        {{}, Job::Window, QString()},
        {{QStringLiteral("krížovka.tpy")}, Job::Window, QStringLiteral("krížovka.tpy")},
        {{QStringLiteral("--help")}, Job::Help, QString()},
        {{QStringLiteral("-h"), QStringLiteral("--bogus")}, Job::Error, QStringLiteral("--bogus")},
        {{QStringLiteral("a.tpy"), QStringLiteral("-v")}, Job::Version, QString()},
        {{QStringLiteral("--version"), QStringLiteral("--help")}, Job::Help, QString()},
        {{QStringLiteral("--export"), QStringLiteral("o.pdf"), QStringLiteral("a.tpy")},
         Job::Verb,
         QStringLiteral("export")},
        {{QStringLiteral("--export=o.pdf"), QStringLiteral("a.tpy"), QStringLiteral("--bw"),
          QStringLiteral("--title"), QStringLiteral("Nadpis")},
         Job::Verb,
         QStringLiteral("export")},
        {{QStringLiteral("--check"), QStringLiteral("--title"), QStringLiteral("x"),
          QStringLiteral("a.tpy")},
         Job::Verb,
         QStringLiteral("check")},
        // The value of --export is the next argument, whatever it looks like.
        {{QStringLiteral("a.tpy"), QStringLiteral("--export"), QStringLiteral("--bw")},
         Job::Verb,
         QStringLiteral("export")},
        {{QStringLiteral("a.tpy"), QStringLiteral("--export")},
         Job::Error,
         QStringLiteral("Za voľbou --export chýba VÝSTUP")},
        {{QStringLiteral("--bogus")}, Job::Error, QStringLiteral("Neznáma voľba --bogus")},
        {{QStringLiteral("a.tpy"), QStringLiteral("b.tpy")}, Job::Error, QStringLiteral("jedna")},
        {{QStringLiteral("--export"), QStringLiteral("o.pdf"), QStringLiteral("--check")},
         Job::Error,
         QStringLiteral("--export a --check")},
        {{QStringLiteral("--bw"), QStringLiteral("a.tpy")},
         Job::Error,
         QStringLiteral("--bw patrí k voľbe --export")},
        {{QStringLiteral("--check"), QStringLiteral("--bw")},
         Job::Error,
         QStringLiteral("--bw patrí k voľbe --export")},
        {{QStringLiteral("--bw=1"), QStringLiteral("--export"), QStringLiteral("o.pdf")},
         Job::Error,
         QStringLiteral("hodnotou navyše")},
    };
    for (const LineCase& c : cases) {
        // Names the failing line in the test output, since all rows share the same assertions.
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // The rows leave out the program's name, so it is put in front here, as the first argument
        // of a real command line.
        const CommandLine line(QStringList{QStringLiteral("tichopisy")} + c.arguments, TestVerbs());
        EXPECT_EQ(line.job(), c.job);
        switch (c.job) {
            case Job::Verb:
                // ASSERT leaves the test at once, so the next line cannot read through a null
                // pointer; the rows after this one are then not checked.
                ASSERT_NE(line.Verb(), nullptr);
                EXPECT_EQ(line.Verb()->name, c.verbOrFile);
                break;
            case Job::Error:
                // A piece is enough, so a row can name just the word that matters, such as "jedna"
                // for two files; the full message is printed on failure.
                EXPECT_TRUE(line.Error().contains(c.verbOrFile)) << line.Error().toStdString();
                EXPECT_FALSE(line.Error().contains(QLatin1Char('\n')));
                break;
            // Window, Help and Version land here. The Help and Version rows expect no file, so
            // "a.tpy -v" must report none although the line names one.
            default:
                EXPECT_EQ(line.FileToOpen(), c.verbOrFile);
                EXPECT_TRUE(line.Error().isEmpty());
        }
    }
}

TEST(CommandLineTest, VerbsRunWithTheirOptionsAndHelpListsThemAll) {
    // The value is attached with "=" here, while the table above also passes it as the next
    // argument.
    const CommandLine with(
        {QStringLiteral("tichopisy"), QStringLiteral("--check"), QStringLiteral("--title=x")},
        TestVerbs());
    EXPECT_EQ(with.RunWithoutWindow(), 5);
    const CommandLine without({QStringLiteral("tichopisy"), QStringLiteral("--check")},
                              TestVerbs());
    EXPECT_EQ(without.RunWithoutWindow(), 6);
    // A line that fails to parse has no verb to run, so the call returns the exit code for bad
    // input instead of a verb's 5 or 6.
    const CommandLine bad({QStringLiteral("tichopisy"), QStringLiteral("--nie")}, TestVerbs());
    EXPECT_EQ(bad.RunWithoutWindow(), EXIT_BAD_INPUT);

    const QString help = with.HelpText();
    // The pieces cover the built-in options, both verbs, their options, descriptions and usage
    // lines. The help comes from a line that asked for --check, yet it must describe --export too.
    for (const char* piece : {"--help", "--version", "--export VÝSTUP", "--check", "--bw",
                              "--title TEXT", "Zapíše krížovku.", "Skontroluje krížovku.",
                              "tichopisy --export VÝSTUP SÚBOR.tpy [--bw]", "SÚBOR.tpy"}) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(piece))) << piece;
    }
    // An option two verbs share is listed under each, yet known to the parser once.
    EXPECT_EQ(help.count(QStringLiteral("--title TEXT")), 2);
}
