// The filler's free layouts: few two-letter words, every secret letter bound.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "design/grid.h"
#include "design/random.h"

namespace design {

// The first letter of a secret word that no word across it can bind, or -1: a letter that
// two secret words share, or a vowel that only a one-letter run crosses, never is.
int UnboundSecretCell(const Grid& grid);

// A free layout with few two-letter words: layouts are cheap, so a few are made and the
// first within the share taken, or else the one closest to it. A layout that is not usable
// (its typed letters fit no word, a secret letter left unbound) is never taken.
enum class LayoutMade { Made, NoneUsable, Failed };
LayoutMade MakeFreeLayout(const Grid& start, int maxLegendPercent, Random& rng, Grid& layout,
                          std::chrono::steady_clock::time_point deadline,
                          const std::function<bool(const Grid&)>& usable);

// A free layout changed where its search got stuck: the run through stuckCells, or a run
// crossing it, gets a legend cell more or loses one at an end. Within the share of legend
// cells (a percentage of start's empty cells), and once that is spent the new legend takes
// the place of one placed elsewhere. The cell changed last is left alone, so that two stuck
// runs do not undo each other's change; it becomes the cell changed now. False when no
// usable change is found.
bool ReshapeLayout(const Grid& start, const std::vector<int>& stuckCells, int maxLegendPercent,
                   Random& rng, const std::function<bool(const Grid&)>& usable, Grid& layout,
                   int& lastChanged);

// The runs of a layout that no word can take before a search makes its first choice, at most
// limit of them; empty when the layout gets as far as a search.
using DoomedRuns = std::function<std::vector<std::vector<int>>(const Grid& layout, int limit)>;

// Changes layout at its doomed runs, one ReshapeLayout at a time, keeping each change that
// leaves no more of them, for at most steps changes or until stop says so. True when none
// is left. Random splits often doom a run through letters the designer typed, and a change
// there keeps the rest of the layout.
bool ReshapeDoomed(const Grid& start, int maxLegendPercent, Random& rng,
                   const std::function<bool(const Grid&)>& usable, const DoomedRuns& doomed,
                   int steps, const std::function<bool()>& stop, Grid& layout);

}  // namespace design
