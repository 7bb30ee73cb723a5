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
    ForEachRunLength(layout, [&](int length) {
        words += length >= 2 ? 1 : 0;
        twoLetter += length == 2 ? 1 : 0;
    });
    return std::max(0, twoLetter * 100 - words * kMaxTwoLetterPercent);
}

// Cells the layout may turn into legends or back: empty in the design, off the first row and
// column (whose legends every word there needs).
bool Free(const Grid& start, int cell) {
    return start.cells[cell] == ' ' && cell / start.cols > 0 && cell % start.cols > 0;
}

// Whether a run's cells go across (a one-letter run counts as across).
bool Across(const std::vector<int>& cells) { return cells.size() < 2 || cells[1] == cells[0] + 1; }

// The changes a stuck run allows: its end legends taken away, or a legend in one of its cells.
std::vector<std::pair<int, char>> ChangesAround(const Grid& start, const Grid& layout,
                                                const std::vector<int>& cells, bool roomForMore) {
    std::vector<std::pair<int, char>> changes;
    const bool across = Across(cells);
    const int step = across ? 1 : layout.cols;
    const int before = cells.front() - step;
    const int after = cells.back() + step;
    // A run that starts or ends at the edge of the grid has no legend there.
    const bool beforeInGrid = across ? cells.front() % layout.cols > 0 : before >= 0;
    const bool afterInGrid = across ? cells.back() % layout.cols + 1 < layout.cols
                                    : after < static_cast<int>(layout.cells.size());
    for (const auto& [cell, inGrid] : {std::pair{before, beforeInGrid}, {after, afterInGrid}}) {
        if (inGrid && Free(start, cell) && layout.IsLegend(cell)) changes.emplace_back(cell, ' ');
    }
    if (!roomForMore) return changes;
    for (int cell : cells) {
        if (Free(start, cell)) changes.emplace_back(cell, '*');
    }
    return changes;
}

// The cells of a run and of the non-secret runs of two or more letters crossing it.
std::vector<std::vector<int>> RunAndCrossings(const Grid& layout, const std::vector<int>& cells) {
    std::vector<std::vector<int>> found{cells};
    const bool across = Across(cells);
    for (const Run& run : RunsOf(layout)) {
        if (run.across == across || run.secret || run.cells.size() < 2) continue;
        if (std::any_of(run.cells.begin(), run.cells.end(), [&](int c) {
                return std::find(cells.begin(), cells.end(), c) != cells.end();
            })) {
            found.push_back(run.cells);
        }
    }
    return found;
}

// The legends the layout placed (not the designer's, not the edge's).
std::vector<int> PlacedLegends(const Grid& start, const Grid& layout) {
    std::vector<int> placed;
    for (std::size_t c = 0; c < layout.cells.size(); ++c) {
        const int cell = static_cast<int>(c);
        if (Free(start, cell) && layout.IsLegend(cell)) placed.push_back(cell);
    }
    return placed;
}

// The changes to try, in random order. The run that ran out is often only where a crossing
// run's bad shape showed, so the runs crossing it may change as well. With the budget spent,
// the stuck run may still be split, in exchange for a legend placed elsewhere.
std::vector<std::pair<int, char>> ChangesToTry(const Grid& start, const Grid& layout,
                                               const std::vector<int>& stuckCells, bool roomForMore,
                                               Random& rng) {
    std::vector<std::pair<int, char>> changes;
    for (const std::vector<int>& cells : RunAndCrossings(layout, stuckCells)) {
        const auto around = ChangesAround(start, layout, cells, roomForMore);
        changes.insert(changes.end(), around.begin(), around.end());
    }
    std::sort(changes.begin(), changes.end());
    changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
    rng.Shuffle(changes);
    if (roomForMore) return changes;
    for (int cell : stuckCells) {
        if (Free(start, cell)) changes.emplace_back(cell, '*');
    }
    rng.Shuffle(changes);
    return changes;
}

}  // namespace

bool ReshapeLayout(const Grid& start, const std::vector<int>& stuckCells, int maxLegendPercent,
                   Random& rng, const std::function<bool(const Grid&)>& usable, Grid& layout,
                   int& lastChanged) {
    if (stuckCells.empty()) return false;
    int empty = 0;
    for (std::size_t c = 0; c < start.cells.size(); ++c) {
        empty += Free(start, static_cast<int>(c)) ? 1 : 0;
    }
    const std::vector<int> placed = PlacedLegends(start, layout);
    const bool roomForMore =
        static_cast<int>(placed.size()) < empty * std::clamp(maxLegendPercent, 0, 100) / 100;
    const int excessNow = TwoLetterExcess(layout);
    for (const auto& [cell, marker] : ChangesToTry(start, layout, stuckCells, roomForMore, rng)) {
        if (cell == lastChanged) continue;
        Grid changed = layout;
        changed.cells[cell] = marker;
        // With the share spent a new legend takes the place of another, and with none placed
        // there is none to give up.
        if (marker != ' ' && !roomForMore) {
            if (placed.empty()) continue;
            changed.cells[placed[rng.Below(placed.size())]] = ' ';
        }
        if (TwoLetterExcess(changed) > excessNow || !usable(changed)) continue;
        layout = std::move(changed);
        lastChanged = cell;
        return true;
    }
    return false;
}

bool ReshapeDoomed(const Grid& start, int maxLegendPercent, Random& rng,
                   const std::function<bool(const Grid&)>& usable, const DoomedRuns& doomed,
                   int steps, const std::function<bool()>& stop, Grid& layout) {
    constexpr int kDoomedRunsCounted = 8;
    std::vector<std::vector<int>> dead = doomed(layout, kDoomedRunsCounted);
    int last = -1;
    for (int step = 0; !dead.empty() && step < steps; ++step) {
        if (stop()) return false;
        const std::vector<int>& stuck = dead[rng.Below(dead.size())];
        Grid next = layout;
        int changed = last;
        if (!ReshapeLayout(start, stuck, maxLegendPercent, rng, usable, next, changed)) continue;
        std::vector<std::vector<int>> nextDead = doomed(next, static_cast<int>(dead.size()) + 1);
        if (nextDead.size() > dead.size()) continue;
        layout = std::move(next);
        dead = std::move(nextDead);
        last = changed;
    }
    return dead.empty();
}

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

LayoutMade MakeFreeLayout(const Grid& start, int maxLegendPercent, Random& rng, Grid& layout,
                          std::chrono::steady_clock::time_point deadline,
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
