// Fuzzes the uniqueness check: any crossword of up to 20×20 cells, checked against a small
// list built in and its own words; it ends, and its verdict agrees with what it reports.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "design/grid.h"
#include "design/unique.h"
#include "design/wordindex.h"
#include "model_driver.h"

namespace {

using fuzz::Require;

// Turns the input into a design grid through the crossword reader and holds the uniqueness check
// to its own report. A grid that PuzzleOf refuses must get BadInput from CheckSolved. For any
// other, the verdict from CheckUniqueness must fit the differing cells, and the cells and runs it
// names must exist in the grid and the puzzle. Each input is judged against the same SmallIndex,
// built once on first use.
const design::WordIndex& SmallIndex() {
    static const design::WordIndex index = [] {
        std::istringstream in(
            "oko\nano\nkos\nsok\nosa\nles\npes\nmak\nkoza\nkosa\nlama\nmama\nosem\nkoleso\n"
            "tak\ntam\nale\neso\nkolo\nmost\nsoma\nako\nmeta\nsako\ntelo\nlet\nmat\nkt\n");
        return design::WordIndex::FromStream(in);
    }();
    return index;
}

// The input is a crossword file; grids past 20×20 are left to the crossword harness.
std::optional<design::Grid> GridFrom(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    // Both are globals, set anew for each input so that one run does not depend on the last.
    solvingMode = true;
    targetPicture = nullptr;
    try {
        const auto crossword = krizovka::Create(in, nullptr);
        // The limit is on the product, so a grid of 10×40 passes too.
        if (crossword->rows * crossword->cols > 400) return std::nullopt;
        return design::GridOf(*crossword);
    } catch (const CrosswordIoError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<design::Grid> read = GridFrom(data, size);
    if (!read) return 0;
    const design::Grid& grid = *read;
    design::Puzzle puzzle;
    if (!design::PuzzleOf(grid, puzzle)) {
        Require(design::CheckSolved(grid, SmallIndex()).verdict ==
                    design::Uniqueness::Verdict::BadInput,
                "a grid with an empty cell was checked");
        return 0;
    }
    const design::Uniqueness result = design::CheckUniqueness(puzzle, SmallIndex());
    using Verdict = design::Uniqueness::Verdict;
    // PuzzleOf has already turned away bad input, and nothing here asks for a cancel.
    Require(result.verdict != Verdict::BadInput && result.verdict != Verdict::Cancelled,
            "a puzzle got no verdict");
    // Works both ways: an ambiguous puzzle must name at least one cell, any other verdict none.
    Require(result.cells.empty() == (result.verdict != Verdict::Ambiguous),
            "differing cells disagree with the verdict");
    for (const int cell : result.cells) {
        Require(cell >= 0 && cell < static_cast<int>(grid.cells.size()), "a cell out of range");
        // Solutions differ only in letters; the legend cells are given by the puzzle.
        Require(!grid.IsLegend(cell), "a legend cell differs between solutions");
    }
    for (const design::Reading& reading : result.readings) {
        Require(reading.run >= 0 && reading.run < static_cast<int>(puzzle.runs.size()),
                "a reading of no run");
    }
    for (const int run : result.unfit) {
        Require(run >= 0 && run < static_cast<int>(puzzle.runs.size()), "an unfit run of none");
    }
    Require(!design::ReportText(puzzle, result).empty(), "the report is empty");
    return 0;
}
