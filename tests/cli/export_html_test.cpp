// tichopisy --export OUT.html: one page that holds the puzzle but not its answers in plain view.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <memory>

#include "cli_fixture.h"
#include "io/qtext.h"
#include "model/cross.h"
#include "support/shipped_crosswords.h"

namespace {

constexpr qint64 MOST_BYTES = 300 * 1024;
// The tag is matched byte for byte. If the page writes its attributes in another order, no data is
// found and the comparison of rows fails.
const QByteArray DATA_START = "<script type=\"application/json\" id=\"puzzle\">";

std::unique_ptr<krizovka> ReadCrossword(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return krizovka::Create(file, nullptr);
}

// Every run of two letter cells or more, across and down, that has a vowel: a word the page
// must not show, while a word of consonants alone is its own legend anyway.
QStringList WordsWithVowels(const krizovka& grid) {
    // Only runs of at least three letters with a vowel are returned. For the row *LAK*SPE the
    // result is LAK and SPE, while a run such as STR is dropped.
    QStringList words;
    for (const bool across : {true, false}) {
        const int lines = across ? grid.rows : grid.cols;
        const int length = across ? grid.cols : grid.rows;
        for (int line = 0; line < lines; ++line) {
            std::string word;
            bool vowel = false;
            // The loop goes one step past the last cell. The null cell there ends a run that
            // reaches the edge just as a legend cell would, so the last word of a line is not
            // lost.
            for (int i = 0; i <= length; ++i) {
                const policko* cell =
                    i == length ? nullptr : &(across ? grid.At(line, i) : grid.At(i, line));
                if (cell != nullptr && cell->IsLetter()) {
                    word.push_back(cell->solution);
                    vowel = vowel || IsVowel(cell->solution);
                    continue;
                }
                if (word.size() >= 3 && vowel) words << FromCp1250(word);
                word.clear();
                vowel = false;
            }
        }
    }
    return words;
}

// Without the opening tag the result is an empty object, whose rows read as 0.
QJsonObject PageData(const QByteArray& page) {
    const qsizetype start = page.indexOf(DATA_START);
    if (start < 0) return {};
    const qsizetype from = start + DATA_START.size();
    const qsizetype end = page.indexOf("</script>", from);
    return QJsonDocument::fromJson(page.mid(from, end - from)).object();
}

}  // namespace

TEST(ExportHtmlTest, EveryShippedCrosswordIsOnePageWithItsLayoutAndNoAnswerInSight) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& sample : ShippedCrosswordFiles()) {
        SCOPED_TRACE(sample.filename().string());
        // Each crossword is exported over the page of the one before, so the loop also relies on
        // an existing file being replaced.
        const QString out = folder.filePath(QStringLiteral("page.html"));
        const ProgramRun run =
            RunProgram({QStringLiteral("--export"), out, QString::fromStdString(sample.string()),
                        QStringLiteral("--title"), QStringLiteral("Moja <b>krížovka</b> & spol.")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray page = file.readAll();
        EXPECT_LE(page.size(), MOST_BYTES);
        EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
        EXPECT_TRUE(page.contains("<html lang=\"sk\">"));
        EXPECT_TRUE(page.contains("Moja &lt;b&gt;krížovka&lt;/b&gt; &amp; spol."));
        // The title carries the only bold tag that is looked for, so finding one would mean that
        // the title reached the page unescaped.
        EXPECT_FALSE(page.contains("<b>"));
        // Nothing is fetched: no address, no file beside the page, no import left over.
        for (const char* outside : {"http:", "https:", "src=\"", "stylesheet", "import ", "url("}) {
            EXPECT_FALSE(page.contains(outside)) << outside;
        }

        // The file is read again here, independently of the exported page, to give the layout and
        // legends that the page data must match.
        const auto grid = ReadCrossword(sample);
        const QJsonObject data = PageData(page);
        ASSERT_EQ(data[QStringLiteral("rows")].toInt(), grid->rows);
        ASSERT_EQ(data[QStringLiteral("cols")].toInt(), grid->cols);
        const QJsonArray rows = data[QStringLiteral("grid")].toArray();
        QJsonArray legends;
        for (int r = 0; r < grid->rows; ++r) {
            QString expected;
            for (int c = 0; c < grid->cols; ++c) {
                const policko& cell = grid->At(r, c);
                expected += !cell.IsLetter()        ? QLatin1Char('#')
                            : cell.kind == ckSecret ? QLatin1Char('*')
                                                    : QLatin1Char('.');
                // A legend cell with no clue either way shows as # in its row but gets no entry.
                // The others are keyed by their running number: row 1, column 2 of a grid 10 wide
                // is 12.
                if (!cell.IsLetter() && (!cell.clueAcross.empty() || !cell.clueDown.empty())) {
                    legends.append(QJsonArray{r * grid->cols + c, FromCp1250(cell.clueAcross),
                                              FromCp1250(cell.clueDown)});
                }
            }
            EXPECT_EQ(rows.at(r).toString(), expected) << r;
        }
        // Arrays compare in order, so the page must list its clues row by row and from left to
        // right.
        EXPECT_EQ(data[QStringLiteral("clues")].toArray(), legends);

        const QString text = QString::fromUtf8(page);
        // The whole page is searched, script and data included, so the solution must not be stored
        // there as readable words.
        for (const QString& word : WordsWithVowels(*grid)) {
            EXPECT_FALSE(text.contains(word)) << word.toStdString();
        }
    }
}

TEST(ExportHtmlTest, BadInputIsOneLineStatusTwoAndNoFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile bad(folder.filePath(QStringLiteral("bad.tpy")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("rows 3 4\r\n*|**\r\n");
    bad.close();
    // A solution no page key types, and a file that is only its first line: the first page
    // could never be solved, the second would be solved before the first tap.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    // The < is the third character of the second solution row, which is the position the message
    // is expected to give, counted from 1.
    const QString untypable =
        write("lt.tpy", "3 3\r\n***\r\n*A<\r\n*&B\r\n\r\n***\r\n*__\r\n*__\r\n");
    const QString headerOnly = write("empty.tpy", "3 3\r\n");
    const QString sample = QString::fromStdString(ShippedCrosswordFiles().front().string());
    struct Case {
        const char* what;
        QString out;
        QString crossword;
        int fileSizeLimit;  // in blocks of ulimit -f; 0 for none
        const char* says;
        bool force = false;  // past the reader's checks, so that the page's own refusal answers
    };
    const Case cases[] = {
        {"damaged file", folder.filePath(QStringLiteral("a.html")), bad.fileName(), 0,
         "Chybný súbor"},
        {"missing folder", folder.filePath(QStringLiteral("no/a.html")), sample, 0, ""},
        {"full disk", folder.filePath(QStringLiteral("a.html")), sample, 8, ""},
        {"a letter no key types", folder.filePath(QStringLiteral("a.html")), untypable, 0,
         "„<“ v riešení (riadok 2, stĺpec 3)", true},
        {"no letter to find", folder.filePath(QStringLiteral("a.html")), headerOnly, 0,
         "ani jedno písmeno", true},
    };
    // Hidden entries are listed too, so a temporary file left behind by a failed export is noticed
    // as well as a finished page.
    const auto listing = [&] {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList before = listing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess shell;
        shell.setProcessEnvironment(NoDisplay());
        const QString limit =
            c.fileSizeLimit > 0 ? QStringLiteral("ulimit -f %1; ").arg(c.fileSizeLimit) : QString();
        // The shell sets the limit on itself and then exec replaces it with the program, which
        // inherits the limit. The exit status read below is therefore the program's own. Paths go
        // in as separate arguments and need no quoting.
        QStringList arguments{QStringLiteral("-c"),
                              limit + QStringLiteral("exec \"$0\" \"$@\""),
                              QStringLiteral(TICHOPISY_PROGRAM),
                              QStringLiteral("--export"),
                              c.out,
                              c.crossword};
        if (c.force) arguments << QStringLiteral("--force");
        shell.start(QStringLiteral("/bin/sh"), arguments);
        ASSERT_TRUE(shell.waitForFinished(120000));
        const QString err = QString::fromUtf8(shell.readAllStandardError());
        // Writing past the size limit raises a signal that kills a process by default. A normal
        // exit shows that the program turned the failed write into an error message.
        EXPECT_EQ(shell.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(shell.exitCode(), 2);
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.says))) << err.toStdString();
        // The folder must look as it did before the first case, so nothing partial from one case
        // can carry over into the next.
        EXPECT_EQ(listing(), before);
    }
}
