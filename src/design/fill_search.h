// The filler's search of one layout: the words it draws from, restarts with growing
// budgets, and large grids a band of rows at a time. Shared by the filler's units only.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "design/grid.h"
#include "design/random.h"
#include "design/solver.h"

namespace design {

// Longer runs get no words: no list offers enough of them to cross.
constexpr int kMaxFillLength = 24;

class FillWords {
public:
    Alphabet alphabet;
    std::vector<std::unique_ptr<Dict>> byLength;
    std::vector<std::unordered_map<std::string, int>> entry;  // upper text -> entry
    // The preferred words alone, tried first; null when the list has no preferences.
    std::shared_ptr<FillWords> known;

    FillWords() {
        byLength.resize(kMaxFillLength + 1);
        entry.resize(kMaxFillLength + 1);
    }
};

namespace fill_search {

using Clock = std::chrono::steady_clock;

struct Attempt {
    enum class Result { Found, Impossible, TimedOut, Cancelled, NoWordFits };
    Result result = Result::Impossible;
    Grid grid;
    int badRun = -1;
};

// Rows of a large grid searched and kept by one band; -1: the whole grid.
struct Band {
    int searchEnd = -1;
    int keepEnd = -1;
};

// What a search of one layout needs besides the layout.
struct SearchSetup {
    const FillWords& words;
    Random& rng;
    const std::unordered_set<std::string>& banned;
    Clock::time_point deadline;
    int restartLimit;
    bool unique;
    bool oneLetterConsonants;
    const std::atomic<bool>* cancel;
    const std::function<void()>& onSearch;
    // A word may come twice, though only where no other fits (a band: see FillInBands).
    bool repeats = false;
    // Words whose legend others share come first: a hard grade wants cells that only the
    // crossings decide.
    bool sharedLegendsFirst = false;
};

// A grid of more cells than this is filled a band of rows at a time (FillInBands).
inline constexpr int kBandCells = 400;

// Whether some word of dict agrees with the letters the cells of run may still take.
bool SomeWordFits(const Dict* dict, const Run& run, const std::vector<std::uint64_t>& domains);

// Whether every run of a layout through letters the designer typed can take some word: the
// layout maker splits runs without looking at those letters.
bool TypedLettersFit(const Grid& layout, const FillWords& words);

// Fills one layout, restarting with growing budgets until deadline or restartLimit.
Attempt FillLayout(const Grid& base, const SearchSetup& setup, std::vector<Run>& runsOut,
                   Band band = {});

// The same a band of rows at a time. The bands may repeat a word; the filled grid is then
// mended (MendRepeats), and a grid whose repeats stay is no fill.
Attempt FillInBands(const Grid& layout, const SearchSetup& setup, std::vector<Run>& runsOut);

// Gives the copies of a word that comes twice in a filled grid (Found) other words, searching
// the cells around one copy at a time again in wider windows, until no word comes twice or
// the copies stop coming loose. Letters of layout (the designer's) stay. Found with no word
// twice, else Impossible.
Attempt MendRepeats(const Grid& layout, const SearchSetup& setup, Attempt filled,
                    std::vector<Run>& runsOut);

// The runs of a layout whose words run out before the search makes its first choice, found
// one at a time: each is left out and the rest looked at again, up to limit runs. Empty when
// the layout gets as far as a search; how many there are tells how far a layout is from one.
std::vector<std::vector<int>> DeadRuns(const Grid& base, const SearchSetup& setup, int limit);

}  // namespace fill_search
}  // namespace design
