// --new from the command line: a code re-creates its puzzle byte for byte, bad codes and codes
// of other words are refused with their reason and write nothing.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cli_fixture.h"

namespace {

// Gives an empty array for a file that cannot be opened as well as for an empty one, so two
// missing files would compare equal. The test below therefore checks the first puzzle's opening
// bytes before comparing others with it.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small grid: the sanitizers' build fills it in about a second.
constexpr const char* kSize = "5x8";

TEST(NewVerbTest, TheCodeMakesTheSamePuzzleAgain) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.tpy"));
    const ProgramRun made = RunProgram({"--new", kSize, first});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    // The code is the first line of standard output; section(…, 0, 0) drops whatever follows it.
    const QString code = made.out.section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^5x8-S-\\d{1,5}-[0-9a-f]{6}$")).match(code).hasMatch())
        << code.toStdString();
    const QByteArray bytes = Bytes(first);
    // Rows come before columns, as in "5x8". The size line itself holds a space, so the search for
    // empty cells starts only at the first blank line.
    ASSERT_TRUE(bytes.startsWith("5 8\r\n")) << bytes.constData();
    // A puzzle to solve: every letter cell still empty.
    EXPECT_FALSE(bytes.mid(bytes.indexOf("\r\n\r\n")).contains(' '));

    // Two names, one with a space: neither the output's name nor a repeated run may change the
    // bytes.
    for (const QString& name : {QStringLiteral("again.tpy"), QStringLiteral("once more.tpy")}) {
        const QString again = dir.filePath(name);
        const ProgramRun remade = RunProgram({"--new", code, again});
        ASSERT_EQ(remade.exitCode, 0) << remade.err.toStdString();
        EXPECT_EQ(remade.out.section(QLatin1Char('\n'), 0, 0), code);
        EXPECT_EQ(Bytes(again), bytes) << name.toStdString();
    }
}

TEST(NewVerbTest, BadCodesAndSizesAreRefusedWithTheirReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("out.tpy"));
    const QString otherList = dir.filePath(QStringLiteral("other"));
    {
        // The inner block ends the QFile's life, which flushes and closes the list before the
        // program reads it.
        QFile list(otherList);
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("pes\r\nmak\r\n");
    }
    // The version of the shipped words, from a code this build made.
    const ProgramRun made = RunProgram({"--new", kSize, dir.filePath(QStringLiteral("m.tpy"))});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const QString code = made.out.section(QLatin1Char('\n'), 0, 0);
    // Field 3 counted from zero: "5x8-S-123-0a1b2c" gives "0a1b2c".
    const QString version = code.section(QLatin1Char('-'), 3);
    QString otherVersion = version;
    // Another hex digit in first place keeps the form valid while the value differs: "0a1b2c"
    // becomes "1a1b2c", "fa1b2c" becomes "0a1b2c".
    otherVersion[0] = version[0] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    struct Case {
        QStringList arguments;
        const char* reason;
    };
    // Rows that test size, grade or seed carry the valid version, so a version mismatch cannot be
    // what refuses them. The comma in "RxS," tells the message about a plain size from the one
    // about a code.
    const std::vector<Case> cases = {
        {{"--new", "abc", out}, "nemá tvar RxS-OBŤAŽNOSŤ"},
        {{"--new", "15x15-S-48213", out}, "nemá tvar RxS-OBŤAŽNOSŤ"},
        {{"--new", "15x15-S-48213-" + version + "-1", out}, "nemá tvar RxS-OBŤAŽNOSŤ"},
        {{"--new", "31x15-S-1-" + version, out}, "mimo rozsahu"},
        {{"--new", "15x4-S-1-" + version, out}, "mimo rozsahu"},
        {{"--new", "15x15-Q-1-" + version, out}, "Obťažnosť Q"},
        {{"--new", "15x15-S-x-" + version, out}, "Semienko x"},
        {{"--new", "15x15-S-0-" + version, out}, "Semienko 0"},
        {{"--new", "15x15-S-123456-" + version, out}, "Semienko 123456"},
        {{"--new", "15x15-S-1-abc", out}, "Verzia abc"},
        {{"--new", "15x15-S-1-" + otherVersion, out}, "inej verzie zoznamu slov"},
        {{"--new", code, out, "--words", otherList}, "inej verzie zoznamu slov"},
        {{"--new", code, out, "--grade", "tazka"}, "už v kóde"},
        {{"--new", "40x40", out}, "mimo rozsahu"},
        {{"--new", "15x", out}, "nemá tvar RxS,"},
        {{"--new", "15x15", out, "--grade", "hravá"}, "Obťažnosť hravá"},
        {{"--new", "15x15"}, "Chýba súbor"},
    };
    for (const Case& bad : cases) {
        const std::string line = bad.arguments.join(' ').toStdString();
        const ProgramRun run = RunProgram(bad.arguments);
        EXPECT_EQ(run.exitCode, 2) << line;
        // One newline means the whole refusal is a single line.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << line << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(bad.reason)))
            << line << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << line;
        // The path is shared by the cases, so a file written by one would fail the later ones too.
        EXPECT_FALSE(QFile::exists(out)) << line;
    }
}

}  // namespace
