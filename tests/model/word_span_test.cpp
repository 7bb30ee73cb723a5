// The word through a cell, the word after a legend cell, and the cells a word mark covers.
#include <string>

#include "grid_fixture.h"

namespace {
using namespace grid_fixture;

class WordSpanTest : public GridTest {
protected:
    // Words at the grid's edge have no legend cell; F, I and K stand alone in one direction.
    const Rows grid = {
        "AB*CD",
        "E*F*G",
        "HIJK*",
    };

    // "row,col+length", with "L" when a legend cell stands before the word.
    static std::string Describe(const WordSpan& word) {
        // An empty span prints as one word, so its position and length never enter a comparison.
        if (word.Empty()) return "none";
        return std::to_string(word.row) + "," + std::to_string(word.col) + "+" +
               std::to_string(word.length) + (word.legend ? "L" : "");
    }
};

// Shared by the three tests: expected is a Describe text in the first two and a string of solution
// letters in the third.
struct Case {
    const char* name;
    int row;
    int col;
    bool across;
    const char* expected;
};

// The cell asked about may be anywhere in the word, while the span starts at its first letter:
// from D at 0,4 the result is 0,3+2L. Only a legend before the word counts: D and G going down end
// at a legend, yet give 0,4+2 without the L.
TEST_F(WordSpanTest, WordThroughFindsTheRunOfLettersAndItsLegend) {
    const Case cases[] = {
        {"across, after a legend", 0, 4, true, "0,3+2L"},
        {"across, from the grid's edge", 0, 1, true, "0,0+2"},
        {"across, one letter between legends", 1, 2, true, "1,2+1L"},
        {"across, one letter at the edge", 1, 0, true, "1,0+1"},
        {"across, a whole row from the edge", 2, 2, true, "2,0+4"},
        {"down, through the middle", 1, 0, false, "0,0+3"},
        {"down, one letter after a legend", 2, 1, false, "2,1+1L"},
        {"down, from the edge", 1, 4, false, "0,4+2"},
        {"a legend cell has no word", 1, 1, true, "none"},
    };
    // No entries are given, so every letter cell is unfilled; the words are bounded by legend
    // cells and edges alone.
    auto k = Read(grid);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WordSpan word = k->WordThrough(k->At(c.row, c.col), c.across);
        EXPECT_EQ(Describe(word), c.expected);
        // The direction is kept in an empty span too, as the last case checks.
        EXPECT_EQ(word.across, c.across);
    }
    // This span covers columns 0 to 3 of row 2. The cells outside it are the legend just past its
    // end and a cell of another row whose column lies within the range.
    const WordSpan row = k->WordThrough(k->At(2, 1), true);
    EXPECT_TRUE(row.Contains(k->At(2, 0)));
    EXPECT_TRUE(row.Contains(k->At(2, 3)));
    EXPECT_FALSE(row.Contains(k->At(2, 4)));
    EXPECT_FALSE(row.Contains(k->At(1, 1)));
    const WordSpan column = k->WordThrough(k->At(1, 0), false);
    EXPECT_TRUE(column.Contains(k->At(2, 0)));
    EXPECT_FALSE(column.Contains(k->At(0, 1)));
}

// Here the cell is the legend itself and the word must start right beside it.
TEST_F(WordSpanTest, WordAfterLegendIsEmptyWhenALegendOrTheEdgeFollows) {
    const Case cases[] = {
        {"across", 0, 2, true, "0,3+2L"},
        {"down", 0, 2, false, "1,2+2L"},
        {"one letter across", 1, 3, true, "1,4+1L"},
        {"one letter down", 1, 3, false, "2,3+1L"},
        {"the edge follows", 2, 4, true, "none"},
        {"the bottom edge follows", 2, 4, false, "none"},
    };
    auto k = Read(grid);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(k->WordAfterLegend(k->At(c.row, c.col), c.across)), c.expected);
    }
    // Below the first legend stands another one, so there is no word down, while C to its right is
    // a word of one letter.
    const Rows stacked = {"*C", "**"};
    auto s = Read(stacked);
    EXPECT_EQ(Describe(s->WordAfterLegend(s->At(0, 0), false)), "none");
    EXPECT_EQ(Describe(s->WordAfterLegend(s->At(0, 0), true)), "0,1+1L");
}

TEST_F(WordSpanTest, MarkedBesideGoesForwardThenBackFromTheCell) {
    const Case cases[] = {
        {"inside a word: the rest of it", 2, 1, true, "JKH"},
        {"at a word's end: all back", 2, 3, true, "JIH"},
        {"after a legend: forward only", 0, 3, true, "D"},
        {"down", 1, 0, false, "HA"},
        {"a one-letter word: nothing", 1, 2, true, ""},
        {"a legend cell: the word after, then the word before", 1, 1, true, "FE"},
        {"a legend cell down", 1, 1, false, "IB"},
        {"a legend cell at the end of a row", 2, 4, true, "KJIH"},
    };
    auto k = Read(grid);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string letters;
        for (const policko* cell : k->MarkedBeside(k->At(c.row, c.col), c.across)) {
            // Each letter occurs once in the grid, so the string shows both which cells were
            // returned and in what order.
            letters.push_back(cell->solution);
        }
        EXPECT_EQ(letters, c.expected);
    }
}

}  // namespace
