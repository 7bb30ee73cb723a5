// Puzzle codes: written and read back alike, and a version that follows the words filled with.
#include "design/puzzle_code.h"

#include <gtest/gtest.h>

#include "design_support.h"

namespace {

using design::PuzzleCode;

// Writing and reading are each held to the same literal, so a change made to both sides alike
// still fails here.
TEST(PuzzleCodeTest, ReadsBackWhatItWrites) {
    const PuzzleCode code{12, 30, design::Grade::Hard, 48213, "3fa91c"};
    EXPECT_EQ(design::FormatPuzzleCode(code), "12x30-T-48213-3fa91c");
    EXPECT_EQ(design::ParsePuzzleCode("12x30-T-48213-3fa91c").code, code);
    // Pasted with spaces, in other case.
    EXPECT_EQ(design::ParsePuzzleCode("  12X30-t-48213-3FA91C\n").code, code);
    // The zeros in 000000 must survive the round trip: a version read as a number would come back
    // shorter.
    for (const char* edge : {"5x5-L-1-000000", "30x30-S-99999-ffffff"}) {
        const auto read = design::ParsePuzzleCode(edge);
        // Stops the test before the dereference below, which is undefined when nothing was read,
        // and shows the parser's error.
        ASSERT_TRUE(read.code) << edge << ": " << read.error;
        EXPECT_EQ(design::FormatPuzzleCode(*read.code), edge);
    }
}

TEST(PuzzleCodeTest, VersionFollowsTheWordsAndTheirPreferences) {
    const design::WordIndex list = design_support::IndexOf({"pes", "mak", "ale"});
    // Differs from the first list in one letter (ale, ala), with the count and lengths equal, so
    // the version must depend on the letters themselves.
    const design::WordIndex other = design_support::IndexOf({"pes", "mak", "ala"});
    design::FillPreferences preferences;
    const std::string version = design::PuzzleWordsVersion(list, preferences);
    EXPECT_EQ(version.size(), 6u);
    EXPECT_EQ(design::PuzzleWordsVersion(list, preferences), version);
    EXPECT_NE(design::PuzzleWordsVersion(other, preferences), version);
    // Each variant starts from a fresh copy of the defaults, so a changed version can come only
    // from the one field set.
    design::FillPreferences preferring = preferences;
    preferring.preferred = {"pes"};
    EXPECT_NE(design::PuzzleWordsVersion(list, preferring), version);
    design::FillPreferences lower = preferences;
    lower.minScore = 10;
    EXPECT_NE(design::PuzzleWordsVersion(list, lower), version);

    PuzzleCode code{15, 15, design::Grade::Medium, 7, version};
    EXPECT_TRUE(design::VersionMismatchText(code, version).empty());
    // Only the version changes; size, grade and seed stay, so the text must come from the version
    // alone.
    code.version = "000000";
    EXPECT_FALSE(design::VersionMismatchText(code, version).empty());
}

}  // namespace
