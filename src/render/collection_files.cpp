// Making a collection: the puzzles one by one, each kept as soon as it is whole, then the
// words, the summary, the booklet and the web page.
#include "render/collection_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "design/fill.h"
#include "design/grid.h"
#include "io/files.h"
#include "io/outside_file.h"
#include "io/qtext.h"
#include "io/word_list.h"
#include "model/cross.h"
#include "model/look.h"
#include "render/booklet.h"
#include "render/collection_html.h"
#include "render/textures.h"

namespace {

// Builds a numbered series of crosswords in one folder and can go on where an earlier run stopped.
// MakeCollection loads the word list, settles the seed, derives a key from the recipe and refuses
// a folder with another key; ReadFinished then takes over the puzzles already on disk and
// FillTheRest makes the others. The Finished list and the SeriesWords grow together, so a new
// puzzle is made with the words of the earlier ones known. The state file, headed by the key, is
// rewritten after each new puzzle, and the closing files follow once the count is reached.
const char* const kStateFile = "zbierka.stav";

// The 64-bit FNV-1a hash; the multiplication wraps, as unsigned arithmetic does. Its values stand
// in the state file, so a change to it would make ReadFinished reject the puzzles of earlier runs.
std::uint64_t Fnv64(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char ch : bytes) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Index 0 gives 01.tpy and index 99 gives 100.tpy: the index counts from zero, the name from one,
// with at least two digits.
QString PuzzleName(int index) {
    return QStringLiteral("%1.tpy").arg(index + 1, 2, 10, QLatin1Char('0'));
}

// A finished puzzle as the state file remembers it, beside the file's own bytes.
struct Finished {
    design::SeriesPuzzle puzzle;
    std::uint64_t fileHash = 0;
};

// The fields and their order must match the reads in ReadFinished: number from one, seed, attempt,
// grade as an integer, hash of the file.
std::string StateLine(int index, const Finished& done) {
    std::ostringstream line;
    line << index + 1 << ' ' << done.puzzle.seed << ' ' << done.puzzle.attempt << ' '
         << static_cast<int>(done.puzzle.grade) << ' ' << done.fileHash << "\r\n";
    return line.str();
}

// The puzzles of an earlier run of the same recipe whose files are still as it wrote them,
// from the first on; the run goes on after the last of them.
std::vector<Finished> ReadFinished(const QDir& folder, const std::string& key, int count) {
    QFile state(folder.filePath(QString::fromLatin1(kStateFile)));
    if (!state.open(QIODevice::ReadOnly)) return {};
    std::istringstream in(state.read(1 << 20).toStdString());
    std::string line;
    // getline drops only the line feed, so the carriage return that StateText writes is still at
    // the end. Another recipe or seed gives another key, and nothing is reused.
    if (!std::getline(in, line) || line != key + "\r") return {};
    std::vector<Finished> finished;
    int number = 0;
    int grade = 0;
    Finished done;
    while (static_cast<int>(finished.size()) < count &&
           in >> number >> done.puzzle.seed >> done.puzzle.attempt >> grade >> done.fileHash) {
        // Numbers must run 1, 2, 3 without a gap. The first bad line, or missing or changed file,
        // ends the list, and the puzzles after it are made anew even if their files are intact,
        // because each was made with the words of those before it.
        if (number != static_cast<int>(finished.size()) + 1 || grade < 0 ||
            grade > static_cast<int>(design::Grade::Hard)) {
            break;
        }
        QFile file(folder.filePath(PuzzleName(number - 1)));
        if (!file.open(QIODevice::ReadOnly)) break;
        const std::string bytes = file.readAll().toStdString();
        if (Fnv64(bytes) != done.fileHash) break;
        std::istringstream crossword(bytes, std::ios::binary);
        std::unique_ptr<krizovka> read;
        try {
            read = krizovka::Read(crossword);
        } catch (const std::exception&) {
            break;
        }
        done.puzzle.grid = design::GridOf(*read);
        done.puzzle.grade = static_cast<design::Grade>(grade);
        done.puzzle.uniqueInList = true;
        finished.push_back(done);
    }
    return finished;
}

// A run without --seed in a folder begun with the same recipe goes on with its seed.
void AdoptSeed(CollectionJob& job, const std::string& prefix) {
    QFile state(QDir(job.folder).filePath(QString::fromLatin1(kStateFile)));
    if (!state.open(QIODevice::ReadOnly)) return;
    const std::string line = state.readLine(4096).trimmed().toStdString();
    if (line.rfind(prefix, 0) != 0) return;
    bool ok = false;
    const std::uint64_t seed = QString::fromStdString(line.substr(prefix.size())).toULongLong(&ok);
    if (ok) job.seed = seed;
}

// A folder that holds another collection, or puzzle files of no collection, is not written
// over: those puzzles would be lost or mixed with the new ones.
std::optional<QString> OtherCollection(const CollectionJob& job, const std::string& key) {
    const QDir folder(job.folder);
    QFile state(folder.filePath(QString::fromLatin1(kStateFile)));
    if (state.open(QIODevice::ReadOnly)) {
        if (state.readLine(4096).trimmed().toStdString() == key) return std::nullopt;
    } else {
        bool any = false;
        for (int i = 0; i < job.count && !any; ++i) any = folder.exists(PuzzleName(i));
        if (!any) return std::nullopt;
    }
    return QStringLiteral(
               "V priečinku %1 je iná zbierka alebo iné tichopisy; zvoľte prázdny "
               "priečinok alebo voľby, s ktorými zbierka vznikla.")
        .arg(job.folder);
}

std::string StateText(const std::string& key, const std::vector<Finished>& finished) {
    std::string text = key + "\r\n";
    for (std::size_t i = 0; i < finished.size(); ++i) {
        text += StateLine(static_cast<int>(i), finished[i]);
    }
    return text;
}

int WordCount(const design::Grid& grid) {
    int count = 0;
    for (const design::Run& run : design::RunsOf(grid)) count += run.cells.size() >= 2 ? 1 : 0;
    return count;
}

std::string SummaryText(const CollectionJob& job, const design::ShortWordBound& bound,
                        const std::vector<Finished>& finished) {
    QString text = QStringLiteral("%1: %2 tichopisov %3×%4, semienko %5\r\n")
                       .arg(job.title)
                       .arg(finished.size())
                       .arg(job.rows)
                       .arg(job.cols)
                       .arg(job.seed);
    text += QStringLiteral(
                "Slovo zo štyroch a viac písmen najviac raz, z dvoch písmen najviac %1-krát, "
                "z troch najviac %2-krát.\r\n")
                .arg(bound.twoLetters)
                .arg(bound.threeLetters);
    for (std::size_t i = 0; i < finished.size(); ++i) {
        const design::SeriesPuzzle& p = finished[i].puzzle;
        text += QStringLiteral(
                    "%1: obťažnosť %2, %3 slov, %4 políčok s legendou, %5, "
                    "semienko %6\r\n")
                    .arg(PuzzleName(static_cast<int>(i)))
                    .arg(FromCp1250(design::GradeName(p.grade)))
                    .arg(WordCount(p.grid))
                    .arg(p.grid.LegendCount())
                    .arg(p.uniqueInList ? QStringLiteral("jednoznačná v celom zozname")
                                        : QStringLiteral("jednoznačná len s bežnými slovami"))
                    .arg(p.seed);
    }
    return ToCp1250(text);
}

std::string WordsText(const design::SeriesWords& series) {
    std::string text;
    for (const auto& entry : series.Counts()) text += entry.first + "\r\n";
    return text;
}

// The crosswords of the finished puzzles, as the booklet and the page draw them.
std::vector<std::unique_ptr<krizovka>> Crosswords(const std::vector<Finished>& finished) {
    std::vector<std::unique_ptr<krizovka>> crosswords;
    for (const Finished& done : finished) {
        // PuzzleFileText is also what FillTheRest saves, so the drawings come from the same text
        // as the puzzle files.
        std::istringstream in(design::PuzzleFileText(done.puzzle.grid), std::ios::binary);
        crosswords.push_back(krizovka::Read(in));
    }
    return crosswords;
}

// What closes a collection: every file but the puzzles, each written whole.
std::optional<QString> WriteClosingFiles(const CollectionJob& job, const QDir& folder,
                                         const design::ShortWordBound& bound,
                                         const design::SeriesWords& series,
                                         const std::vector<Finished>& finished) {
    // SaveWholeFile returns a text only on failure, so the steps below stop at the first error.
    // The state file is left as it is: a repeated run with untouched puzzle files finds them
    // finished and writes just the closing files again.
    const auto save = [&folder](const char* name, const std::string& bytes) {
        return SaveWholeFile(folder.filePath(QString::fromLatin1(name)), bytes);
    };
    if (auto failure = save("zbierka.words", WordsText(series))) return failure;
    if (auto failure = save("zbierka.txt", SummaryText(job, bound, finished))) return failure;
    // owned must outlive crosswords and entries, which hold bare pointers into it.
    const std::vector<std::unique_ptr<krizovka>> owned = Crosswords(finished);
    std::vector<const krizovka*> crosswords;
    crosswords.reserve(owned.size());
    for (const auto& crossword : owned) crosswords.push_back(crossword.get());
    AppearanceSettings look;
    LoadTextureTiles(look);
    look.ApplyTexture();
    const QByteArray pdf = BookletPdf(crosswords, job.title, job.blackAndWhite, look);
    const QString pdfPath = folder.filePath(QStringLiteral("zbierka.pdf"));
    if (pdf.isEmpty()) return CannotSaveText(pdfPath, QStringLiteral("PDF sa nepodarilo vytvoriť"));
    if (auto failure = SaveWholeFile(pdfPath, pdf.toStdString())) return failure;
    std::vector<CollectionEntry> entries;
    for (std::size_t i = 0; i < finished.size(); ++i) {
        entries.push_back({crosswords[i], finished[i].puzzle.grade});
    }
    return save("zbierka.html", CollectionHtml(entries, job.title).toStdString());
}

// A proverb's line as rows of words: "/" ends the first row; anything but letters goes.
std::vector<std::vector<std::string>> PhraseLines(const QString& line) {
    std::vector<std::vector<std::string>> lines;
    for (const QString& part : line.split(QLatin1Char('/'))) {
        std::vector<std::string> words;
        for (const QString& word :
             part.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            QString letters;
            for (const QChar ch : word.toUpper()) {
                if (ch.isLetter()) letters += ch;
            }
            if (!letters.isEmpty()) words.push_back(ToCp1250(letters));
        }
        if (!words.empty()) lines.push_back(words);
    }
    return lines;
}

}  // namespace

// Appends to job.phrases; job.rows and job.cols must be set first. FillTheRest relies on the
// PhraseGrid test made here: it builds the same grid again without testing the result, so the size
// must not change in between.
std::optional<QString> ReadCollectionProverbs(const QString& path, CollectionJob& job) {
    if (path.isEmpty()) return std::nullopt;
    std::istringstream in(ReadOutsideFile(path, kWordListByteLimit), std::ios::binary);
    std::string raw;
    // Blank lines are skipped but still counted, so the number in the message is the line in the
    // file.
    for (int number = 1; std::getline(in, raw); ++number) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty()) continue;
        const auto lines = PhraseLines(line);
        const bool letters = std::all_of(lines.begin(), lines.end(), [](const auto& words) {
            return std::none_of(words.begin(), words.end(), [](const std::string& word) {
                // PhraseLines keeps only letters, so a question mark here can only stand for a
                // letter that Windows-1250 does not hold.
                return word.find('?') != std::string::npos;
            });
        });
        if (lines.empty() || !letters || !design::PhraseGrid(job.rows, job.cols, lines)) {
            return QStringLiteral(
                       "Príslovie na riadku %1 súboru %2 („%3“) sa do mriežky %4×%5 "
                       "nezmestí.")
                .arg(number)
                .arg(path, line)
                .arg(job.rows)
                .arg(job.cols);
        }
        job.phrases.push_back(lines);
    }
    return std::nullopt;
}

// The folder must take the files: an existing folder we may write in, or one we can make.
std::optional<QString> CheckCollectionFolder(const QString& path) {
    if (path.isEmpty())
        return QStringLiteral(
            "Chýba priečinok zbierky: tichopisy --collection N PRIEČINOK --size RxS");
    QFileInfo info(path);
    if (info.exists() && !info.isDir()) {
        return QStringLiteral("%1 je súbor, nie priečinok zbierky.").arg(path);
    }
    // The nearest folder that exists decides whether the rest can be made.
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        // At the root the parent is the path itself; without this stop the loop might not end.
        if (parent == info.absoluteFilePath()) break;
        info = QFileInfo(parent);
    }
    // If only /x exists of /x/y/z, then /x is tested and named in the message. A plain file in the
    // middle of the path fails isDir().
    if (!info.isDir() || !info.isWritable()) {
        return QStringLiteral("Do priečinka %1 sa nedá zapisovať.").arg(info.absoluteFilePath());
    }
    return std::nullopt;
}

// Hashes what shapes the puzzles: count, size, short-word bound, grades, avoided words, phrases
// and the result of WordListFile. The title and blackAndWhite are left out, so a run that changes
// just these continues the same collection and writes new closing files. The result ends in a
// space, ready for the seed that RecipeKey adds and AdoptSeed reads back.
std::string RecipeWithoutSeed(const CollectionJob& job, const design::ShortWordBound& bound) {
    std::ostringstream recipe;
    recipe << job.count << ' ' << job.rows << 'x' << job.cols << ' ' << bound.twoLetters << ' '
           << bound.threeLetters << " g";
    for (const design::Grade grade : job.grades) recipe << static_cast<int>(grade);
    std::vector<std::string> avoided(job.avoided.begin(), job.avoided.end());
    // Sorted, so that the order in which the job holds the words does not change the hash.
    std::sort(avoided.begin(), avoided.end());
    for (const std::string& word : avoided) recipe << ' ' << word;
    recipe << " |";
    for (const auto& phrase : job.phrases) {
        for (const auto& line : phrase) {
            for (const std::string& word : line) recipe << ' ' << word;
            // The slash and the bar mark where a row and a phrase end, so the same words split
            // differently are a different recipe.
            recipe << " /";
        }
        recipe << " |";
    }
    recipe << ' ' << WordListFile(job.wordsPath);
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char ch : recipe.str()) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 0x100000001b3ULL;
    }
    std::ostringstream key;
    key << "tichopisy-zbierka 1 " << std::hex << hash << std::dec << " semienko ";
    return key.str();
}

std::string RecipeKey(const CollectionJob& job, const design::ShortWordBound& bound) {
    return RecipeWithoutSeed(job, bound) + std::to_string(job.seed);
}

namespace {

using Outcome = CollectionReport::Outcome;

CollectionReport Report(Outcome outcome, const QString& text) { return {outcome, text}; }

// The puzzles after the finished ones, each written whole with the state that names it
// before the next begins.
CollectionReport FillTheRest(const CollectionJob& job, const QDir& folder, const std::string& key,
                             const design::WordIndex& index, design::SeriesWords& series,
                             std::vector<Finished>& finished, const std::atomic<bool>* cancel,
                             const CollectionProgress& progress) {
    design::FillPreferences preferences = design::LoadFillPreferences(WordListFile(job.wordsPath));
    preferences.minScore = design::kDefaultFillMinScore;
    const auto words = design::MakeFillWords(index, preferences, std::max(job.rows, job.cols));
    design::SeriesLimits limits;
    // The attempts of a puzzle share the machine's cores; the puzzles come out the same.
    limits.threads = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    // Starts at the first puzzle that is not finished; when they all are, the loop does nothing
    // and the report is Done.
    for (int i = static_cast<int>(finished.size()); i < job.count; ++i) {
        // The first puzzles get the phrases, one each in order, and the rest start from an empty
        // frame. Phrases beyond the count are not used.
        const bool phrase = i < static_cast<int>(job.phrases.size());
        const design::Grid start = phrase ? *design::PhraseGrid(job.rows, job.cols, job.phrases[i])
                                          : design::EmptyFrame(job.rows, job.cols);
        design::PuzzleRequest request;
        // The grades repeat in turn: with three grades, puzzle index 4 gets 4 % 3 = 1, the second.
        // job.grades must not be empty, or the remainder would divide by zero.
        request.grade = job.grades[i % job.grades.size()];
        request.avoided = job.avoided;
        bool cancelled = false;
        const std::optional<design::SeriesPuzzle> made = design::MakeSeriesPuzzle(
            start, *words, index, series, request, job.seed, i, limits, cancel, cancelled);
        // Tested before made, so that an interrupted puzzle is not reported as one that could not
        // be filled. At this point i puzzles are whole.
        if (cancelled) {
            return Report(Outcome::Cancelled,
                          QStringLiteral("Zbierka prerušená po %1 tichopisoch; ten istý príkaz "
                                         "v nej pokračuje.")
                              .arg(i));
        }
        if (!made) {
            return Report(Outcome::NotFilled,
                          QStringLiteral("Tichopis %1 (obťažnosť %2) sa nepodarilo vyplniť ani "
                                         "na %3 pokusov; hotové tichopisy zostali v %4.")
                              .arg(PuzzleName(i), FromCp1250(design::GradeName(request.grade)))
                              .arg(limits.attempts)
                              .arg(job.folder));
        }
        const std::string bytes = design::PuzzleFileText(made->grid);
        // The puzzle is saved before the state, so the state names no file that has not been
        // written. The stored hash is taken from the same bytes, which ReadFinished compares
        // later.
        if (auto failure = SaveWholeFile(folder.filePath(PuzzleName(i)), bytes)) {
            return Report(Outcome::BadInput, *failure);
        }
        finished.push_back({*made, Fnv64(bytes)});
        // From here on the next puzzles take these words into account; MakeCollection does the
        // same for the puzzles taken over from disk.
        series.Add(made->grid);
        const QString statePath = folder.filePath(QString::fromLatin1(kStateFile));
        if (auto failure = SaveWholeFile(statePath, StateText(key, finished))) {
            return Report(Outcome::BadInput, *failure);
        }
        if (progress) {
            progress(QStringLiteral("%1: obťažnosť %2, semienko %3")
                         .arg(PuzzleName(i), FromCp1250(design::GradeName(made->grade)))
                         .arg(made->seed),
                     i + 1);
        }
    }
    return Report(Outcome::Done, {});
}

}  // namespace

// The job is a copy because AdoptSeed may change its seed. The order of steps matters: the bound
// needs the word list, the key needs the bound and the final seed, and OtherCollection must pass
// before anything is written to the folder.
CollectionReport MakeCollection(CollectionJob job, const std::atomic<bool>* cancel,
                                const CollectionProgress& progress) {
    std::shared_ptr<const design::WordIndex> index;
    try {
        index = LoadWordList(job.wordsPath);
    } catch (const design::WordListError& failure) {
        return Report(Outcome::BadInput, WordListErrorText(failure, job.wordsPath));
    }
    const design::ShortWordBound bound =
        design::ShortWordBoundFor(*index, job.count, design::EmptyFrame(job.rows, job.cols));
    if (!job.seedGiven) AdoptSeed(job, RecipeWithoutSeed(job, bound));
    const std::string key = RecipeKey(job, bound);
    if (auto failure = OtherCollection(job, key)) return Report(Outcome::BadInput, *failure);
    if (!QDir().mkpath(job.folder)) {
        return Report(Outcome::BadInput,
                      CannotSaveText(job.folder, QStringLiteral("priečinok sa nedá vytvoriť")));
    }
    const QDir folder(job.folder);
    std::vector<Finished> finished = ReadFinished(folder, key, job.count);
    design::SeriesWords series(bound);
    for (const Finished& done : finished) series.Add(done.puzzle.grid);
    if (!finished.empty() && progress) {
        progress(QStringLiteral("Pokračujem za %1 hotovými tichopismi.").arg(finished.size()),
                 static_cast<int>(finished.size()));
    }
    CollectionReport report =
        FillTheRest(job, folder, key, *index, series, finished, cancel, progress);
    // A cancelled or failed run keeps the puzzles and state it has saved but writes no closing
    // files.
    if (report.outcome != Outcome::Done) return report;
    if (auto failure = WriteClosingFiles(job, folder, bound, series, finished)) {
        return Report(Outcome::BadInput, *failure);
    }
    return Report(Outcome::Done,
                  QStringLiteral("Zbierka %1 tichopisov je v %2.").arg(job.count).arg(job.folder));
}
