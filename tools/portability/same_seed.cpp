// Fills a grid for a list of seeds and prints each fill, so that two builds can be compared.
//
// Built outside the project's CMake by same_seed.sh, once per compiler and library: Qt is
// built against one library only, so this driver uses the engine alone and reads the word
// list with the engine's own reader.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "design/fill.h"
#include "design/grid.h"
#include "design/puzzle_code.h"
#include "design/wordindex.h"
#include "model/cross.h"

namespace {

// An empty grid with its frame of legends, as the command line's --size makes it.
design::Grid FramedGrid(int size) {
    design::Grid grid(size, size);
    for (int r = 0; r < size; ++r) grid.At(r, 0) = '*';
    for (int c = 0; c < size; ++c) grid.At(0, c) = '*';
    return grid;
}

// A number: an empty square grid of that size. Else a crossword file, its letters and
// layout as the designer left them.
design::Grid StartGrid(const std::string& start) {
    if (start.find_first_not_of("0123456789") == std::string::npos) {
        return FramedGrid(std::atoi(start.c_str()));
    }
    std::ifstream in(start, std::ios::binary);
    return design::GridOf(*krizovka::Read(in));
}

// Rounds, not seconds, bound the work, or a slower build would stop elsewhere.
// MODE: "plain", "fair" (a fair fill at "stredná"), "unique" (one fill only), "free35" (a
// free layout of at most 35 % legends, as a secret phrase needs) or "puzzle" (a new puzzle's
// code of that size at "stredná", as --new fills it). A file keeps its layout but in "free35";
// an empty grid has none to keep.
design::FillOptions OptionsFor(std::uint64_t seed, const std::string& mode, bool keepLayout) {
    design::FillOptions options;
    options.freeLayout = !keepLayout || mode == "free35";
    if (mode == "free35") options.maxLegendPercent = 35;
    options.seed = seed;
    options.timeoutSeconds = 1e6;
    options.firstFillSeconds = 1e6;
    options.maxRounds = 40;
    if (mode == "fair") options.grade = design::Grade::Medium;
    options.unique = mode == "unique";
    return options;
}

void PrintFill(const design::FillResult& result) {
    std::printf("outcome %d attempts %d\n", static_cast<int>(result.outcome), result.attempts);
    if (result.outcome != design::FillResult::Outcome::Filled) return;
    for (int r = 0; r < result.grid.rows; ++r) {
        const std::string row =
            result.grid.cells.substr(std::size_t(r) * result.grid.cols, result.grid.cols);
        std::printf("%s\n", row.c_str());
    }
}

// The index this build makes of the list, to compare with the index file the build shipped.
int WriteImage(const std::string& list, const std::string& path) {
    const design::WordIndex index = design::WordIndex::FromFile(list);
    const auto image = index.Image();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
    return out.good() ? 0 : 1;
}

}  // namespace

// same_seed LIST SIZE|FILE.tpy FIRST_SEED LAST_SEED [MODE]
// same_seed --image LIST OUT
int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--image") return WriteImage(argv[2], argv[3]);
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: %s LIST SIZE|FILE.tpy FIRST_SEED LAST_SEED [MODE]\n"
                     "       %s --image LIST OUT\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::string list = argv[1];
    const std::string startName = argv[2];
    const bool keepLayout = startName.find_first_not_of("0123456789") != std::string::npos;
    const std::uint64_t first = std::strtoull(argv[3], nullptr, 10);
    const std::uint64_t last = std::strtoull(argv[4], nullptr, 10);
    const std::string mode = argc > 5 ? argv[5] : "plain";
    const design::WordIndex index = design::WordIndex::FromFile(list);
    design::FillPreferences preferences = design::LoadFillPreferences(list);
    preferences.minScore = design::kDefaultFillMinScore;
    const design::Grid start = StartGrid(startName);
    // A puzzle's words are made for the largest puzzle, whatever its size.
    const design::Grid longest =
        mode == "puzzle" ? design::PuzzleStart(design::kMaxPuzzleSide, design::kMaxPuzzleSide)
                         : start;
    const auto words = design::MakeFillWords(index, preferences, design::LongestRun(longest));
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        std::printf("seed %llu %dx%d %s\n", static_cast<unsigned long long>(seed), start.rows,
                    start.cols, mode.c_str());
        if (mode == "puzzle") {
            design::PuzzleCode code;
            code.rows = start.rows;
            code.cols = start.cols;
            code.seed = seed;
            PrintFill(design::FillPuzzle(code, *words, index));
        } else {
            PrintFill(design::Fill(start, *words, index, OptionsFor(seed, mode, keepLayout)));
        }
        std::fflush(stdout);
    }
    return 0;
}
