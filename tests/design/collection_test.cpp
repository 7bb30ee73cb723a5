// The rules of a series and the phrase's place in an empty grid.
#include "design/collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/check_grade.h"
#include "design/unique.h"
#include "design_support.h"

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

// A "ťažká" series: each puzzle is what the check calls "ťažká", and the attempts run side by
// side choose the same puzzles as one after another.
TEST(SeriesPuzzleTest, HardSeriesIsHardAndTheSameOnAnyNumberOfThreads) {
    const design::WordIndex& index = design_support::SlovakIndex();
    design::FillPreferences preferences;
    preferences.minScore = design::kDefaultFillMinScore;
    const auto words = design::MakeFillWords(index, preferences, 7);
    ASSERT_TRUE(words);
    const Grid start = design::EmptyFrame(7, 7);
    std::vector<std::vector<Grid>> made(2);
    for (const int threads : {1, 4}) {
        design::SeriesLimits limits;
        limits.threads = threads;
        design::SeriesWords series({2, 2});
        for (int i = 0; i < 3; ++i) {
            design::PuzzleRequest request;
            request.grade = design::Grade::Hard;
            bool cancelled = false;
            const auto puzzle = design::MakeSeriesPuzzle(start, *words, index, series, request, 34,
                                                         i, limits, nullptr, cancelled);
            ASSERT_TRUE(puzzle) << threads << " threads, puzzle " << i;
            design::Puzzle solved;
            ASSERT_TRUE(design::PuzzleOf(puzzle->grid, solved));
            EXPECT_EQ(GradeForCheck(solved, index).grade, design::Grade::Hard) << i;
            EXPECT_EQ(design::CheckUniqueness(solved, index).verdict,
                      design::Uniqueness::Verdict::Unique)
                << i;
            series.Add(puzzle->grid);
            made[threads == 1 ? 0 : 1].push_back(puzzle->grid);
        }
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(made[0][i].cells, made[1][i].cells) << i;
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
