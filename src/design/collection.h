// A series of fair fills from one seed in which no longer word comes twice.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "design/fill.h"
#include "design/grade.h"
#include "design/grid.h"
#include "design/wordindex.h"

namespace design {

// Words this long or longer come once in a whole collection; shorter ones a few times.
inline constexpr std::size_t kSeriesLongWord = 4;

// How often each word of two and of three letters may come in a collection.
struct ShortWordBound {
    int twoLetters = 2;
    int threeLetters = 2;
};

// The bound for count puzzles of the grid's size from the list's common short words: the
// short words the fills of that size use spread over the words there are, with room to spare,
// and never fewer than two uses.
ShortWordBound ShortWordBoundFor(const WordIndex& index, int count, const Grid& empty);

// The words a collection has used so far, counted.
class SeriesWords {
public:
    explicit SeriesWords(ShortWordBound bound) : bound_(bound) {}
    void Add(const Grid& filled);
    // The words a next puzzle may no longer use: every longer word used and every short one
    // used as often as the bound allows, besides the given ones.
    std::unordered_set<std::string> Avoided(const std::unordered_set<std::string>& given) const;
    // Whether the filled grid, added to the words so far, keeps the series' rules.
    bool Keeps(const Grid& filled) const;
    const std::map<std::string, int>& Counts() const { return counts_; }

private:
    int Allowed(const std::string& word) const;
    ShortWordBound bound_;
    std::map<std::string, int> counts_;
};

// The budget of one puzzle of a collection, in counts: where it ends does not depend on the
// machine. The seconds only guard against a search that would never end. Deep in a series
// most layouts find no fill that passes; a seed learns from its failures (their words are
// banned for its later layouts), so long seeds find one where many short ones do not
// (15×15 "stredná" after 27 puzzles: 160 seeds of 30 layouts found none, 48 of 200 did).
// The seeds run side by side instead.
struct SeriesLimits {
    int attempts = 48;    // seeds tried per puzzle
    int rounds = 200;     // layouts per seed
    int searches = 4000;  // searches per seed, repairs included
    double guardSeconds = 600;
    // Attempts run side by side; the puzzle chosen is the same for any number.
    int threads = 1;
};

// What one puzzle of the series asks of the filler.
struct PuzzleRequest {
    Grade grade = Grade::Medium;
    std::uint64_t seed = 1;
    std::unordered_set<std::string> avoided;
};

// The one place the collection calls the filler: a free, unique, fair fill at the grade.
// Cancelled only when cancel was set; a spent budget is NotFound.
FillResult FillForSeries(const Grid& start, const FillWords& words, const WordIndex& index,
                         const PuzzleRequest& request, const SeriesLimits& limits,
                         const std::atomic<bool>* cancel);

// The seed of a puzzle's attempt, made from the collection's seed with the filler's own
// generator, so that it is the same on every machine.
std::uint64_t PuzzleSeed(std::uint64_t collectionSeed, int index, int attempt);

struct SeriesPuzzle {
    Grid grid;
    Grade grade = Grade::Medium;
    bool uniqueInList = false;
    std::uint64_t seed = 0;
    int attempt = 0;
};

// The next puzzle of a series: the first attempt whose fill is unique in the whole list, of
// the grade asked (not an easier one), and keeps the series' rules. Nothing when every attempt
// failed or cancel was set (cancelled then tells which).
std::optional<SeriesPuzzle> MakeSeriesPuzzle(const Grid& start, const FillWords& words,
                                             const WordIndex& index, const SeriesWords& series,
                                             PuzzleRequest request, std::uint64_t collectionSeed,
                                             int puzzleIndex, const SeriesLimits& limits,
                                             const std::atomic<bool>* cancel, bool& cancelled);

// An empty grid of the size with its frame of legends and a secret phrase typed in: each
// line's words on a row of their own, a legend marked for the phrase before each word.
// Nothing when a line does not fit a row. Words are upper case, Windows-1250.
std::optional<Grid> PhraseGrid(int rows, int cols,
                               const std::vector<std::vector<std::string>>& lines);
// The frame alone.
Grid EmptyFrame(int rows, int cols);

}  // namespace design
