// A crossword grid as the design engine sees it: legend markers and solution letters.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/secret_mark.h"

class krizovka;

namespace design {

struct Grid {
    int rows = 0;
    int cols = 0;
    // Row-major: a legend marker, an upper-case letter, or a space for an empty letter cell.
    std::string cells;

    Grid() = default;
    Grid(int r, int c, char fill = ' ') : rows(r), cols(c), cells(std::size_t(r) * c, fill) {}
    // Rows of equal length, in Windows-1250; "." stands for an empty letter cell.
    static Grid FromRows(const std::vector<std::string>& rows);

    char& At(int row, int col) { return cells[std::size_t(row) * cols + col]; }
    char At(int row, int col) const { return cells[std::size_t(row) * cols + col]; }
    bool IsLegend(int index) const { return IsLegendMarker(cells[index]); }
    int LegendCount() const;
};

// A run of letter cells across or down, from the cell after a legend cell (or the edge) to
// the cell before the next legend cell (or the edge). One-letter runs included.
struct Run {
    int row = 0;
    int col = 0;
    bool across = true;
    std::vector<int> cells;  // cell indexes
    int legend = -1;         // the legend cell before the run, -1 at the edge
    bool secret = false;     // that legend cell marks the run as part of the secret phrase
};

// Every run across, row by row, then every run down, column by column.
std::vector<Run> RunsOf(const Grid& grid);
// The length of every run, in the order RunsOf gives them, without building them.
void ForEachRunLength(const Grid& grid, const std::function<void(int)>& visit);
std::string TextOf(const Grid& grid, const Run& run);

// The solution of a crossword (its legend cells with their markers).
Grid GridOf(const krizovka& crossword);
// The way back: writes a fill of the crossword's own size into it, legend cells with their
// markers and secret marks, letters mirrored as entries as designing shows them; then the
// legends are derived and the cells drawn.
void ApplyFill(krizovka& crossword, const Grid& grid);
// A crossword file holding the grid as a ready puzzle: every letter cell still to be found.
std::string PuzzleFileText(const Grid& grid);

}  // namespace design
