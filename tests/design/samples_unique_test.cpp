// The crosswords made with the unique fill have exactly one solution.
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
    // The three older samples keep their pictures in the view's pixel test until they are
    // remade too.
    for (const char* name : {"osem.tpy", "patnast.tpy", "dvadsat.tpy"}) {
        SCOPED_TRACE(name);
        ++count;
        std::ifstream in(folder / name, std::ios::binary);
        const auto crossword = krizovka::Create(in, nullptr);
        design::Puzzle puzzle;
        ASSERT_TRUE(design::PuzzleOf(design::GridOf(*crossword), puzzle));
        const design::Uniqueness result =
            design::CheckUniqueness(puzzle, design_support::SlovakIndex());
        EXPECT_EQ(result.verdict, design::Uniqueness::Verdict::Unique)
            << Cp1250ToUtf8(design::ReportText(puzzle, result));
    }
    EXPECT_EQ(count, 3);
}

}  // namespace
