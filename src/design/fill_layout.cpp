// The filler's free layouts: few two-letter words, every secret letter bound.
#include "design/fill_layout.h"

#include <algorithm>

#include "design/fill.h"
#include "design/layout.h"
#include "model/cross.h"

namespace design {

namespace {

// How far a layout's two-letter words go over the share a reader accepts (0: within it).
int TwoLetterExcess(const Grid& layout) {
    int words = 0;
    int twoLetter = 0;
    for (const Run& run : RunsOf(layout)) {
        if (run.cells.size() < 2) continue;
        ++words;
        twoLetter += run.cells.size() == 2 ? 1 : 0;
    }
    return std::max(0, twoLetter * 100 - words * kMaxTwoLetterPercent);
}

}  // namespace

int UnboundSecretCell(const Grid& grid) {
    const std::vector<Run> runs = RunsOf(grid);
    std::vector<int> across(grid.cells.size(), -1);
    std::vector<int> down(grid.cells.size(), -1);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (int cell : runs[r].cells) (runs[r].across ? across : down)[cell] = static_cast<int>(r);
    }
    for (const Run& run : runs) {
        if (!run.secret) continue;
        for (int cell : run.cells) {
            const int other = run.across ? down[cell] : across[cell];
            if (other < 0 || runs[other].secret || runs[other].legend < 0) return cell;
            const char letter = grid.cells[cell];
            if (runs[other].cells.size() == 1 && letter != ' ' && IsVowel(letter)) return cell;
        }
    }
    return -1;
}

LayoutMade MakeFreeLayout(const Grid& start, int maxLegendPercent, std::mt19937_64& rng,
                          Grid& layout, std::chrono::steady_clock::time_point deadline,
                          const std::function<bool(const Grid&)>& usable) {
    constexpr int kTries = 24;
    int bestExcess = -1;
    Grid candidate;
    for (int i = 0; i < kTries; ++i) {
        if (!MakeLayout(start, maxLegendPercent, rng, candidate, deadline)) {
            return bestExcess >= 0 ? LayoutMade::Made : LayoutMade::Failed;
        }
        if (!usable(candidate)) continue;
        const int excess = TwoLetterExcess(candidate);
        if (bestExcess < 0 || excess < bestExcess) {
            bestExcess = excess;
            layout = candidate;
        }
        if (excess == 0) break;
    }
    return bestExcess >= 0 ? LayoutMade::Made : LayoutMade::NoneUsable;
}

}  // namespace design
