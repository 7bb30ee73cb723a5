// The person's solve on hand-made grids: one grid per grade, the fixed line and the report.
#include "design/grade.h"

#include <gtest/gtest.h>

#include <utility>

#include "design_support.h"

using design::Grade;
using design::Grading;
using design_support::GridOf;

namespace {

constexpr int kCommon = 50;

// A list whose words carry the scores given, in list order as the index numbers them.
struct ScoredList {
    design::WordIndex index;
    std::vector<std::uint8_t> scores;
};

ScoredList ListOf(const std::vector<std::pair<std::string, int>>& words) {
    std::vector<std::string> texts;
    std::vector<std::uint8_t> scores;
    for (const auto& [word, score] : words) {
        texts.push_back(word);
        scores.push_back(static_cast<std::uint8_t>(score));
    }
    return ScoredList{design_support::IndexOf(texts), scores};
}

Grading GradeOf(const std::vector<std::string>& rows, const ScoredList& list,
                int minScore = kCommon) {
    design::Puzzle puzzle;
    EXPECT_TRUE(design::PuzzleOf(GridOf(rows), puzzle));
    return design::GradePuzzle(puzzle, list.index, design::Vocabulary{&list.scores, minScore});
}

std::string Report(const std::vector<std::string>& rows, const ScoredList& list) {
    design::Puzzle puzzle;
    EXPECT_TRUE(design::PuzzleOf(GridOf(rows), puzzle));
    const Grading grading =
        design::GradePuzzle(puzzle, list.index, design::Vocabulary{&list.scores, kCommon});
    return Cp1250ToUtf8(design::GradeReportText(puzzle, grading));
}

struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<std::string, int>> list;
    Grade grade;
    int singles;  // cells solved by single candidates alone
    int solved;   // and with the crossings
    std::vector<int> open;
};

TEST(GradeTest, OneGridPerGrade) {
    // In "*LAK" the legends above L and K fix them; the one above A is empty, so A is some vowel.
    const std::vector<Case> cases = {
        // AS is the only word for its legend; with A known, LEK no longer fits.
        {"singles chain",
         {"****", "*LAK", "**S*"},
         {{"lak", 60}, {"lek", 60}, {"as", 60}},
         Grade::Easy,
         4,
         4,
         {}},
        // LAK/LEK and AS/ÁS each keep two words; only A suits both, so the crossing decides.
        // One cell of four is a good part of the grid.
        {"needs crossings",
         {"****", "*LAK", "**S*"},
         {{"lak", 60}, {"lek", 60}, {"as", 60}, {"ás", 60}},
         Grade::Hard,
         3,
         4,
         {}},
        // The same cell among eleven that single candidates solve.
        {"few cells need crossings",
         {"******", "*LAK**", "**S***", "******", "*DOMOV", "******", "*PES**"},
         {{"lak", 60}, {"lek", 60}, {"as", 60}, {"ás", 60}, {"domov", 60}, {"pes", 60}},
         Grade::Medium,
         11,
         12,
         {}},
        // LEA and EL would fit too, but the empty legend above A wants a vowel there; every
        // cell comes only through the crossings.
        {"empty legend wants a vowel",
         {"****", "*ALE", "**O*"},
         {{"lea", 60}, {"ale", 60}, {"el", 60}, {"lo", 60}},
         Grade::Hard,
         0,
         4,
         {}},
        // The secret word gives no candidates; its letters come from the crossings alone.
        {"secret word crossed", {"****", "-LAK", "**S*"}, {{"as", 60}}, Grade::Easy, 4, 4, {}},
        // Its vowel is crossed only by the empty legend: any vowel will do.
        {"secret vowel free", {"****", "-LAK"}, {{"lak", 60}}, Grade::NeedsGuessing, 2, 2, {6}},
        // A common solver knows no word for the legend; the whole list has one.
        {"rare word", {"****", "*LAK"}, {{"lak", 10}}, Grade::Hard, 2, 2, {6}},
        // The common LEK misleads: the solver writes E where A belongs.
        {"misleading common word",
         {"****", "*LAK", "**S*"},
         {{"lak", 10}, {"lek", 60}, {"as", 60}},
         Grade::Hard,
         3,
         3,
         {6}},
        // Both words common and nothing crosses the vowel.
        {"two readings",
         {"****", "*LAK"},
         {{"lak", 60}, {"lek", 60}},
         Grade::NeedsGuessing,
         2,
         2,
         {6}},
        // A word of the crossword the list lacks: only a solver of the whole list knows it.
        {"unlisted word", {"****", "*LAK"}, {{"as", 60}}, Grade::Hard, 2, 2, {6}},
    };
    for (const Case& c : cases) {
        const Grading grading = GradeOf(c.rows, ListOf(c.list));
        EXPECT_EQ(grading.grade, c.grade) << c.name;
        EXPECT_EQ(grading.singlesSolved, c.singles) << c.name;
        EXPECT_EQ(grading.solved, c.solved) << c.name;
        EXPECT_EQ(grading.open, c.open) << c.name;
    }
}

TEST(GradeTest, ListWithoutScoresCountsEveryWordAsFifty) {
    const design::WordIndex index = design_support::IndexOf({"lak"});
    const std::vector<std::uint8_t> none;
    design::Puzzle puzzle;
    ASSERT_TRUE(design::PuzzleOf(GridOf({"****", "*LAK"}), puzzle));
    EXPECT_EQ(design::GradePuzzle(puzzle, index, design::Vocabulary{&none, 50}).grade, Grade::Easy);
    EXPECT_EQ(design::GradePuzzle(puzzle, index, design::Vocabulary{&none, 51}).grade, Grade::Hard);
}

TEST(GradeTest, LineHasTheFixedForm) {
    const Grading crossed = GradeOf({"****", "*LAK", "**S*"},
                                    ListOf({{"lak", 60}, {"lek", 60}, {"as", 60}, {"ás", 60}}));
    EXPECT_EQ(Cp1250ToUtf8(design::GradeLine(crossed)),
              "Obťažnosť: ťažká (bez hádania 100 %, len jediní kandidáti 75 %)");
    // Two of three cells is 66 %, never rounded up to look solved.
    const Grading open = GradeOf({"****", "*LAK"}, ListOf({{"lak", 60}, {"lek", 60}}));
    EXPECT_EQ(Cp1250ToUtf8(design::GradeLine(open)),
              "Obťažnosť: nedá sa vylúštiť bez hádania (bez hádania 66 %, len jediní kandidáti "
              "66 %)");
    EXPECT_EQ(design::Percent(0, 0), 100);
}

TEST(GradeTest, ReportNamesTheWordsWhereTheSolverIsStuck) {
    const std::string misled =
        Report({"****", "*LAK", "**S*"}, ListOf({{"lak", 10}, {"lek", 60}, {"as", 60}}));
    EXPECT_NE(misled.find("uviazne v 1 políčku."), std::string::npos) << misled;
    EXPECT_NE(misled.find("2. riadok, 2. stĺpec, vodorovne (LAK): LEK\n"), std::string::npos)
        << misled;
    EXPECT_NE(misled.find("2. riadok, 3. stĺpec, zvisle (AS): žiadne známe slovo\n"),
              std::string::npos)
        << misled;

    const std::string secret = Report({"****", "-LAK"}, ListOf({{"lak", 60}}));
    EXPECT_NE(secret.find("2. riadok, 3. stĺpec: písmeno neurčuje žiadne slovo"), std::string::npos)
        << secret;

    // Many candidates are cut short with their count.
    std::vector<std::pair<std::string, int>> many;
    for (const char* vowel : {"a", "e", "i", "o", "u", "y", "á", "é"}) {
        many.emplace_back(std::string("l") + vowel + "k", 60);
    }
    const std::string cut = Report({"****", "*LAK"}, ListOf(many));
    EXPECT_NE(cut.find("(LAK): LAK, LEK, LIK, LOK, LUK, LYK, … (spolu 8)"), std::string::npos)
        << cut;

    const std::string solved =
        Report({"****", "*LAK", "**S*"}, ListOf({{"lak", 60}, {"lek", 60}, {"as", 60}}));
    EXPECT_EQ(solved, "Obťažnosť: ľahká (bez hádania 100 %, len jediní kandidáti 100 %)\n");
}

TEST(GradeTest, RoundsCountThePassesThatChangedSomething) {
    // Singles: AS, then LAK. Crossings add nothing.
    EXPECT_EQ(
        GradeOf({"****", "*LAK", "**S*"}, ListOf({{"lak", 60}, {"lek", 60}, {"as", 60}})).rounds,
        1);
    // Across runs come first: LAK/LEK waits for AS/ÁS, which the crossing settles.
    EXPECT_EQ(GradeOf({"****", "*LAK", "**S*"},
                      ListOf({{"lak", 60}, {"lek", 60}, {"as", 60}, {"ás", 60}}))
                  .rounds,
              1);
}

}  // namespace
