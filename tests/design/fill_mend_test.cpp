// Mending a band fill's repeats: copies of a word that comes twice get other words, the
// designer's letters stay, and a grid with no other words to give is no fill.
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "design/fill_search.h"
#include "design_support.h"

namespace {

using design::Grid;
using design::fill_search::Attempt;
using design_support::GridOf;

// Two runs across that nothing crosses (the cells between legend rows are one-letter runs
// down), both holding the same word.
TEST(MendTest, RepeatsGetOtherWords) {
    struct Case {
        const char* name;
        std::vector<std::string> list;
        Grid layout;  // the designer's letters
        Attempt::Result result;
        const char* first;  // the runs' words after a mend that found one, when known
        const char* second;
    };
    const Grid empty = GridOf({"****", "*..*", "****", "*..*"});
    const Case cases[] = {
        {"other words", {"na", "to", "ej"}, empty, Attempt::Result::Found, nullptr, nullptr},
        {"the designer's copy stays",
         {"na", "to"},
         GridOf({"****", "*NA*", "****", "*..*"}),
         Attempt::Result::Found,
         "NA",
         "TO"},
        {"no other word", {"na"}, empty, Attempt::Result::Impossible, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const design::WordIndex index = design_support::IndexOf(c.list);
        const auto words = design::MakeFillWords(index, {});
        design::Random rng(1);
        const std::unordered_set<std::string> banned;
        const std::function<void()> onSearch;
        const design::fill_search::SearchSetup setup{
            *words,  rng,   banned, std::chrono::steady_clock::now() + std::chrono::seconds(10),
            4,       false, false,  nullptr,
            onSearch};
        Attempt filled;
        filled.result = Attempt::Result::Found;
        filled.grid = GridOf({"****", "*NA*", "****", "*NA*"});
        std::vector<design::Run> runs;
        const Attempt mended = design::fill_search::MendRepeats(c.layout, setup, filled, runs);
        ASSERT_EQ(mended.result, c.result) << c.name;
        if (c.result != Attempt::Result::Found) continue;
        const std::string first = mended.grid.cells.substr(5, 2);
        const std::string second = mended.grid.cells.substr(13, 2);
        EXPECT_NE(first, second) << c.name;
        for (const std::string& word : {first, second}) {
            EXPECT_TRUE(word == "NA" || word == "TO" || word == "EJ") << c.name << ": " << word;
        }
        if (c.first != nullptr) {
            EXPECT_EQ(first, c.first) << c.name;
            EXPECT_EQ(second, c.second) << c.name;
        }
        // The runs handed back are the mended grid's.
        EXPECT_EQ(runs.size(), design::RunsOf(mended.grid).size()) << c.name;
    }
}

}  // namespace
