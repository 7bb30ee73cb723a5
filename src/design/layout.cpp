// Legend layouts: split the longest run at the cell that leaves the fewest short runs.
#include "design/layout.h"

#include <algorithm>

#include "model/word_walk.h"

namespace design {

namespace {

// Length of the run through a cell, and the cell's place in it.
using RunAt = WordExtent;

RunAt RunThrough(const Grid& grid, int row, int col, bool across) {
    return WalkWord(row, col, across, [&grid](int r, int c) {
        return r >= 0 && c >= 0 && r < grid.rows && c < grid.cols && !IsLegendMarker(grid.At(r, c));
    });
}

// What pieces of one to three letters cost a layout.
struct ShortPieceCosts {
    double one;
    double two;
    double three;
};

// Two-letter words are few in a language and dull in a crossword. A grid of more cells than
// this holds more short words than a list has distinct ones to spare, so it trades them for
// one-letter runs: they need no word, their legend shows their letter.
constexpr int kScarceShortWordsCells = 400;
constexpr ShortPieceCosts kSmallGridCosts{4, 1.5, 0};
constexpr ShortPieceCosts kLargeGridCosts{0.5, 3.5, 1};
// At most this much is added to a cell's cost, so that layouts differ.
constexpr double kNoise = 1.5;

// What a legend cell here costs: the pieces it leaves, across and down.
double SplitCost(const Grid& grid, int row, int col, int maxLength) {
    const ShortPieceCosts& costs =
        grid.rows * grid.cols > kScarceShortWordsCells ? kLargeGridCosts : kSmallGridCosts;
    double cost = 0;
    for (bool across : {true, false}) {
        const RunAt run = RunThrough(grid, row, col, across);
        for (int piece : {run.before, run.after}) {
            if (piece == 1) cost += costs.one;
            if (piece == 2) cost += costs.two;
            if (piece == 3) cost += costs.three;
            if (piece == 0 && run.Length() > 1) cost += 2;
            if (piece > maxLength) cost += 0.5;
        }
        if (run.Length() > maxLength) cost -= 3;
        // Pieces of even size leave the fewest legends for the rest.
        cost += 0.1 * std::abs(run.before - run.after);
    }
    return cost;
}

// Every empty cell of the first row and column becomes a legend cell: a word needs one
// before it.
void EdgeLegends(Grid& grid) {
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            if ((r == 0 || c == 0) && grid.At(r, c) == ' ') grid.At(r, c) = '*';
        }
    }
}

// The runs still too long that share the greatest length, by first cell and direction.
struct LongestRuns {
    int length = 0;
    std::vector<std::pair<int, int>> starts;
};

LongestRuns LongestOpenRuns(const Grid& grid, int maxLength) {
    LongestRuns longest;
    longest.length = maxLength;
    for (const Run& run : RunsOf(grid)) {
        const int length = static_cast<int>(run.cells.size());
        if (length < longest.length) continue;
        // A run of the designer's own letters is kept whatever its length.
        if (std::none_of(run.cells.begin(), run.cells.end(),
                         [&](int cell) { return grid.cells[cell] == ' '; })) {
            continue;
        }
        if (length > longest.length) longest.starts.clear();
        longest.length = length;
        longest.starts.emplace_back(run.cells.front(), run.across ? 1 : 0);
    }
    return longest;
}

// The empty cell of a run where a legend costs least, noise added; -1 when none is empty.
int CheapestSplit(const Grid& grid, int first, bool across, int length, int maxLength,
                  Random& rng) {
    int bestCell = -1;
    double bestCost = 0;
    for (int k = 0; k < length; ++k) {
        const int cell = first + k * (across ? 1 : grid.cols);
        if (grid.cells[cell] != ' ') continue;
        const double cost =
            SplitCost(grid, cell / grid.cols, cell % grid.cols, maxLength) + kNoise * rng.Unit();
        if (bestCell < 0 || cost < bestCost) {
            bestCell = cell;
            bestCost = cost;
        }
    }
    return bestCell;
}

bool TryLayout(const Grid& start, int maxLength, int budget, Random& rng, Grid& grid,
               std::chrono::steady_clock::time_point deadline) {
    grid = start;
    EdgeLegends(grid);
    int placed = 0;
    for (;;) {
        // A large grid places many legends, each after a look at every run.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        const LongestRuns longest = LongestOpenRuns(grid, maxLength);
        if (longest.starts.empty() || longest.length <= maxLength) return true;
        const auto [first, across] = longest.starts[rng.Below(longest.starts.size())];
        const int cell = CheapestSplit(grid, first, across != 0, longest.length, maxLength, rng);
        if (cell < 0) return false;
        grid.cells[cell] = '*';
        if (++placed > budget) return false;
    }
}

// The empty letter cells off the first row and column.
int EmptyInside(const Grid& start) {
    int empty = 0;
    for (int r = 1; r < start.rows; ++r) {
        for (int c = 1; c < start.cols; ++c) empty += start.At(r, c) == ' ' ? 1 : 0;
    }
    return empty;
}

}  // namespace

bool MakeLayout(const Grid& start, int maxLegendPercent, Random& rng, Grid& layout,
                std::chrono::steady_clock::time_point deadline) {
    const int empty = EmptyInside(start);
    const int budget = empty * std::clamp(maxLegendPercent, 0, 100) / 100;
    // Runs of five letters suit every grid but those whose inside is five or three cells
    // across: left whole it is a square of words crossing each other, which the common words
    // almost never give; a legend in each row and column breaks it up.
    const int longest = std::max(start.rows, start.cols);
    constexpr int kUsualLongest = 5;
    const int inside = longest - 1;
    const int first = inside == kUsualLongest || inside == 3 ? inside - 1 : kUsualLongest;
    for (int maxLength = first; maxLength <= longest; ++maxLength) {
        for (int tries = 0; tries < 4; ++tries) {
            if (TryLayout(start, maxLength, budget, rng, layout, deadline)) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
        }
    }
    return false;
}

}  // namespace design
