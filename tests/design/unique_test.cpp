// The uniqueness check on hand-made grids whose solutions are known.
#include "design/unique.h"

#include <gtest/gtest.h>

#include "design_support.h"

using design::Uniqueness;
using design_support::GridOf;
using design_support::IndexOf;
using Verdict = Uniqueness::Verdict;

namespace {

struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> list;
    Verdict verdict;
    std::vector<int> cells;             // differing cells, row * cols + col
    std::vector<std::string> readings;  // "first/second" for each run through them
};

std::string Reading(const design::Reading& r) {
    return Cp1250ToUtf8(r.first) + "/" + Cp1250ToUtf8(r.second);
}

TEST(UniquenessTest, HandMadeGrids) {
    const std::vector<Case> cases = {
        // The vowel of LAK is crossed only by a one-letter run with an empty legend.
        {"free vowel",
         {"****", "*LAK"},
         {"lak", "lek"},
         Verdict::Ambiguous,
         {6},
         {"LAK/LEK", "A/E"}},
        // The crossword's own word counts even when the list lacks it.
        {"own word", {"****", "*LAK"}, {"lek"}, Verdict::Ambiguous, {6}, {"LAK/LEK", "A/E"}},
        // KIL has the key KL too, but the one-letter legend under L wants an L.
        {"one-letter legend binds", {"****", "*LAK"}, {"lak", "kil"}, Verdict::Unique, {}, {}},
        // The crossing word AS/ES lets both readings through; LUK is no word.
        {"crossing allows both",
         {"****", "*LAK", "**S*"},
         {"lak", "lek", "as", "es", "us"},
         Verdict::Ambiguous,
         {6},
         {"LAK/LEK", "AS/ES"}},
        // Without ES the crossing fixes the vowel.
        {"crossing fixes", {"****", "*LAK", "**S*"}, {"lak", "lek", "as"}, Verdict::Unique, {}, {}},
        // A secret word binds nothing: its vowel is any vowel.
        {"secret letter free", {"****", "-LAK"}, {"lak"}, Verdict::Ambiguous, {6}, {}},
        {"secret letters crossed", {"****", "-LAK", "**S*"}, {"as"}, Verdict::Unique, {}, {}},
    };
    for (const Case& c : cases) {
        const design::WordIndex index = IndexOf(c.list);
        const Uniqueness result = design::CheckSolved(GridOf(c.rows), index);
        EXPECT_EQ(result.verdict, c.verdict) << c.name;
        if (c.verdict != Verdict::Ambiguous) continue;
        EXPECT_EQ(result.cells, c.cells) << c.name;
        std::vector<std::string> readings;
        for (const design::Reading& r : result.readings) readings.push_back(Reading(r));
        if (std::string(c.name) == "secret letter free") {
            // Which other vowel comes first is the alphabet's business.
            ASSERT_EQ(readings.size(), 2u) << c.name;
            EXPECT_EQ(readings[0].substr(0, 5), "LAK/L") << c.name;
            continue;
        }
        EXPECT_EQ(readings, c.readings) << c.name;
    }
}

TEST(UniquenessTest, LegendThatNoWordFitsHasNoSolution) {
    design::Puzzle puzzle;
    ASSERT_TRUE(design::PuzzleOf(GridOf({"****", "*LAK"}), puzzle));
    // The across run LAK is the first run; its legend now asks for K and M.
    ASSERT_EQ(puzzle.runs[0].cells.size(), 3u);
    puzzle.legends[0] = "KM";
    puzzle.ownWords.clear();
    const design::WordIndex index = IndexOf({"lak", "lek"});
    const Uniqueness result = design::CheckUniqueness(puzzle, index);
    EXPECT_EQ(result.verdict, Verdict::NoSolution);
    EXPECT_EQ(result.unfit, std::vector<int>{0});
    EXPECT_NE(
        design::ReportText(puzzle, result).find(Utf8ToCp1250("2. riadok, 2. stĺpec, vodorovne")),
        std::string::npos);
}

TEST(UniquenessTest, EmptyLetterCellIsBadInput) {
    const design::WordIndex index = IndexOf({"lak"});
    EXPECT_EQ(design::CheckSolved(GridOf({"****", "*L.K"}), index).verdict, Verdict::BadInput);
}

TEST(UniquenessTest, ReportNamesBothReadings) {
    const design::WordIndex index = IndexOf({"lak", "lek"});
    design::Puzzle puzzle;
    ASSERT_TRUE(design::PuzzleOf(GridOf({"****", "*LAK"}), puzzle));
    const std::string report = Cp1250ToUtf8(ReportText(puzzle, CheckUniqueness(puzzle, index)));
    EXPECT_NE(report.find("2. riadok, 2. stĺpec, vodorovne: LAK alebo LEK"), std::string::npos)
        << report;
    // One differing cell is told in the singular, more in the plural.
    EXPECT_NE(report.find("líši sa v 1 políčku."), std::string::npos) << report;
    design::Puzzle two;
    ASSERT_TRUE(design::PuzzleOf(GridOf({"*****", "*LAKA"}), two));
    const std::string plural =
        Cp1250ToUtf8(ReportText(two, CheckUniqueness(two, IndexOf({"laka", "leke"}))));
    EXPECT_NE(plural.find("líši sa v 2 políčkach."), std::string::npos) << plural;
}

}  // namespace
