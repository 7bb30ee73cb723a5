// The program's own command line with no display: help, version and bad lines.
#include "cli_fixture.h"

// Runs the built program as a child process and compares its exit status and both output streams.
// RunProgram's default environment has the display variables removed, so these answers have to
// come without a window system.
TEST(CommandLineRunTest, AnswersWithoutAnyDisplay) {
    const ProgramRun version = RunProgram({QStringLiteral("--version")});
    EXPECT_FALSE(version.crashed) << version.err.toStdString();
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("Tichopisy " TICHOPISY_VERSION "\n"));

    const ProgramRun help = RunProgram({QStringLiteral("-h")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Použitie: tichopisy")))
        << help.out.toStdString();
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
}

// An unknown option, --solution on its own and two file names must all end alike: status 2,
// nothing on stdout, and exactly one newline on stderr, which rules out a usage text after the
// message.
TEST(CommandLineRunTest, ABadLineIsOneLineAndStatusTwo) {
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--bogus")}, QStringList{QStringLiteral("--solution")},
          QStringList{QStringLiteral("a.tpy"), QStringLiteral("b.tpy")}}) {
        const ProgramRun run = RunProgram(arguments);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("tichopisy: "))) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    }
}
