// What a screen reader hears of cells, legends and the word at the cursor.
#include "model/cell_speech.h"

#include <gtest/gtest.h>

#include <sstream>

#include "grid_fixture.h"

namespace {

using grid_fixture::FileText;
using grid_fixture::Rows;

std::unique_ptr<krizovka> ReadGrid(const Rows& solution, const Rows& entries = {}) {
    std::istringstream file(FileText(solution, entries));
    return krizovka::Read(file);
}

std::string Said(const std::string& cp1250) { return Cp1250ToUtf8(cp1250); }

// Row 1 across and column 1 down are secret; row 2 across is "ÁNO" with legend N; the
// legend at 0,0 has nothing; column 3 down is "SO" with legend S.
const Rows kGrid = {
    "*|**",
    "-KOS",
    "*ÁNO",
};

TEST(CellSpeech, CellsAndLegendsInWords) {
    auto k = ReadGrid(kGrid, {"*|**", "-K__", "*___"});
    k->At(2, 2).wrong = true;
    k->At(2, 2).letter = 'M';
    const struct {
        int row, col;
        const char* said;
    } cases[] = {
        {0, 0, "legenda bez textu"},  {0, 1, "zvisle tajnička"}, {0, 3, "zvisle S"},
        {1, 0, "vodorovne tajnička"}, {2, 0, "vodorovne N"},     {1, 1, "K, tajnička"},
        {1, 2, "prázdne, tajnička"},  {2, 2, "M, chybné"},       {2, 3, "prázdne"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Said(CellSpeech(*k, k->At(c.row, c.col))), c.said) << c.row << "," << c.col;
    }
    // In design the legends show nothing, and say nothing more.
    k->solvingMode = false;
    EXPECT_EQ(Said(CellSpeech(*k, k->At(2, 0))), "legenda");
}

TEST(CellSpeech, LegendsOfBothWordsSpelled) {
    auto k = ReadGrid({"***", "*KR", "*VA"});
    EXPECT_EQ(Said(LegendSpeech(k->At(1, 0))), "vodorovne K R");
    EXPECT_EQ(Said(LegendSpeech(k->At(0, 1))), "zvisle K V");
}

TEST(CellSpeech, CursorCellAndWordInItsDirection) {
    auto k = ReadGrid({"*****", "*KRVA", "*O***"}, {"*****", "*K_V_", "*____"});
    k->MoveCursor(&k->At(1, 3));
    EXPECT_EQ(Said(CursorCellSpeech(*k, *k->currentCell)),
              "V, vodorovne, legenda KRV, 4 písmená, 3. písmeno");
    EXPECT_EQ(Said(WordSpeech(*k)), "slovo: K _ V _, legenda KRV, 4 písmená");
    k->MoveCursor(&k->At(1, 1));
    k->ToggleDirection();
    EXPECT_EQ(Said(CursorCellSpeech(*k, *k->currentCell)),
              "K, zvisle, legenda K, 2 písmená, 1. písmeno");
    // A word of one letter, and one of five, take the other two forms of the count.
    auto alone = ReadGrid({"**", "*A"});
    EXPECT_EQ(Said(WordSpeech(*alone)), "slovo: _, legenda bez textu, 1 písmeno");
    // A word at the grid's edge has no legend cell at all.
    auto edge = ReadGrid({"AB"});
    EXPECT_EQ(Said(WordSpeech(*edge)), "slovo: _ _, bez legendy, 2 písmená");
    auto five = ReadGrid({"******", "*KOLKO"});
    EXPECT_EQ(Said(WordSpeech(*five)), "slovo: _ _ _ _ _, legenda KKL, 5 písmen");
}

TEST(CellSpeech, NoCursorNoWord) {
    auto k = ReadGrid({"**", "**"});
    EXPECT_EQ(WordSpeech(*k), "");
}

}  // namespace
