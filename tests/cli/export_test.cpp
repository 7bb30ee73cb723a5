// tichopisy --export on the shipped crosswords, and on input it must refuse.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <fstream>

#include "cli_fixture.h"
#include "io/qtext.h"
#include "model/cross.h"
#include "support/pdf_text.h"

namespace {

// Exports crosswords by running the program as a separate process, then opens what it wrote and
// compares that with the model's own reading of the same crossword. The fixture gives a test its
// own temporary folder, and a file written by one step is read by the next, so the export has to
// come before the check that opens its result. PDFs are judged from outside, by their extracted
// text, word boxes or a raster, which takes pdfinfo, pdftotext and pdftoppm on the search path.
// Refusals are judged by exit code, error text and an unchanged folder.
const QString SAMPLES = QStringLiteral(TICHOPISY_SOURCE_DIR "/data/aplikacia/crosswords/");

// What the model makes of a crossword file: legends, solution letters and the grid's size.
struct Expected {
    int rows = 0;
    int cols = 0;
    QStringList legends;  // each non-empty legend text, spaces left out
    QString letters;      // the solution letter of every letter cell
    // Kept beside the flattened lists because the ipuz check walks the cells one by one after Read
    // has returned.
    std::unique_ptr<krizovka> grid;
};

// Goes over the grid row by row and gathers letters and legends in that order. The local reference
// points at the object the pointer owns, so returning the struct leaves the grid where it is.
Expected Read(const QString& path) {
    std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::binary);
    Expected expected;
    expected.grid = krizovka::Create(file, nullptr);
    const krizovka& grid = *expected.grid;
    expected.rows = grid.rows;
    expected.cols = grid.cols;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            const policko& cell = grid.At(r, c);
            // The model holds a solution letter as one Windows-1250 byte, so it is made a
            // one-character string before conversion.
            if (cell.IsLetter()) expected.letters += FromCp1250(std::string(1, cell.solution));
            for (const std::string& clue : {cell.clueAcross, cell.clueDown}) {
                // A cell with both clues adds two entries, the across one first. Spaces go because
                // an exported legend may be broken over lines, and the extracted text is compared
                // without them too.
                if (!clue.empty()) expected.legends << FromCp1250(clue).remove(QLatin1Char(' '));
            }
        }
    }
    return expected;
}

// Makes texts comparable as bags of characters, whatever order the extractor gives them in: "KO
// SA" and "SOKA" both become "AKOS".
QString Sorted(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    std::sort(text.begin(), text.end());
    return text;
}

// The test framework builds a new object for each test, so the folder starts empty, and
// QTemporaryDir deletes it when the object goes.
class ExportTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running with no folder to write to.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // The extension of the name picks the format. Options follow the sample on the command line.
    ProgramRun Export(const QString& name, const QString& sample, QStringList options = {}) {
        return RunProgram(QStringList{QStringLiteral("--export"), Out(name), sample} + options);
    }
    QString Out(const QString& name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
};

}  // namespace

TEST_F(ExportTest, EverySampleToEveryFormat) {
    const QStringList samples = QDir(SAMPLES).entryList({QStringLiteral("*.tpy")}, QDir::Files);
    // Without a lower bound, a wrong or empty samples folder would let the loop below pass having
    // tested nothing.
    ASSERT_GE(samples.size(), 3);
    for (const QString& name : samples) {
        SCOPED_TRACE(name.toStdString());
        const QString sample = SAMPLES + name;
        const Expected expected = Read(sample);
        for (const QString& format : {QStringLiteral("pdf"), QStringLiteral("png"),
                                      QStringLiteral("svg"), QStringLiteral("ipuz")}) {
            // The output names are the same for each sample, so from the second sample on the
            // export also has to replace an existing file.
            const ProgramRun run = Export(QStringLiteral("puzzle.") + format, sample);
            EXPECT_EQ(run.exitCode, 0) << format.toStdString() << run.err.toStdString();
        }

        // The puzzle's PDF holds every legend as text; the solution's holds, beyond the same
        // legends, exactly the solution letters.
        const QString puzzle = PdfText(Out(QStringLiteral("puzzle.pdf")));
        // A copy, since the untouched text is needed again below to be subtracted from the
        // solution's.
        QString flat = puzzle;
        flat.remove(QRegularExpression(QStringLiteral("\\s")));
        for (const QString& legend : expected.legends) {
            EXPECT_TRUE(flat.contains(legend)) << legend.toStdString();
        }
        // Fatal on failure, because the next step extracts text from this very file.
        ASSERT_EQ(
            Export(QStringLiteral("solution.pdf"), sample, {QStringLiteral("--solution")}).exitCode,
            0);
        QString extra = Sorted(PdfText(Out(QStringLiteral("solution.pdf"))));
        // Subtracts one bag of characters from the other, one occurrence at a time: "AAKKO" less
        // "AK" leaves "AKO". Removal keeps the sorted order, so the rest can be compared directly
        // with the sorted letters.
        for (const QChar ch : Sorted(puzzle)) extra.remove(extra.indexOf(ch), 1);
        EXPECT_EQ(extra, Sorted(expected.letters));

        // The PNG at 300 dpi: a screen cell of 40 x 32 is 125 x 100 pixels.
        const QImage png(Out(QStringLiteral("puzzle.png")));
        // 40 * 300 / 96 is 125 and 32 * 300 / 96 is 100. The sizes must match exactly, so the
        // picture is the grid with no margin: 10 columns by 8 rows give 1250 x 800.
        EXPECT_EQ(png.size(), QSize(expected.cols * 125, expected.rows * 100));
        // The image stores whole dots per metre: 300 dpi is about 11811.02, and 11811 reads back
        // as 299.9994, hence the tolerance.
        EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, 300, 0.5);

        QFile svgFile(Out(QStringLiteral("puzzle.svg")));
        ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&svgFile);
        QString texts;
        while (!svg.atEnd()) {
            if (svg.readNext() == QXmlStreamReader::StartElement &&
                svg.name() == QStringLiteral("text")) {
                // readElementText moves the reader on to the closing tag and raises an error if it
                // meets a child element, which hasError reports below. The bar marks where one
                // text element ends.
                texts += svg.readElementText().remove(QLatin1Char(' ')) + QLatin1Char('|');
            }
        }
        EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
        for (const QString& legend : expected.legends) {
            // The bar ties the legend to the end of a text element: "abc" is found in "abc|" but
            // not in "abcd|", so a legend running on into other text fails.
            EXPECT_TRUE(texts.contains(legend + QLatin1Char('|'))) << legend.toStdString();
        }

        QFile ipuzFile(Out(QStringLiteral("puzzle.ipuz")));
        ASSERT_TRUE(ipuzFile.open(QIODevice::ReadOnly));
        QJsonParseError error;
        // A parse error gives an empty object here, so the error is asserted before any field is
        // looked at.
        const QJsonObject ipuz = QJsonDocument::fromJson(ipuzFile.readAll(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        EXPECT_EQ(ipuz[QStringLiteral("kind")].toArray().at(0).toString(),
                  QStringLiteral("http://ipuz.org/crossword/arrowword#1"));
        EXPECT_EQ(ipuz[QStringLiteral("dimensions")].toObject()[QStringLiteral("width")].toInt(),
                  expected.cols);
        EXPECT_EQ(ipuz[QStringLiteral("dimensions")].toObject()[QStringLiteral("height")].toInt(),
                  expected.rows);
        const QJsonArray rows = ipuz[QStringLiteral("puzzle")].toArray();
        const QJsonArray solution = ipuz[QStringLiteral("solution")].toArray();
        // Both arrays need the full height before rows are indexed. A row that is too short is
        // caught below: the missing cell reads as an empty string, which is neither a letter nor
        // "#".
        ASSERT_EQ(rows.size(), expected.rows);
        ASSERT_EQ(solution.size(), expected.rows);
        for (int r = 0; r < expected.rows; ++r) {
            for (int c = 0; c < expected.cols; ++c) {
                const policko& cell = expected.grid->At(r, c);
                const QJsonValue shown = rows.at(r).toArray().at(c);
                const QString solved = solution.at(r).toArray().at(c).toString();
                if (cell.IsLetter()) {
                    EXPECT_EQ(solved, FromCp1250(std::string(1, cell.solution)));
                    // For a letter cell only the solution is compared; what the puzzle array shows
                    // there is left open.
                    continue;
                }
                EXPECT_EQ(solved, QStringLiteral("#"));
                QStringList lines;
                for (const std::string& clue : {cell.clueAcross, cell.clueDown}) {
                    // Spaces stay here, unlike in the legends list, because ipuz must carry the
                    // exact text. Two clues are joined by a newline, and a cell without any
                    // expects an empty value.
                    if (!clue.empty()) lines << FromCp1250(clue);
                }
                EXPECT_EQ(shown.toObject()[QStringLiteral("value")].toString(),
                          lines.join(QLatin1Char('\n')))
                    << r << "," << c;
            }
        }
    }
}

// The cases share one folder, so anything a refused run leaves behind makes its own case and the
// later ones fail.
TEST_F(ExportTest, BadInputIsOneLineStatusTwoAndNoFile) {
    QFile bad(Out(QStringLiteral("bad.tpy")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The header opens with a word where a crossword file has its row and column counts.
    bad.write("rows 3 4\r\n*|**\r\n");
    bad.close();
    QFile old(Out(QStringLiteral("old.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Stands for an earlier export. A case below tries to write over it, and its bytes are
    // compared at the end.
    old.write("old");
    old.close();
    const QString sample = SAMPLES + QStringLiteral("velka.tpy");
    struct Case {
        const char* what;
        QStringList arguments;
        // In POSIX a block is 512 bytes, so 4 stops a file at 2048 bytes.
        int fileSizeLimit = 0;  // in blocks of ulimit -f; 0 for none
    };
    // The two limited cases differ on purpose: one writes over an existing file, which must
    // survive, and the other makes a new one, of which no part may remain.
    const Case cases[] = {
        {"missing file",
         {QStringLiteral("--export"), Out(QStringLiteral("a.pdf")),
          Out(QStringLiteral("none.tpy"))}},
        {"bad file",
         {QStringLiteral("--export"), Out(QStringLiteral("a.pdf")),
          Out(QStringLiteral("bad.tpy"))}},
        {"folder", {QStringLiteral("--export"), Out(QStringLiteral("a.png")), folder_.path()}},
        {"no file", {QStringLiteral("--export"), Out(QStringLiteral("a.svg"))}},
        {"two files", {QStringLiteral("--export"), Out(QStringLiteral("a.svg")), sample, sample}},
        {"unknown extension", {QStringLiteral("--export"), Out(QStringLiteral("a.doc")), sample}},
        {"no extension", {QStringLiteral("--export"), Out(QStringLiteral("a")), sample}},
        {"missing folder", {QStringLiteral("--export"), Out(QStringLiteral("no/a.pdf")), sample}},
        {"full disk", {QStringLiteral("--export"), Out(QStringLiteral("old.pdf")), sample}, 4},
        {"full disk ipuz", {QStringLiteral("--export"), Out(QStringLiteral("a.ipuz")), sample}, 4},
    };
    // Taken after the input files are made. Hidden entries count, so a forgotten temporary file
    // shows up too.
    const QStringList before =
        QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRun run;
        if (c.fileSizeLimit > 0) {
            QProcess shell;
            shell.setProcessEnvironment(NoDisplay());
            // The limit is set in the shell and inherited through exec, which puts the program in
            // the shell's place, so the exit status is the program's own. "$0" is the program and
            // "$@" its arguments, passed on unsplit.
            shell.start(
                QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"),
                            QStringLiteral("ulimit -f %1; exec \"$0\" \"$@\"").arg(c.fileSizeLimit),
                            QStringLiteral(TICHOPISY_PROGRAM)} +
                    c.arguments);
            ASSERT_TRUE(shell.waitForFinished(120000));
            // Going over the limit raises SIGXFSZ, which kills a process by default. The program
            // must live through it and report an ordinary error.
            run.crashed = shell.exitStatus() != QProcess::NormalExit;
            run.exitCode = shell.exitCode();
            run.err = QString::fromUtf8(shell.readAllStandardError());
        } else {
            run = RunProgram(c.arguments);
        }
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("tichopisy: "))) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_EQ(
            QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            before);
    }
    // The folder listing compares names only, so the old file's content needs this check of its
    // own.
    EXPECT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

TEST_F(ExportTest, ALargeGridSplitsOverPagesWithReadableLegendsAndNumbers) {
    QFile large(Out(QStringLiteral("large.tpy")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    large.write(LargeCrossword(100, 100));
    // Closing flushes the buffered bytes, so the program finds the whole file.
    large.close();
    const ProgramRun run = Export(QStringLiteral("large.pdf"), large.fileName());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {Out(QStringLiteral("large.pdf"))});
    info.waitForFinished(60000);
    // If pdfinfo prints nothing, the match is empty and the count becomes 0, which fails below.
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                          .match(QString::fromUtf8(info.readAllStandardOutput()))
                          .captured(1)
                          .toInt();
    EXPECT_GT(pages, 4);

    // Every word's box on paper: legends at least 6 pt high, and the numbers of the last row
    // and column on some page.
    QProcess boxes;
    boxes.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), Out(QStringLiteral("large.pdf")), QStringLiteral("-")});
    boxes.waitForFinished(120000);
    const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
    // Groups 1 to 4 are the box in points and group 5 is the word, so group 4 less group 2 is the
    // height: yMin 100 and yMax 107.5 give 7.5.
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    int legends = 0;
    int hundreds = 0;
    auto it = word.globalMatch(html);
    while (it.hasNext()) {
        const auto match = it.next();
        const QString text = match.captured(5);
        // Counted before numbers are skipped, as "100" is itself a number.
        if (text == QStringLiteral("100")) ++hundreds;
        bool number = false;
        text.toInt(&number);
        // Numbers are exempt from the height rule, which is about legends.
        if (number) continue;
        ++legends;
        const double height = match.captured(4).toDouble() - match.captured(2).toDouble();
        EXPECT_GE(height, 6.0) << text.toStdString();
    }
    // Counts words, not whole legends. It also keeps an empty extraction from passing with no
    // height checked.
    EXPECT_GT(legends, 1000);
    // One for the last row and one for the last column; numbers repeated on further pages only add
    // to it.
    EXPECT_GE(hundreds, 2);
}

namespace {

// Where the ink of a page lies: the bounding box of every pixel darker than the paper.
QRect Inked(const QImage& page) {
    // Starts as a null rectangle, and uniting that with a pixel gives the pixel. A blank page
    // therefore returns an empty rectangle, which the caller checks for.
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 250) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// A grid smaller than its page stands in the page's middle, with its heading or without.
TEST_F(ExportTest, ASmallGridIsCentredOnItsPage) {
    struct Case {
        const char* sample;
        QStringList options;
    };
    // With a title, the ink covers heading and grid together, so it is the pair that must stand in
    // the middle.
    const Case cases[] = {
        {"osem.tpy", {}},
        {"male_slovo.tpy", {QStringLiteral("--title"), QStringLiteral("Malé slovo")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const ProgramRun run =
            Export(QStringLiteral("page.pdf"), SAMPLES + QString::fromLatin1(c.sample), c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QProcess raster;
        // At 30 dpi a pixel is 2.4 pt. With -singlefile no page number is added to the name, so
        // the result is page.png.
        raster.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), Out(QStringLiteral("page.pdf")),
                      Out(QStringLiteral("page"))});
        ASSERT_TRUE(raster.waitForFinished(60000));
        const QImage page(Out(QStringLiteral("page.png")));
        ASSERT_FALSE(page.isNull());
        // right() and bottom() are the last inked pixels, so the far margin is the size less 1
        // less that: ink from 10 to 89 on a width of 100 leaves 10 on both sides.
        const QRect ink = Inked(page);
        ASSERT_FALSE(ink.isEmpty());
        // A pixel either way for the rounding of the raster.
        EXPECT_NEAR(ink.left(), page.width() - 1 - ink.right(), 2)
            << ink.left() << ' ' << ink.right();
        EXPECT_NEAR(ink.top(), page.height() - 1 - ink.bottom(), 2)
            << ink.top() << ' ' << ink.bottom();
    }
}

}  // namespace

namespace {

// The command line takes an ipuz puzzle wherever it takes a crossword: the exported one checks
// and exports as its crossword does.
TEST_F(ExportTest, AnExportedIpuzIsTakenAsItsCrossword) {
    const QString sample = SAMPLES + QStringLiteral("tajnicka.tpy");
    ASSERT_EQ(Export(QStringLiteral("t.ipuz"), sample).exitCode, 0);
    // The crossword's own check is the yardstick, so the test holds whatever the verdict on the
    // sample is.
    const ProgramRun fromTpy = RunProgram({QStringLiteral("--check"), sample});
    const ProgramRun fromIpuz =
        RunProgram({QStringLiteral("--check"), Out(QStringLiteral("t.ipuz"))});
    EXPECT_EQ(fromIpuz.exitCode, fromTpy.exitCode) << fromIpuz.err.toStdString();
    EXPECT_EQ(fromIpuz.out, fromTpy.out);
    ASSERT_EQ(Export(QStringLiteral("again.ipuz"), Out(QStringLiteral("t.ipuz"))).exitCode, 0);
    QFile first(Out(QStringLiteral("t.ipuz")));
    QFile again(Out(QStringLiteral("again.ipuz")));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && again.open(QIODevice::ReadOnly));
    // Compared byte for byte, so anything that varied between runs, such as a time of writing,
    // would break this.
    EXPECT_EQ(again.readAll(), first.readAll()) << "an ipuz read and written again is the same";
}

}  // namespace
