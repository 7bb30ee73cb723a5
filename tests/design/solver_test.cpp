// The solver's single-reading rule, its naming of a run left without words, and repeats that
// come only where nothing else fits.
#include "design/solver.h"

#include <gtest/gtest.h>

namespace {

using design::Alphabet;
using design::Dict;
using design::SlotSpec;
using design::Solver;

// The letter bit of c in alphabet.
std::uint64_t Bit(const Alphabet& alphabet, char c) {
    return std::uint64_t{1} << alphabet.IndexOf(c);
}

struct ReadingCase {
    const char* name;
    bool crossed;  // a second word runs through the shared cell
    const char* across;
    const char* down;  // "" when not crossed
};

// Cell 0 is the second letter of the across word and, when crossed, of the down word. VY and
// TY could both read I there (VI, TI), so together they leave the cell open; VO and TO fix it.
// Uncrossed, VY's cell has nothing to fix it at all.
TEST(SolverTest, NoCellReadsTwoWays) {
    const ReadingCase cases[] = {
        {"crossed", true, "VO", "TO"},
        {"free cell", false, "VO", ""},
    };
    for (const ReadingCase& c : cases) {
        Alphabet alphabet;
        alphabet.AddWord("voyti");
        Dict across(alphabet, 2);
        across.Add("VY", 5, 0, {0, Bit(alphabet, 'I')});
        across.Add("VO", 0, 0, {0, 0});
        across.Finish();
        Dict down(alphabet, 2);
        down.Add("TY", 5, 0, {0, Bit(alphabet, 'I')});
        down.Add("TO", 0, 0, {0, 0});
        down.Finish();
        std::vector<SlotSpec> slots{{{1, 0}, &across, {}}};
        if (c.crossed) slots.push_back({{2, 0}, &down, {}});
        std::vector<char> freeCells(3, 0);
        freeCells[0] = c.crossed ? 0 : 1;
        for (bool single : {false, true}) {
            Solver solver(std::vector<std::uint64_t>(3, alphabet.All()), slots);
            design::Random rng(1);
            solver.SetRandom(&rng, 0);
            if (single) solver.SetSingleReadings(freeCells);
            ASSERT_EQ(solver.Search(-1, [] { return false; }), Solver::Outcome::Stopped) << c.name;
            // Without the rule the better scored, ambiguous words win.
            EXPECT_EQ(across.Text(solver.Chosen(0)), single ? c.across : "VY") << c.name;
            if (c.crossed) {
                EXPECT_EQ(down.Text(solver.Chosen(1)), single ? c.down : "TY") << c.name;
            }
        }
    }
}

// The run whose words ran out before any choice is named; a search that got that far, or
// ran out only after choices, names none.
TEST(SolverTest, RootFailureNamesTheRunLeftWithoutWords) {
    Alphabet alphabet;
    alphabet.AddWord("pastro");
    Dict across(alphabet, 2);
    across.Add("PA", 0);
    across.Finish();
    Dict down(alphabet, 2);
    down.Add("TO", 0);
    down.Add("TA", 0);
    down.Finish();
    // Cell 0 ends PA across and TO/TA down; cell 3 lets only the down word choose.
    const std::vector<std::uint64_t> all(4, alphabet.All());
    std::vector<std::uint64_t> noA = all;
    noA[0] &= ~Bit(alphabet, 'A');
    struct Case {
        const char* name;
        std::vector<std::uint64_t> domains;
        Solver::Outcome outcome;
        int rootFailure;
    };
    const Case cases[] = {
        {"fits", all, Solver::Outcome::Stopped, -1},
        {"no A where PA ends", noA, Solver::Outcome::Exhausted, 0},
    };
    for (const Case& c : cases) {
        Solver solver(c.domains, {{{1, 0}, &across, {}}, {{2, 0}, &down, {}}});
        EXPECT_EQ(solver.Search(-1, [] { return false; }), c.outcome) << c.name;
        EXPECT_EQ(solver.RootFailure(), c.rootFailure) << c.name;
    }
}

// Without distinct words, a word another run holds (or one discouraged for a run) comes after
// every other word that fits, and still comes when nothing else does.
TEST(SolverTest, RepeatsComeLast) {
    Alphabet alphabet;
    alphabet.AddWord("nato");
    Dict both(alphabet, 2);
    both.Add("NA", 5);
    both.Add("TO", 0);
    both.Finish();
    Dict onlyNa(alphabet, 2);
    onlyNa.Add("NA", 5);
    onlyNa.Finish();
    struct Case {
        const char* name;
        const Dict& dict;
        float cost;
        bool discourageFirst;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"no cost: the better word twice", both, 0, false, "NA", "NA"},
        {"held by the first run", both, 100, false, "NA", "TO"},
        {"discouraged for the first run", both, 100, true, "TO", "NA"},
        {"nothing else fits", onlyNa, 100, false, "NA", "NA"},
    };
    for (const Case& c : cases) {
        // Two runs that do not cross, the first searched first.
        Solver solver(std::vector<std::uint64_t>(4, alphabet.All()),
                      {{{0, 1}, &c.dict, {}}, {{2, 3}, &c.dict, {}}});
        design::Random rng(1);
        solver.SetRandom(&rng, 0);
        solver.SetRepeatCost(c.cost);
        if (c.discourageFirst) solver.Discourage(0, c.dict.Find("NA"));
        ASSERT_EQ(solver.Search(-1, [] { return false; }), Solver::Outcome::Stopped) << c.name;
        EXPECT_EQ(c.dict.Text(solver.Chosen(0)), c.first) << c.name;
        EXPECT_EQ(c.dict.Text(solver.Chosen(1)), c.second) << c.name;
    }
}

}  // namespace
