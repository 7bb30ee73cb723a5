// --collection: a series of fair puzzles, the same from a seed, continued after a stop, and
// its booklet.
#include "design/collection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <sstream>

#include "cli_fixture.h"
#include "design/check_grade.h"
#include "design/grid.h"
#include "design/unique.h"
#include "io/files.h"
#include "io/qtext.h"
#include "io/word_list.h"
#include "model/cross.h"
#include "support/pdf_text.h"

namespace {

// Eight puzzles give four of each of the two grades in the recipe, and fill more than one solution
// page in the booklet at six to a page.
constexpr int kCount = 8;
const QStringList kRecipe = {QStringLiteral("--size"),  QStringLiteral("7x7"),
                             QStringLiteral("--grade"), QStringLiteral("lahka,stredna"),
                             QStringLiteral("--seed"),  QStringLiteral("34")};

// The index counts from 0 and the file names from 01, so index 0 is 01.tpy and index 7 is 08.tpy.
QString Name(int i) { return QStringLiteral("%1.tpy").arg(i + 1, 2, 10, QLatin1Char('0')); }

// A file that cannot be opened reads as empty, the same as an empty one. Comparing two results is
// therefore not enough: two missing files would look equal.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ProgramRun MakeCollection(const QString& folder, const QStringList& more = {}) {
    return RunProgram(QStringList{QStringLiteral("--collection"), QString::number(kCount), folder} +
                      kRecipe + more);
}

// The files a run leaves that must come out the same byte for byte (the PDF holds its date).
const QStringList kSameFiles = {QStringLiteral("zbierka.words"), QStringLiteral("zbierka.txt"),
                                QStringLiteral("zbierka.html")};

// The check for emptiness comes first for that reason: a file absent from both folders fails here
// instead of passing as identical.
void ExpectSameCollection(const QString& a, const QString& b) {
    QStringList names = kSameFiles;
    for (int i = 0; i < kCount; ++i) names << Name(i);
    for (const QString& name : names) {
        const QByteArray first = Bytes(QDir(a).filePath(name));
        EXPECT_FALSE(first.isEmpty()) << name.toStdString();
        EXPECT_EQ(first, Bytes(QDir(b).filePath(name))) << name.toStdString();
    }
}

std::unique_ptr<krizovka> ReadPuzzle(const QString& path) {
    std::istringstream in(Bytes(path).toStdString(), std::ios::binary);
    return krizovka::Read(in);
}

class CollectionTest : public ::testing::Test {
protected:
    // The collection is made once and shared by the tests of this suite, which only read it; a
    // test that needs to change files works in a sibling folder of the same temporary directory.
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir();
        const ProgramRun run = MakeCollection(Folder());
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static QString Folder() { return dir_->filePath(QStringLiteral("zbierka")); }
    static QTemporaryDir* dir_;
};

QTemporaryDir* CollectionTest::dir_ = nullptr;

TEST_F(CollectionTest, EveryPuzzleIsUniqueOfItsGradeAndNoLongerWordComesTwice) {
    const auto index = LoadWordList(DataFile(QStringLiteral("dictionary/slovak")));
    // Short words are too few to be used only once, so the limit for two and three letters is
    // worked out from the word list, the number of puzzles and the empty 7x7 frame.
    const design::ShortWordBound bound =
        design::ShortWordBoundFor(*index, kCount, design::EmptyFrame(7, 7));
    const QStringList summary =
        FromCp1250(Bytes(QDir(Folder()).filePath(QStringLiteral("zbierka.txt"))).toStdString())
            .split(QStringLiteral("\r\n"));
    // The map counts each word over the whole series and also keeps the words in byte order, which
    // is the order the word file is compared in below.
    std::map<std::string, int> uses;
    for (int i = 0; i < kCount; ++i) {
        const auto crossword = ReadPuzzle(QDir(Folder()).filePath(Name(i)));
        ASSERT_TRUE(crossword);
        const design::Grid grid = design::GridOf(*crossword);
        design::Puzzle puzzle;
        ASSERT_TRUE(design::PuzzleOf(grid, puzzle));
        EXPECT_EQ(design::CheckUniqueness(puzzle, *index).verdict,
                  design::Uniqueness::Verdict::Unique)
            << i;
        // The grades cycle as asked, and the check agrees with the summary.
        const design::Grade asked = i % 2 == 0 ? design::Grade::Easy : design::Grade::Medium;
        const design::Grade graded = GradeForCheck(puzzle, *index).grade;
        EXPECT_EQ(graded, asked) << i;
        // The first two lines of the summary come before the puzzles, so the line for puzzle i is
        // at 2 + i.
        EXPECT_TRUE(summary[2 + i].startsWith(Name(i) + QStringLiteral(": obťažnosť ") +
                                              FromCp1250(design::GradeName(graded))))
            << summary[2 + i].toStdString();
        for (const std::string& word : design::WordsOf(grid)) ++uses[word];
    }
    std::string words;
    for (const auto& [word, count] : uses) {
        // Four letters or more may come once in the whole series. Shorter words take the limit for
        // their own length.
        const int allowed = word.size() >= 4   ? 1
                            : word.size() == 2 ? bound.twoLetters
                                               : bound.threeLetters;
        EXPECT_LE(count, allowed) << word;
        words += word + "\r\n";
    }
    // The word file lists each used word once, however often it was used, sorted and with a CRLF
    // after each.
    EXPECT_EQ(Bytes(QDir(Folder()).filePath(QStringLiteral("zbierka.words"))).toStdString(), words);
}

TEST_F(CollectionTest, SameSeedGivesTheSameBytesAlsoAfterAStop) {
    const QString again = dir_->filePath(QStringLiteral("znova"));
    ASSERT_EQ(MakeCollection(again).exitCode, 0);
    ExpectSameCollection(Folder(), again);

    // A stop after the fourth puzzle, in the middle of writing the third again: the files a
    // run writes at its end are missing, a puzzle file is cut short.
    const QString stopped = dir_->filePath(QStringLiteral("zastavena"));
    ASSERT_TRUE(QDir().mkpath(stopped));
    // The state file is copied along with puzzles 01 to 04, so the next run finds a collection to
    // continue and not a folder of unrelated files.
    QStringList kept = {QStringLiteral("zbierka.stav")};
    for (int i = 0; i < 4; ++i) kept << Name(i);
    for (const QString& name : kept) {
        ASSERT_TRUE(QFile::copy(QDir(Folder()).filePath(name), QDir(stopped).filePath(name)));
    }
    QFile cut(QDir(stopped).filePath(Name(2)));
    // ReadWrite keeps the content in place. WriteOnly would empty the file first, and the resize
    // would then leave 40 zero bytes and not the first 40 bytes of a real puzzle.
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    ASSERT_TRUE(cut.resize(40));
    cut.close();
    const ProgramRun run = MakeCollection(stopped);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Four puzzle files are present but only 01 and 02 count as done: the run resumes at the
    // damaged third, even though the fourth is whole.
    EXPECT_TRUE(run.out.contains(QStringLiteral("za 2 hotovými"))) << run.out.toStdString();
    ExpectSameCollection(Folder(), stopped);

    // Another recipe in the same folder would mix two collections: refused, nothing touched.
    const ProgramRun other = RunProgram({QStringLiteral("--collection"), QStringLiteral("2"),
                                         stopped, QStringLiteral("--size"), QStringLiteral("7x7"),
                                         QStringLiteral("--seed"), QStringLiteral("35")});
    EXPECT_EQ(other.exitCode, 2) << other.err.toStdString();
    ExpectSameCollection(Folder(), stopped);
}

// The result is -1 when pdfinfo cannot run or prints no page count, so the comparison with the
// expected number fails.
int PdfPages(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(60000);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Giving the same number as first and last page limits the text to one page, counted from 1; the
// final dash sends it to standard output.
QString PageText(const QString& pdf, int page) {
    QProcess process;
    process.start(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The capital letters of a text, counted: a grid's legends and letters, headings' capitals.
std::map<QChar, int> Capitals(const QString& text) {
    std::map<QChar, int> count;
    for (const QChar ch : text) {
        if (ch.isUpper()) ++count[ch];
    }
    return count;
}

// A sign of -1 subtracts. Entries that reach zero are erased, so an empty map means both sides had
// exactly the same capitals, while a surplus stays as a positive count and a shortage as a
// negative one.
void Add(std::map<QChar, int>& into, const std::map<QChar, int>& more, int sign) {
    for (const auto& [ch, n] : more) into[ch] += sign * n;
    std::erase_if(into, [](const auto& entry) { return entry.second == 0; });
}

TEST_F(CollectionTest, BookletHoldsTitlePuzzlesAndTheirSolutions) {
    const QString pdf = QDir(Folder()).filePath(QStringLiteral("zbierka.pdf"));
    const int perPage = 6;
    // The division rounds up: (8 + 5) / 6 gives 2 solution pages. With the title page and eight
    // puzzle pages the booklet has 1 + 8 + 2 = 11.
    const int solutionPages = (kCount + perPage - 1) / perPage;
    ASSERT_EQ(PdfPages(pdf), 1 + kCount + solutionPages);
    for (int s = 0; s < solutionPages; ++s) {
        // A solution shows what its puzzle's page shows (the legends) and the letters; the
        // page headings add "Riešenia" and, on each puzzle's page, "Čas lúštenia".
        std::map<QChar, int> letters = Capitals(PageText(pdf, 2 + kCount + s));
        Add(letters, Capitals(QStringLiteral("Riešenia")), -1);
        // The first solution page covers puzzles 0 to 5 and the second only 6 and 7, where the
        // count of puzzles cuts the range short.
        for (int i = s * perPage; i < std::min(kCount, (s + 1) * perPage); ++i) {
            // Page 1 is the title, so puzzle i is on page 2 + i. Subtracting that page also takes
            // away its heading, which the solution page does not have, and the next line puts
            // those capitals back.
            Add(letters, Capitals(PageText(pdf, 2 + i)), -1);
            Add(letters, Capitals(QStringLiteral("Čas lúštenia")), +1);
            const auto crossword = ReadPuzzle(QDir(Folder()).filePath(Name(i)));
            const design::Grid grid = design::GridOf(*crossword);
            std::string solution;
            for (const char cell : grid.cells) {
                if (!IsLegendMarker(cell)) solution += cell;
            }
            // Once the legends are gone, the solution letters are what should remain, so taking
            // them away has to leave nothing.
            Add(letters, Capitals(FromCp1250(solution)), -1);
        }
        EXPECT_TRUE(letters.empty())
            << "page " << 2 + kCount + s << ": " << letters.size() << " letters differ";
    }
}

TEST(CollectionInputTest, BadInputIsOneLineStatusTwoAndNothingWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("zbierka"));
    // A plain file stands where a collection folder would have to be, both as the target itself
    // and as the parent of one.
    const QString file = dir.filePath(QStringLiteral("subor"));
    QFile plain(file);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString proverbs = dir.filePath(QStringLiteral("prislovia.txt"));
    QFile lines(proverbs);
    ASSERT_TRUE(lines.open(QIODevice::WriteOnly));
    lines.write("Oko za oko.\nBez práce nie sú koláče, ani dobré a veľké rožky.\n");
    lines.close();
    const std::vector<QStringList> cases = {
        {"--collection", "0", out, "--size", "7x7"},
        {"--collection", "1000", out, "--size", "7x7"},
        {"--collection", "x", out, "--size", "7x7"},
        {"--collection", "2", file, "--size", "7x7"},
        {"--collection", "2", file + QStringLiteral("/pod"), "--size", "7x7"},
        {"--collection", "2", out},
        {"--collection", "2", out, "--size", "7x7", "--grade", "lahka,hravá"},
        {"--collection", "2", out, "--size", "7x7", "--proverbs", proverbs},
    };
    for (const QStringList& arguments : cases) {
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        // The target folder itself must not appear, so each case has to be refused before the
        // folder is created.
        EXPECT_FALSE(QFileInfo::exists(out)) << arguments.join(' ').toStdString();
    }
    // The proverb that cannot fit is named by its line, before any fill.
    const ProgramRun run =
        RunProgram({"--collection", "2", out, "--size", "7x7", "--proverbs", proverbs});
    EXPECT_TRUE(run.err.contains(QStringLiteral("riadku 2"))) << run.err.toStdString();
}

}  // namespace
