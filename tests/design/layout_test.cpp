// Changing a free layout where its search got stuck: only the stuck run's own cells and the
// legends at its ends, never a cell the designer set or the first row and column.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "design/fill_layout.h"
#include "design_support.h"

namespace {

using design::Grid;
using design_support::GridOf;

// The cells where two grids differ.
std::vector<int> Changed(const Grid& a, const Grid& b) {
    std::vector<int> cells;
    for (std::size_t c = 0; c < a.cells.size(); ++c) {
        if (a.cells[c] != b.cells[c]) cells.push_back(static_cast<int>(c));
    }
    return cells;
}

const auto kAnyLayout = [](const Grid&) { return true; };

// Row 2 holds the stuck run: cells 13..15, between the legend at 12 (the first column's) and
// the one the layout placed at 16. The designer typed the A at 15. Columns 1 to 3 run down
// through it (cells 7..9 above, 19..21 below); columns 4 and 5 do not cross it.
struct Reshaping {
    Grid start = GridOf({"******", "*.....", "*..A..", "*....."});
    Grid layout = GridOf({"******", "*.....", "*..A*.", "*....."});
    std::vector<int> stuck{13, 14, 15};
    std::set<int> nearby{7, 8, 9, 13, 14, 16, 19, 20, 21};
};

int Legends(const Grid& grid) {
    return static_cast<int>(std::count(grid.cells.begin(), grid.cells.end(), '*'));
}

TEST(LayoutTest, ReshapeChangesOnlyTheStuckRunAndTheRunsCrossingIt) {
    const Reshaping r;
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        design::Random rng(seed);
        Grid layout = r.layout;
        int last = -1;
        ASSERT_TRUE(design::ReshapeLayout(r.start, r.stuck, 100, rng, kAnyLayout, layout, last));
        const std::vector<int> changed = Changed(r.layout, layout);
        ASSERT_EQ(changed.size(), 1u);
        EXPECT_EQ(last, changed[0]);
        EXPECT_TRUE(r.nearby.count(changed[0]) == 1) << changed[0];
        seen.insert(changed[0]);
    }
    // Each kind of change comes up: the end legend goes, the stuck run or a crossing run is
    // split (splits that leave more two-letter words are never made).
    EXPECT_EQ(seen.count(16), 1u);
    EXPECT_EQ(seen.count(14), 1u);
    EXPECT_TRUE(seen.count(7) + seen.count(8) + seen.count(19) + seen.count(20) > 0);
}

TEST(LayoutTest, ReshapeKeepsTheBudgetTheLastChangeAndUsability) {
    const Reshaping r;
    struct Case {
        const char* name;
        const Grid& layout;
        int maxLegendPercent;
        int last;
        bool usable;
        std::set<int> allowed;  // empty: no change at all
    };
    std::set<int> withoutLast = r.nearby;
    withoutLast.erase(16);
    const Case cases[] = {
        // The one legend placed already fills a budget of 6 % of 14 cells: a new one in the
        // stuck run takes its place.
        {"no room for a legend more", r.layout, 6, -1, true, {13, 14, 16}},
        // No legend placed yet, none allowed: none to give up for a new one either.
        {"no legend at all", r.start, 0, -1, true, {}},
        {"the last change stays", r.layout, 100, 16, true, withoutLast},
        {"nothing usable", r.layout, 100, -1, false, {}},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            design::Random rng(seed);
            Grid layout = c.layout;
            int last = c.last;
            const bool changed = design::ReshapeLayout(
                r.start, r.stuck, c.maxLegendPercent, rng, [&](const Grid&) { return c.usable; },
                layout, last);
            ASSERT_EQ(changed, !c.allowed.empty()) << c.name;
            const std::vector<int> cells = Changed(c.layout, layout);
            EXPECT_EQ(cells.empty(), !changed) << c.name;
            for (int cell : cells)
                EXPECT_TRUE(c.allowed.count(cell) == 1) << c.name << ": " << cell;
            if (c.maxLegendPercent < 100) {
                EXPECT_LE(Legends(layout), Legends(c.layout)) << c.name;
            }
        }
    }
}

// A run of the designer's letters from the grid's edge has no legend before it: the cell
// before is in the row above (across from the first column) or off the grid (down from the
// first row), and must not change. Here 7 ends the row above the run across 8..9.
TEST(LayoutTest, ReshapeOfARunAtTheEdgeStaysByItsRun) {
    struct Case {
        const char* name;
        Grid start;
        Grid layout;
        std::vector<int> stuck;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {"across from the first column",
         GridOf({"****", "*...", "A...", "*..."}),
         GridOf({"****", "*..*", "A.*.", "*..."}),
         {8, 9},
         {5, 9, 10, 13}},
        {"down from the first row",
         GridOf({"AB.", "...", "..."}),
         GridOf({"AB*", "*..", "*.."}),
         {1, 4, 7},
         {4, 5, 7, 8}},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            design::Random rng(seed);
            Grid changed = c.layout;
            int last = -1;
            design::ReshapeLayout(c.start, c.stuck, 100, rng, kAnyLayout, changed, last);
            for (int cell : Changed(c.layout, changed)) {
                EXPECT_TRUE(c.allowed.count(cell) == 1) << c.name << ": " << cell;
            }
        }
    }
}

}  // namespace
