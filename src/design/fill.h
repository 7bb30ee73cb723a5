// The filler: fills the empty letter cells of a design with words of a list.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "design/grade.h"
#include "design/grid.h"
#include "design/wordindex.h"

namespace design {

struct FillOptions {
    // Empty letter cells may become legend cells too.
    bool freeLayout = false;
    // Free layout: the share of the empty letter cells that may become legend cells.
    int maxLegendPercent = 20;
    // Keep searching until the uniqueness check passes.
    bool unique = false;
    // Fair: a fill is kept only when a solver who knows the common words (score
    // commonScore or more) solves it without guessing at this grade or an easier one.
    std::optional<Grade> grade;
    int commonScore = kCommonWordScore;
    // Words never to use, lower case (e.g. the words of last week's puzzles).
    std::unordered_set<std::string> avoided;
    std::uint64_t seed = 1;
    double timeoutSeconds = 60;
    // A kept layout: how long the first fill may take before the layout is called too tight.
    double firstFillSeconds = 10;
    // Rounds of a layout each (a free layout's new layouts, a kept layout's one) at most, -1
    // for no limit: with a bound on searches through the progress, the work of a fill is then
    // the same on every machine, whatever the time allowed.
    int maxRounds = -1;
};

// The lowest score a fill takes by default: the common words, since a word the solver of a
// fair puzzle does not know leaves its cells to the crossings at best.
inline constexpr int kDefaultFillMinScore = kCommonWordScore;
// A fair fill of a free layout at the grade "stredná" leaves at most a tenth of its cells to
// the crossings.
inline constexpr int kMinSinglesPercent = 90;
// A free layout keeps at most this share of its words two letters long.
inline constexpr int kMaxTwoLetterPercent = 15;

// Words to prefer and words never to use, lower case, Windows-1250. When some words are
// preferred, the others come later and only when they hold a vowel: the vowel-less among
// them are mostly abbreviations.
struct FillPreferences {
    std::unordered_set<std::string> preferred;
    std::unordered_set<std::string> avoided;
    // Words scored below this never fill a grid; a word scored 0 never does.
    int minScore = 0;
};

// The preferences that come with a list: "<list>.prednost" and "<list>.vynechat", one word
// a line, each read when it exists.
FillPreferences LoadFillPreferences(const std::string& listPath);

struct FillProgress {
    int attempts = 0;
    double seconds = 0;
};

struct FillResult {
    // LayoutImpossible: the search of a kept layout ran out of ways without one fill.
    // LayoutTooTight: it found none in firstFillSeconds either, which in practice
    // means long words crossing too densely; the designer is told rather than kept waiting.
    enum class Outcome {
        Filled,
        NotFound,
        Cancelled,
        NoWordFits,
        SecretUnbound,
        LayoutImpossible,
        LayoutTooTight
    };
    Outcome outcome = Outcome::NotFound;
    Grid grid;         // the filled grid when Filled
    int attempts = 0;  // searches run
    // NoWordFits: a run that no word of the list can take, as row, column, across.
    // SecretUnbound: a letter of the secret phrase that no crossing word can fix, so the
    // kept layout has no unique fill (row and column).
    int row = 0;
    int col = 0;
    bool across = true;
    // LayoutTooTight: how long the first fill was sought.
    double firstFillSeconds = 0;
    // Filled: no other words of the whole list fit the legends; the grade of a fair fill.
    bool uniqueInList = false;
    std::optional<Grading> grading;
};

// The words of a filled grid (runs of two or more letters), lower case, in run order.
std::vector<std::string> WordsOf(const Grid& grid);

// Why a fill that ended NoWordFits, SecretUnbound or a layout outcome could not be done, for
// the designer (Windows-1250, one or two sentences); empty for the other outcomes.
std::string FillFailureText(const FillResult& result);

// The words the filler draws from, made once per list and preferences. A caller that fills
// one grid only may stop at its longest run: most of a list is longer words. A large list
// takes a while: null once cancel is set or the deadline has passed.
class FillWords;
std::shared_ptr<const FillWords> MakeFillWords(const WordIndex& index,
                                               const FillPreferences& preferences,
                                               int maxLength = 0,
                                               const std::atomic<bool>* cancel = nullptr,
                                               Deadline deadline = {});
// The longest run of the grid: no fill of it, in either layout, needs a longer word.
int LongestRun(const Grid& grid);

// Letters the designer typed, legend cells and secret marks stay; every run of two or more
// letters becomes a word of the list, no word twice. Cancel is polled often; progress is
// called after every search.
FillResult Fill(const Grid& start, const FillWords& words, const WordIndex& index,
                const FillOptions& options, const std::atomic<bool>* cancel = nullptr,
                const std::function<void(const FillProgress&)>& progress = {});

}  // namespace design
