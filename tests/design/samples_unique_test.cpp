// Every crossword we ship has exactly one solution, and a reader of common words finds it
// without guessing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "design/grade.h"
#include "design/unique.h"
#include "design_support.h"
#include "model/cross.h"
#include "support/shipped_crosswords.h"

namespace {

TEST(ShippedCrosswordsUnique, EachHasOneSolution) {
    int count = 0;
    for (const std::filesystem::path& file : ShippedCrosswordFiles()) {
        SCOPED_TRACE(file.filename().string());
        ++count;
        std::ifstream in(file, std::ios::binary);
        const auto crossword = krizovka::Create(in, nullptr);
        design::Puzzle puzzle;
        ASSERT_TRUE(design::PuzzleOf(design::GridOf(*crossword), puzzle));
        const design::Uniqueness result =
            design::CheckUniqueness(puzzle, design_support::SlovakIndex());
        EXPECT_EQ(result.verdict, design::Uniqueness::Verdict::Unique)
            << Cp1250ToUtf8(design::ReportText(puzzle, result));
        const design::WordIndex& index = design_support::SlovakIndex();
        const design::Grading grading = design::GradePuzzle(
            puzzle, index, design::Vocabulary{&index.Scores(), design::kCommonWordScore});
        EXPECT_LE(grading.grade, design::Grade::Medium)
            << Cp1250ToUtf8(design::GradeReportText(puzzle, grading));
    }
    // A folder moved or emptied would otherwise pass unseen.
    EXPECT_EQ(count, 6);
}

}  // namespace
