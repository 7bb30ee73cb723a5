// Every crossword we ship has exactly one solution.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "design/unique.h"
#include "design_support.h"
#include "model/cross.h"

namespace {

TEST(ShippedCrosswordsUnique, EachHasOneSolution) {
    const std::filesystem::path folder =
        std::filesystem::path(TICHOPISY_SOURCE_DIR) / "data/aplikacia/crosswords";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".tpy") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++count;
        std::ifstream in(entry.path(), std::ios::binary);
        const auto crossword = krizovka::Create(in, nullptr);
        design::Puzzle puzzle;
        ASSERT_TRUE(design::PuzzleOf(design::GridOf(*crossword), puzzle));
        const design::Uniqueness result =
            design::CheckUniqueness(puzzle, design_support::SlovakIndex());
        EXPECT_EQ(result.verdict, design::Uniqueness::Verdict::Unique)
            << Cp1250ToUtf8(design::ReportText(puzzle, result));
    }
    // A folder moved or emptied would otherwise pass unseen.
    EXPECT_EQ(count, 6);
}

}  // namespace
