// The crosswords shipped with the program open and are ready to be solved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/cross.h"
#include "support/shipped_crosswords.h"

namespace {

// Loads each shipped crossword from memory, checks that every letter cell has a solution but no
// entry, and saves it again, expecting exactly the bytes that were read.
TEST(ShippedCrosswords, OpenWithEmptyEntriesAndRoundTrip) {
    int count = 0;
    for (const std::filesystem::path& file : ShippedCrosswordFiles()) {
        SCOPED_TRACE(file.filename().string());
        ++count;
        // Binary mode keeps the line ends as stored, which the byte comparison at the end relies
        // on.
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        std::istringstream stream(bytes);
        // Loading and saving draw nothing here, so no canvas is passed.
        auto k = krizovka::Create(stream, nullptr);
        ASSERT_GT(k->rows, 0);
        ASSERT_NE(k->currentCell, nullptr);
        int letters = 0;
        for (int r = 0; r < k->rows; ++r) {
            for (int c = 0; c < k->cols; ++c) {
                const policko& cell = k->At(r, c);
                if (!cell.IsLetter()) continue;
                ++letters;
                EXPECT_EQ(cell.letter, ' ') << "entry at " << r << "," << c;
                EXPECT_NE(cell.solution, ' ') << "unfilled solution at " << r << "," << c;
            }
        }
        EXPECT_GT(letters, 0);
        std::ostringstream out;
        k->SaveTo(out);
        EXPECT_EQ(out.str(), bytes);
    }
    // Without this an empty file list would pass with nothing checked.
    EXPECT_GE(count, 3);
}

}  // namespace
