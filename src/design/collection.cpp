// A series of fair fills: the words it has used, the seeds of its puzzles, one fill each.
#include "design/collection.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numeric>
#include <system_error>
#include <thread>

#include "design/random.h"
#include "model/text1250.h"

namespace design {

namespace {

// Fills of a size use about one two-letter word per this many cells and one three-letter
// word per that many (15×15 fair fills: 8-12 and 20-29 of them over 225 cells).
constexpr double kCellsPerTwoLetterWord = 22.0;
constexpr double kCellsPerThreeLetterWord = 10.0;
// The fills do not spread their short words evenly: a few (ťa, os) come in most puzzles,
// and of the 396 common three-letter words a 15×15 series used only 210 in 16 puzzles. With
// room for 1.3 times the even share, 16 puzzles had spent the bound of most three-letter words
// and the next "ľahká" found none it needed; twice the share leaves it enough.
constexpr double kSpreadSlack = 2.0;

int CommonWordsOfLength(const WordIndex& index, std::size_t length) {
    int count = 0;
    for (std::uint32_t id : index.OfLength(length)) {
        const std::string_view word = index.Word(id);
        // Capitals mark names and abbreviations, which no fill uses.
        if (index.Score(id) >= kCommonWordScore && LowerText(word) == word &&
            UpperText(word) != word) {
            ++count;
        }
    }
    return count;
}

int BoundOf(double perPuzzle, int count, int vocabulary) {
    if (vocabulary <= 0) return 2;
    const double uses = kSpreadSlack * perPuzzle * count / vocabulary;
    return std::max(2, static_cast<int>(std::ceil(uses)));
}

}  // namespace

ShortWordBound ShortWordBoundFor(const WordIndex& index, int count, const Grid& empty) {
    const double cells = static_cast<double>(empty.rows) * empty.cols;
    return {BoundOf(cells / kCellsPerTwoLetterWord, count, CommonWordsOfLength(index, 2)),
            BoundOf(cells / kCellsPerThreeLetterWord, count, CommonWordsOfLength(index, 3))};
}

void SeriesWords::Add(const Grid& filled) {
    for (const std::string& word : WordsOf(filled)) ++counts_[word];
}

int SeriesWords::Allowed(const std::string& word) const {
    if (word.size() >= kSeriesLongWord) return 1;
    return word.size() == 2 ? bound_.twoLetters : bound_.threeLetters;
}

std::unordered_set<std::string> SeriesWords::Avoided(
    const std::unordered_set<std::string>& given) const {
    std::unordered_set<std::string> avoided = given;
    for (const auto& [word, uses] : counts_) {
        if (uses >= Allowed(word)) avoided.insert(word);
    }
    return avoided;
}

bool SeriesWords::Keeps(const Grid& filled) const {
    std::map<std::string, int> added;
    for (const std::string& word : WordsOf(filled)) ++added[word];
    return std::all_of(added.begin(), added.end(), [this](const auto& entry) {
        const auto known = counts_.find(entry.first);
        const int before = known == counts_.end() ? 0 : known->second;
        return before + entry.second <= Allowed(entry.first);
    });
}

namespace {

// One attempt's fill; dropped, when set, ends it early like a cancel the caller did not ask
// for (a lower attempt has already succeeded).
FillResult FillAttempt(const Grid& start, const FillWords& words, const WordIndex& index,
                       const PuzzleRequest& request, const SeriesLimits& limits,
                       const std::atomic<bool>* cancel, const std::atomic<bool>* dropped) {
    FillOptions options;
    options.freeLayout = true;
    options.unique = true;
    options.grade = request.grade;
    options.avoided = request.avoided;
    options.seed = request.seed;
    options.timeoutSeconds = limits.guardSeconds;
    options.maxRounds = limits.rounds;
    // The search budget ends the fill through its own cancel, at a count of searches.
    std::atomic<bool> stop{false};
    bool spent = false;
    const auto progress = [&](const FillProgress& made) {
        if (made.attempts > limits.searches) spent = true;
        if (spent || (cancel != nullptr && cancel->load()) ||
            (dropped != nullptr && dropped->load())) {
            stop = true;
        }
    };
    FillResult result = Fill(start, words, index, options, &stop, progress);
    const bool asked = cancel != nullptr && cancel->load();
    if (result.outcome == FillResult::Outcome::Cancelled && !asked) {
        result.outcome = FillResult::Outcome::NotFound;
    }
    return result;
}

}  // namespace

FillResult FillForSeries(const Grid& start, const FillWords& words, const WordIndex& index,
                         const PuzzleRequest& request, const SeriesLimits& limits,
                         const std::atomic<bool>* cancel) {
    return FillAttempt(start, words, index, request, limits, cancel, nullptr);
}

std::uint64_t PuzzleSeed(std::uint64_t collectionSeed, int index, int attempt) {
    constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ULL;
    const auto slot =
        static_cast<std::uint64_t>(index) * 1000U + static_cast<std::uint64_t>(attempt);
    Random mixed(collectionSeed ^ (kGolden * (slot + 1)));
    // Short enough to read in the summary and to give to --fill --seed.
    return mixed.Next() % 1000000000ULL;
}

namespace {

// The attempts of one puzzle, shared by the threads that run them. The answer is the first
// attempt, in order, that succeeds: threads change how soon it is known, never which it is.
class AttemptRace {
public:
    explicit AttemptRace(int attempts) : dropped_(static_cast<std::size_t>(attempts)) {
        for (auto& flag : dropped_) flag = false;
    }
    // The next attempt to run; none once every attempt is given out or a lower one won.
    std::optional<int> Next() {
        const std::lock_guard lock(mutex_);
        if (next_ >= static_cast<int>(dropped_.size()) || (winner_ && next_ > winner_->attempt)) {
            return std::nullopt;
        }
        return next_++;
    }
    const std::atomic<bool>* Dropped(int attempt) const {
        return &dropped_[static_cast<std::size_t>(attempt)];
    }
    void Won(SeriesPuzzle puzzle) {
        const std::lock_guard lock(mutex_);
        if (winner_ && winner_->attempt < puzzle.attempt) return;
        for (std::size_t later = static_cast<std::size_t>(puzzle.attempt) + 1;
             later < dropped_.size(); ++later) {
            dropped_[later] = true;
        }
        winner_ = std::move(puzzle);
    }
    std::optional<SeriesPuzzle> Winner() const { return winner_; }

private:
    std::mutex mutex_;
    std::vector<std::atomic<bool>> dropped_;
    int next_ = 0;
    std::optional<SeriesPuzzle> winner_;
};

bool Passes(const FillResult& result, const PuzzleRequest& request, const SeriesWords& series) {
    return result.outcome == FillResult::Outcome::Filled && result.uniqueInList && result.grading &&
           result.grading->grade == request.grade && series.Keeps(result.grid);
}

}  // namespace

namespace {
// Joins its threads when it goes, as std::jthread does, which not every C++ library has yet.
struct JoinedThreads {
    std::vector<std::thread> threads;
    JoinedThreads() = default;
    JoinedThreads(const JoinedThreads&) = delete;
    JoinedThreads& operator=(const JoinedThreads&) = delete;
    ~JoinedThreads() {
        for (std::thread& thread : threads) thread.join();
    }
};
}  // namespace

std::optional<SeriesPuzzle> MakeSeriesPuzzle(const Grid& start, const FillWords& words,
                                             const WordIndex& index, const SeriesWords& series,
                                             PuzzleRequest request, std::uint64_t collectionSeed,
                                             int puzzleIndex, const SeriesLimits& limits,
                                             const std::atomic<bool>* cancel, bool& cancelled) {
    request.avoided = series.Avoided(request.avoided);
    AttemptRace race(limits.attempts);
    const auto run = [&] {
        while (const std::optional<int> attempt = race.Next()) {
            PuzzleRequest mine = request;
            mine.seed = PuzzleSeed(collectionSeed, puzzleIndex, *attempt);
            const FillResult result =
                FillAttempt(start, words, index, mine, limits, cancel, race.Dropped(*attempt));
            if (Passes(result, mine, series)) {
                race.Won({result.grid, result.grading->grade, true, mine.seed, *attempt});
            }
        }
    };
    {
        JoinedThreads helpers;
        for (int t = 1; t < std::max(1, limits.threads); ++t) {
            // A system out of threads makes the same puzzle with fewer, only later.
            try {
                helpers.threads.emplace_back(run);
            } catch (const std::system_error&) {
                break;
            }
        }
        run();
    }
    cancelled = cancel != nullptr && cancel->load();
    if (cancelled) return std::nullopt;
    return race.Winner();
}

Grid EmptyFrame(int rows, int cols) {
    Grid grid(rows, cols);
    for (int r = 0; r < rows; ++r) grid.At(r, 0) = '*';
    for (int c = 0; c < cols; ++c) grid.At(0, c) = '*';
    return grid;
}

namespace {

// The cells a line takes on its row: each word and the legend before it.
std::size_t LineCells(const std::vector<std::string>& words) {
    return std::accumulate(
        words.begin(), words.end(), std::size_t{0},
        [](std::size_t sum, const std::string& w) { return sum + w.size() + 1; });
}

void PlaceLine(Grid& grid, int row, const std::vector<std::string>& words) {
    int col = 0;
    for (const std::string& word : words) {
        grid.At(row, col++) = MarkerOf(smAcross);
        for (char letter : word) grid.At(row, col++) = letter;
    }
    // The phrase's last word ends where the phrase does, not in the letters after it.
    if (col < grid.cols) grid.At(row, col) = '*';
}

// A line too long for one row split where its two halves come out most alike.
std::vector<std::vector<std::string>> SplitInTwo(const std::vector<std::string>& words) {
    std::vector<std::vector<std::string>> best;
    std::size_t bestLonger = SIZE_MAX;
    for (std::size_t split = 1; split < words.size(); ++split) {
        std::vector<std::string> first(words.begin(), words.begin() + static_cast<long>(split));
        std::vector<std::string> second(words.begin() + static_cast<long>(split), words.end());
        const std::size_t longer = std::max(LineCells(first), LineCells(second));
        if (longer < bestLonger) {
            bestLonger = longer;
            best = {first, second};
        }
    }
    return best;
}

}  // namespace

std::optional<Grid> PhraseGrid(int rows, int cols,
                               const std::vector<std::vector<std::string>>& lines) {
    std::vector<std::vector<std::string>> placed = lines;
    if (placed.size() == 1 && LineCells(placed[0]) > static_cast<std::size_t>(cols)) {
        placed = SplitInTwo(placed[0]);
    }
    // Two phrase rows need a row of crossing letters each side of them to be bound.
    if (placed.empty() || placed.size() > 2 || (placed.size() == 2 && rows < 6)) {
        return std::nullopt;
    }
    Grid grid = EmptyFrame(rows, cols);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i].empty() || LineCells(placed[i]) > static_cast<std::size_t>(cols)) {
            return std::nullopt;
        }
        const int row = placed.size() == 1
                            ? rows / 2
                            : static_cast<int>((i + 1) * static_cast<std::size_t>(rows) / 3);
        PlaceLine(grid, row, placed[i]);
    }
    return grid;
}

}  // namespace design
