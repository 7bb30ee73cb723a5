// --check of grids that are no puzzle, and what a crossword file holds after its last row.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sstream>

#include "cli/cli_fixture.h"
#include "model/cross.h"

namespace {

// Returns the full path so a test can hand it straight to the program. The QFile destructor
// flushes and closes the file on return, so the bytes are on disk before a run reads them. The
// open is checked with EXPECT because ASSERT needs a function returning void.
QString Write(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// rows x cols of letters, solved, and not one legend cell.
QByteArray LettersOnly(int rows, int cols) {
    // The same block goes in twice with an empty line between, so what is filled in equals the
    // solution. LettersOnly(1, 3) gives "1 3", "AAA", an empty line, "AAA".
    QByteArray block;
    for (int r = 0; r < rows; ++r) block += QByteArray(cols, 'A') + "\r\n";
    return QByteArray::number(rows) + ' ' + QByteArray::number(cols) + "\r\n" + block + "\r\n" +
           block;
}

// Two rows of three, each led by a "*" legend cell, with both blocks alike.
const QByteArray kSmall = "2 3\r\n*AB\r\n*CD\r\n\r\n*AB\r\n*CD\r\n";

TEST(CheckVerb, LettersWithoutALegendAreNoPuzzle) {
    QTemporaryDir folder;
    for (const auto& [rows, cols] : {std::pair{1, 100}, std::pair{100, 1}, std::pair{3, 3}}) {
        const QString path = Write(folder, QStringLiteral("k.tpy"), LettersOnly(rows, cols));
        const ProgramRun run = RunProgram({QStringLiteral("--check"), path});
        EXPECT_EQ(run.exitCode, 2) << rows << "x" << cols;
        // A single newline means the refusal is one line.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1);
        EXPECT_TRUE(run.err.trimmed().endsWith(QStringLiteral("nemá žiadne políčko s legendou.")))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

TEST(CrosswordFile, WhatFollowsTheLastRowIsDamage) {
    const struct {
        const char* what;
        QByteArray tail;
        // Blanks and line ends are not counted: kSmall as a tail has 2 size digits plus 6
        // characters in each of its two blocks, so 14.
        int trailing;
    } cases[] = {
        {"nothing", "", 0},
        {"blank lines and blanks", "\r\n\r\n  \t\r\n", 0},
        {"an end-of-file mark and what follows it", "\x1a garbage", 0},
        {"a second crossword", kSmall, 14},
        {"a word", "\r\nslovo", 5},
    };
    for (const auto& c : cases) {
        std::istringstream in((kSmall + c.tail).toStdString());
        // Fresh for each case, so no count carries over.
        FileDamage damage;
        // Trailing data does not make the read fail; it shows only in the damage record.
        ASSERT_TRUE(krizovka::Read(in, &damage)) << c.what;
        EXPECT_EQ(damage.trailingChars, c.trailing) << c.what;
        EXPECT_EQ(damage.Any(), c.trailing > 0) << c.what;
    }
    // On the command line it is the damage warning, and the crossword is still checked.
    QTemporaryDir folder;
    const QString path = Write(folder, QStringLiteral("dve.tpy"), kSmall + kSmall);
    const ProgramRun run = RunProgram({QStringLiteral("--check"), path});
    EXPECT_TRUE(run.err.contains(QStringLiteral("je poškodený: za krížovkou sú ďalšie údaje")))
        << run.err.toStdString();
    EXPECT_FALSE(run.out.isEmpty());
}

}  // namespace
