// --fill and --check from the command line: exit codes, the file written whole or not at all.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cli_fixture.h"

namespace {

// The tests write small crosswords and word lists into a temporary folder of their own, run the
// program on them through RunProgram, and compare exit status, text and files left behind. Status
// 0 is success, 1 a sound request with a negative answer (no fill, or two readings), 2 input that
// cannot be used. A crossword literal is a size line, the solution rows, a blank line and the
// entry rows. Write closes its file on return, before the program opens it.
QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(DesignVerbsTest, BadInputIsStatusTwoWithoutOutput) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("out.tpy"));
    const QString bad = Write(dir, QStringLiteral("bad.tpy"), "3 x\r\n");
    const QString open =
        Write(dir, QStringLiteral("open.tpy"), "2 4\r\n****\r\n*L K\r\n\r\n****\r\n*___\r\n");
    const QString missing = dir.filePath(QStringLiteral("missing.tpy"));
    const QString noList = dir.filePath(QStringLiteral("no-list"));
    // Three phrase rows on top of each other: no word of the list runs down through them.
    const QString stacked = Write(dir, QStringLiteral("stacked.tpy"),
                                  "5 5\r\n*****\r\n-PES*\r\n-ALE*\r\n-MAK*\r\n*    \r\n\r\n"
                                  "*****\r\n-___*\r\n-___*\r\n-___*\r\n*____\r\n");
    const QString phraseList = Write(dir, QStringLiteral("phrase-list"), "pes\r\nale\r\nmak\r\n");
    const std::vector<QStringList> cases = {
        {"--fill", out, "--size", "2x5"},
        {"--fill", out, "--size", "101x5"},
        {"--fill", out, "--size", "5by5"},
        {"--fill", out, missing},
        {"--fill", out, bad},
        {"--fill", out},
        {"--fill", out, "--size", "5x5", open},
        {"--fill", out, "--size", "5x5", "--words", noList},
        {"--fill", out, "--size", "5x5", "--seed", "x"},
        {"--fill", out, "--size", "5x5", "--max-legend", "101"},
        {"--fill", out, "--size", "5x5", "--timeout", "0"},
        {"--fill", out, "--size", "5x5", "--grade", "hravá"},
        {"--fill", out, "--size", "5x5", "--min-score", "101"},
        {"--fill", out, "--size", "5x5", "--min-score", "-1"},
        {"--fill", out, "--size", "5x5", "--avoid", missing},
        {"--fill", out, "--size", "5x5", "--avoid", dir.path()},
        {"--fill", out, "--size", "5x5", "--avoid", "/dev/zero"},
        {"--fill", out, stacked, "--free-layout", "--words", phraseList},
        {"--check", missing},
        {"--check", bad},
        {"--check", open},
        {"--check", open, "--words", noList},
    };
    for (const QStringList& arguments : cases) {
        const ProgramRun run = RunProgram(arguments);
        EXPECT_FALSE(run.crashed) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out)) << arguments.join(' ').toStdString();
    }
}

TEST(DesignVerbsTest, UniqueFillPassesTheCheck) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("out.tpy"));
    const ProgramRun fill =
        RunProgram({"--fill", out, "--size", "7x7", "--free-layout", "--unique", "--seed", "4"});
    ASSERT_EQ(fill.exitCode, 0) << fill.err.toStdString();
    EXPECT_TRUE(fill.out.startsWith(QStringLiteral("7×7, "))) << fill.out.toStdString();
    EXPECT_TRUE(fill.out.contains(QStringLiteral("semienko 4"))) << fill.out.toStdString();
    EXPECT_EQ(fill.out.count(QLatin1Char('\n')), 1);
    const ProgramRun check = RunProgram({"--check", out});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
    // The verdict, then the grade in its fixed form.
    const QStringList lines = check.out.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << check.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Riešenie je jednoznačné."));
    static const QRegularExpression grade(
        QStringLiteral("^Obťažnosť: (ľahká|stredná|ťažká|nedá sa vylúštiť bez hádania) "
                       "\\(bez hádania \\d+ %, len jediní kandidáti \\d+ %\\)$"));
    EXPECT_TRUE(grade.match(lines[1]).hasMatch()) << check.out.toStdString();
}

// A series never repeats itself: the words one fill used are avoided by the next.
TEST(DesignVerbsTest, WordsOutThenAvoidGivesOtherWords) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.tpy"));
    const QString used = dir.filePath(QStringLiteral("used"));
    const ProgramRun fill = RunProgram(
        {"--fill", first, "--size", "7x7", "--free-layout", "--seed", "4", "--words-out", used});
    ASSERT_EQ(fill.exitCode, 0) << fill.err.toStdString();
    EXPECT_TRUE(fill.out.contains(QStringLiteral(", obťažnosť: "))) << fill.out.toStdString();
    QFile usedFile(used);
    ASSERT_TRUE(usedFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> words = usedFile.readAll().split('\n');
    // Guards the comparison at the end: with an empty first list, no word could be found in it and
    // the test would pass without showing anything.
    ASSERT_GT(words.size(), 5);
    const QString second = dir.filePath(QStringLiteral("second.tpy"));
    const QString usedAgain = dir.filePath(QStringLiteral("used-again"));
    // Size, layout and seed repeat the first run, so apart from the output paths --avoid is the
    // one difference.
    const ProgramRun again = RunProgram({"--fill", second, "--size", "7x7", "--free-layout",
                                         "--seed", "4", "--avoid", used, "--words-out", usedAgain});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    QFile againFile(usedAgain);
    ASSERT_TRUE(againFile.open(QIODevice::ReadOnly));
    for (const QByteArray& word : againFile.readAll().split('\n')) {
        // Splitting leaves an empty piece after a final newline. Both lists can have one, and it
        // would count as a repeated word.
        if (word.trimmed().isEmpty()) continue;
        EXPECT_FALSE(words.contains(word)) << word.toStdString();
    }
}

TEST(DesignVerbsTest, NoFillIsStatusOneWithoutOutput) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("out.tpy"));
    // No Slovak word of four letters begins with QXQ.
    const QString design =
        Write(dir, QStringLiteral("design.tpy"),
              "3 5\r\n*****\r\n*QXQ \r\n*    \r\n\r\n*****\r\n*____\r\n*____\r\n");
    const ProgramRun run = RunProgram({"--fill", out, design, "--timeout", "60"});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("2. riadku, 2. stĺpci"))) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
}

// An empty design of rows x cols: a legend row and column and a legend every seventh cell.
QByteArray EmptyDesign(int rows, int cols) {
    QByteArray solution = QByteArray::number(rows) + ' ' + QByteArray::number(cols) + "\r\n";
    QByteArray entries;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const bool legend = r == 0 || c == 0 || (r * cols + c) % 7 == 0;
            solution += legend ? '*' : ' ';
            entries += legend ? '*' : '_';
        }
        solution += "\r\n";
        entries += "\r\n";
    }
    return solution + "\r\n" + entries;
}

// The time limit holds for the whole command, wherever the time runs out: reading the list,
// making its words ready, the search or the checks of a found fill. Each run ends (a run that
// ignored its limit would meet the test's timeout) with one line and no output; how close to
// its limit each ends is measured with bench/command_paired.sh and the same arguments.
TEST(DesignVerbsTest, TheTimeLimitHoldsForTheWholeCommand) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("out.tpy"));
    const QString design = Write(dir, QStringLiteral("design.tpy"), EmptyDesign(40, 40));
    const auto fill = [&](const QStringList& arguments) {
        return RunProgram(QStringList{QStringLiteral("--fill"), out} + arguments +
                          QStringList{QStringLiteral("--seed"), QStringLiteral("1")});
    };
    const ProgramRun preparing = fill({"--size", "100x100", "--free-layout", "--timeout", "0.01"});
    EXPECT_EQ(preparing.exitCode, 1) << preparing.err.toStdString();
    EXPECT_EQ(preparing.err,
              QStringLiteral("tichopisy: Krížovku sa nepodarilo vyplniť: čas 0,01 s uplynul už "
                             "pri príprave slov zo zoznamu.\n"));
    EXPECT_FALSE(QFileInfo::exists(out));
    const QStringList cases[] = {
        {"--size", "40x40", "--timeout", "2"},
        {"--size", "40x40", "--free-layout", "--unique", "--timeout", "2"},
        {"--size", "100x100", "--free-layout", "--grade", "tazka", "--timeout", "3"},
        {design, "--unique", "--timeout", "2"},
    };
    for (const QStringList& arguments : cases) {
        const std::string what = arguments.join(' ').toStdString();
        const ProgramRun run = fill(arguments);
        EXPECT_FALSE(run.crashed) << what;
        EXPECT_EQ(run.exitCode, 1) << what << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("tichopisy: Krížovku sa nepodarilo vyplniť")))
            << what << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << what << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out)) << what;
    }
}

TEST(DesignVerbsTest, AmbiguousCrosswordIsStatusOneWithBothReadings) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString list = Write(dir, QStringLiteral("list"), "lak\r\nlek\r\n");
    const QString crossword =
        Write(dir, QStringLiteral("lak.tpy"), "2 4\r\n****\r\n*LAK\r\n\r\n****\r\n*___\r\n");
    const ProgramRun run = RunProgram({"--check", crossword, "--words", list});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains(QStringLiteral("LAK alebo LEK"))) << run.out.toStdString();
    EXPECT_TRUE(
        run.out.endsWith(QStringLiteral("\nObťažnosť: nedá sa vylúštiť bez hádania (bez "
                                        "hádania 66 %, len jediní kandidáti 66 %)\n")))
        << run.out.toStdString();
}

// LAK and AS are common; LEK and ES, known to the whole list only, read the A as E. The check
// says so in the words of the fill's summary and ends with 3, as the fill does.
TEST(DesignVerbsTest, UniqueOnlyWithCommonWordsIsStatusThree) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString list =
        Write(dir, QStringLiteral("list"), "lak;60\r\nlek;10\r\nas;60\r\nes;10\r\n");
    const QString crossword = Write(dir, QStringLiteral("lak.tpy"),
                                    "3 4\r\n****\r\n*LAK\r\n**S*\r\n\r\n****\r\n*___\r\n**_*\r\n");
    const ProgramRun check = RunProgram({"--check", crossword, "--words", list});
    EXPECT_EQ(check.exitCode, 3) << check.err.toStdString();
    EXPECT_TRUE(check.out.startsWith(
        QStringLiteral("Riešenie je jednoznačné len s bežnými slovami; s celým zoznamom sa "
                       "líši v 1 políčku.\n")))
        << check.out.toStdString();
}

TEST(DesignVerbsTest, CheckAddsOneLineWithTheGrade) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // LAK/LEK and AS/ÁS: only the crossing tells the vowel, so single candidates are not enough.
    const QString list = Write(dir, QStringLiteral("list"), "lak\r\nlek\r\nas\r\n\xe1s\r\n");
    const QString crossword = Write(dir, QStringLiteral("lak.tpy"),
                                    "3 4\r\n****\r\n*LAK\r\n**S*\r\n\r\n****\r\n*___\r\n**_*\r\n");
    const ProgramRun run = RunProgram({"--check", crossword, "--words", list});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Riešenie je jednoznačné.\n"
                                      "Obťažnosť: ťažká (bez hádania 100 %, len jediní "
                                      "kandidáti 75 %)\n"));
}

}  // namespace

namespace {

// A designer's list may score its words; a bad score stops the verb before any work, and
// the one line on stderr names the line and the file.
TEST(DesignVerbsTest, ABadScoreInTheListNamesItsLineAndFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("out.tpy"));
    const QString list = Write(dir, QStringLiteral("zoznam"), "pes;60\r\nosa\r\nkos;120\r\n");
    // Every letter cell is filled here, so --check is not stopped by an open cell and gets as far
    // as the list.
    const QString done =
        Write(dir, QStringLiteral("done.tpy"), "2 4\r\n****\r\n*SPE\r\n\r\n****\r\n*___\r\n");
    for (const QStringList& arguments :
         {QStringList{"--fill", out, "--size", "5x5", "--words", list},
          QStringList{"--check", done, "--words", list}}) {
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        // Comparing the whole of stderr, with its final newline, also proves that the message is a
        // single line and the same for both verbs.
        EXPECT_EQ(run.err, QStringLiteral("tichopisy: Zoznam slov %1 má na riadku 3 chybné skóre: "
                                          "riadok má byť slovo;skóre s celým číslom od 0 do "
                                          "100.\n")
                               .arg(list))
            << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

}  // namespace
