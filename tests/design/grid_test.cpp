// The passage between the engine's grid and the crossword: a fill written in and read back.
#include "design/grid.h"

#include <gtest/gtest.h>

#include <sstream>

#include "design_support.h"
#include "model/cross.h"
#include "model/text1250.h"

namespace {

using design_support::GridOf;

TEST(GridPassage, AFillWrittenIntoADesignReadsBackAsTheSameGrid) {
    // An empty design with a legend row and column; the fill turns one letter cell into a
    // secret legend and fills the rest.
    std::istringstream file("3 4\r\n****\r\n*   \r\n*   \r\n\r\n****\r\n*___\r\n*___\r\n");
    auto k = krizovka::Read(file);
    k->SetMode(1);
    const design::Grid fill = GridOf({"****", "-KOS", "*Á|."});
    design::ApplyFill(*k, fill);

    EXPECT_EQ(design::GridOf(*k).cells, fill.cells);
    const policko& secret = k->At(2, 2);
    EXPECT_TRUE(secret.IsLegend());
    EXPECT_EQ(secret.letter, '|') << "letters mirror the solution while designing";
    EXPECT_EQ(k->At(1, 1).letter, 'K');
    EXPECT_EQ(k->At(1, 0).clueAcross, SECRET_CLUE);
    EXPECT_EQ(Cp1250ToUtf8(k->At(0, 1).clueDown), "K") << "the legends are derived";
}

TEST(GridPassage, APuzzleFileKeepsTheSolutionAndLeavesEveryLetterToFind) {
    const design::Grid grid = GridOf({"*|*", "-KO"});
    EXPECT_EQ(design::PuzzleFileText(grid), "2 3\r\n*|*\r\n-KO\r\n\r\n*|*\r\n-__\r\n");
}

}  // namespace
