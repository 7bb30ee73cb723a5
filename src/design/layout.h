// Legend layouts for a free fill: where the empty letter cells become legend cells.
#pragma once

#include <chrono>

#include "design/grid.h"
#include "design/random.h"

namespace design {

// Places legend cells in start's empty letter cells so that no run is longer than the
// shortest limit the budget allows, with as few one-letter runs as it can. Empty cells of
// the first row and column become legend cells (every word starts after one); of the other
// empty cells at most maxLegendPercent % do. False when no layout fits the budget, or none
// was found by the deadline.
bool MakeLayout(
    const Grid& start, int maxLegendPercent, Random& rng, Grid& layout,
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

}  // namespace design
