// The rules of a series and the phrase's place in an empty grid.
#include "design/collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using design::Grid;

// A solved 4×6 grid: words across and down between legend cells.
Grid Solved(const std::vector<std::string>& rows) { return Grid::FromRows(rows); }

TEST(SeriesWordsTest, LongWordsOnceShortOnesUpToTheirBound) {
    design::SeriesWords series({2, 1});
    const Grid first = Solved({"******", "*NA*OD", "******", "*MESTO"});
    EXPECT_TRUE(series.Keeps(first));
    series.Add(first);
    const auto avoided = series.Avoided({"dom"});
    EXPECT_EQ(avoided.count("dom"), 1U);    // given by the author
    EXPECT_EQ(avoided.count("mesto"), 1U);  // four or more letters: once
    EXPECT_EQ(avoided.count("na"), 0U);     // two letters: twice
    EXPECT_TRUE(series.Keeps(Solved({"******", "*NA*ZA", "******", "*OKNOM"})));
    EXPECT_FALSE(series.Keeps(Solved({"******", "*NA*ZA", "******", "*MESTO"})));
    series.Add(Solved({"******", "*NA*ZA", "******", "*OKNOM"}));
    EXPECT_EQ(series.Avoided({}).count("na"), 1U);
    EXPECT_FALSE(series.Keeps(Solved({"******", "*NA*ZO", "******", "*LÚKAM"})));
    // Three letters: once with this bound.
    series.Add(Solved({"******", "*ZO*TA", "******", "*PES**"}));
    EXPECT_FALSE(series.Keeps(Solved({"******", "*ZO*TA", "******", "*PES**"})));
}

// A seed is the same on every machine: the collection's puzzles depend on these numbers.
TEST(SeriesSeedTest, SeedsAreFixedAndDiffer) {
    EXPECT_EQ(design::PuzzleSeed(34, 0, 0), design::PuzzleSeed(34, 0, 0));
    EXPECT_NE(design::PuzzleSeed(34, 0, 0), design::PuzzleSeed(34, 1, 0));
    EXPECT_NE(design::PuzzleSeed(34, 0, 0), design::PuzzleSeed(34, 0, 1));
    EXPECT_NE(design::PuzzleSeed(34, 0, 0), design::PuzzleSeed(35, 0, 0));
    EXPECT_EQ(design::PuzzleSeed(5, 0, 0), 129586557U);
    EXPECT_EQ(design::PuzzleSeed(5, 7, 0), 862945765U);
}

TEST(PhraseGridTest, WordsOnTheirRowsBehindMarkedLegends) {
    const auto one = design::PhraseGrid(7, 12, {{"OKO", "ZA", "OKO"}});
    ASSERT_TRUE(one);
    EXPECT_EQ(std::string(one->cells, 3 * 12, 12), "-OKO-ZA-OKO*");
    EXPECT_EQ(std::string(one->cells, 2 * 12, 12), "*           ");
    // A line the author split must fit as split.
    EXPECT_FALSE(design::PhraseGrid(7, 8, {{"KTO", "HLADA"}, {"NAJDE"}}));

    // Too long for a row: split where the halves come out alike, rows apart.
    const auto two = design::PhraseGrid(9, 11, {{"TICHA", "VODA", "BREHY", "MYJE"}});
    ASSERT_TRUE(two);
    EXPECT_EQ(std::string(two->cells, 3 * 11, 11), "-TICHA-VODA");
    EXPECT_EQ(std::string(two->cells, 6 * 11, 11), "-BREHY-MYJE");
    EXPECT_FALSE(design::PhraseGrid(9, 10, {{"TICHA", "VODA", "BREHY", "MYJE"}}));
    EXPECT_FALSE(design::PhraseGrid(5, 20, {{"TICHA", "VODA"}, {"BREHY", "MYJE"}}));
}

}  // namespace
