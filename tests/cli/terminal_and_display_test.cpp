// The program as started from a terminal or a desktop: a real X display (a virtual one), a
// display or platform that is not there, and stderr as a terminal.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <string>
#include <vector>

#include "cli_fixture.h"

namespace {

constexpr int BAD_INPUT = 2;  // the exit status of bad input
const QString SAMPLE =
    QStringLiteral(TICHOPISY_SOURCE_DIR "/data/aplikacia/crosswords/tajnicka.tpy");

// A virtual X display of this test alone; the server picks a free number and says it.
class VirtualDisplay {
public:
    VirtualDisplay() {
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("800x600x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForStarted()) return;
        while (!server_.canReadLine() && server_.waitForReadyRead()) {
        }
        const QByteArray number = server_.readLine().trimmed();
        if (!number.isEmpty()) name_ = QStringLiteral(":") + QString::fromLatin1(number);
    }
    ~VirtualDisplay() {
        server_.terminate();
        server_.waitForFinished();
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when the server did not start.
    const QString& Name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

QProcessEnvironment WithDisplay(const QString& display, const QString& platform) {
    QProcessEnvironment environment = NoDisplay();
    environment.insert(QStringLiteral("DISPLAY"), display);
    if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return environment;
}

// The X11 platform takes -title and --title as its own window option; a verb's --title must
// reach the verb all the same, in every format that shows it.
TEST(TerminalAndDisplayTest, TitleOfAnExportUnderX11) {
    const VirtualDisplay display;
    ASSERT_FALSE(display.Name().isEmpty()) << "Xvfb (tools/setup.sh installs it) did not start";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString out = folder.filePath(QStringLiteral("page.html"));
    const ProgramRun run = RunProgram({QStringLiteral("--export"), out, SAMPLE,
                                       QStringLiteral("--title"), QStringLiteral("Nadpis pod X11")},
                                      WithDisplay(display.Name(), QStringLiteral("xcb")));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile page(out);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("Nadpis pod X11"));
}

// A display that is not there and a platform plugin that does not load are two faults, each
// told as what it is.
TEST(TerminalAndDisplayTest, NoDisplayAndNoPlatformPluginAreToldApart) {
    const VirtualDisplay display;
    ASSERT_FALSE(display.Name().isEmpty()) << "Xvfb (tools/setup.sh installs it) did not start";
    struct Case {
        const char* name;
        QString display;
        QString platform;
        QString says;
    } const cases[] = {
        {"no server on the display", QStringLiteral(":4711"), QStringLiteral("xcb"),
         QStringLiteral("displej :4711 nie je dostupný")},
        {"a plugin that is not there", display.Name(), QStringLiteral("nieje"),
         QStringLiteral("grafický modul Qt „nieje“ sa nedá načítať")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunProgram({}, WithDisplay(c.display, c.platform));
        EXPECT_EQ(run.exitCode, BAD_INPUT);
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    }
}

// Runs the program with a terminal for stdin, stdout and stderr; all it wrote there.
std::string RunOnATerminal(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string program = TICHOPISY_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> kept = arguments;
    for (std::string& argument : kept) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (child < 0) return "<no terminal>";
    std::string written;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = ::read(terminal, buffer.data(), buffer.size());
        if (got <= 0) break;  // the program has ended and closed its side
        written.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(terminal);
    int status = 0;
    ::waitpid(child, &status, 0);
    return written;
}

// On a terminal a fill tells how far it is while it searches; in a pipe it says nothing of it.
TEST(TerminalAndDisplayTest, FillShowsItsProgressOnlyOnATerminal) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString out = folder.filePath(QStringLiteral("out.tpy"));
    const std::string shown = RunOnATerminal({"--fill", out.toStdString(), "--size", "7x7",
                                              "--free-layout", "--seed", "4", "--timeout", "120"});
    EXPECT_NE(shown.find("tichopisy: hľadám, pokus "), std::string::npos) << shown;
    EXPECT_NE(shown.find(" s z 120,0 s"), std::string::npos) << shown;
    EXPECT_TRUE(QFile::exists(out)) << shown;

    QFile::remove(out);
    const ProgramRun piped = RunProgram({QStringLiteral("--fill"), out, QStringLiteral("--size"),
                                         QStringLiteral("7x7"), QStringLiteral("--free-layout"),
                                         QStringLiteral("--seed"), QStringLiteral("4")});
    EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    EXPECT_FALSE(piped.err.contains(QStringLiteral("hľadám"))) << piped.err.toStdString();
    EXPECT_TRUE(piped.err.isEmpty()) << piped.err.toStdString();
}

// Given an ipuz file (which --export writes), the reader says what it reads instead.
TEST(TerminalAndDisplayTest, AnIpuzFileWithoutAGridSaysWhatItLacks) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ipuz = folder.filePath(QStringLiteral("t.ipuz"));
    QFile file(ipuz);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"kind\": [\"http://ipuz.org/crossword#1\"]}\n");
    file.close();
    const ProgramRun run = RunProgram({QStringLiteral("--check"), ipuz});
    EXPECT_EQ(run.exitCode, BAD_INPUT);
    EXPECT_EQ(run.err, QStringLiteral("tichopisy: Chybný súbor: ") + ipuz +
                           QStringLiteral(" (nie je to krížovka ipuz: rozmery mriežky chýbajú "
                                          "alebo sú mimo 1 až 100)\n"));
}

}  // namespace
