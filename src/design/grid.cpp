// Runs of a grid, and the passage between the engine's grid and the crossword model.
#include "design/grid.h"

#include "model/cross.h"
#include "model/text1250.h"
#include "model/word_walk.h"

namespace design {

Grid Grid::FromRows(const std::vector<std::string>& rows) {
    // The first row sets the width. Cells are appended without padding, so a row of another length
    // would shift all cells after it.
    Grid grid(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    grid.cells.clear();
    for (const std::string& row : rows) {
        for (char c : row) grid.cells.push_back(c == '.' ? ' ' : UpperChar(c));
    }
    return grid;
}

int Grid::LegendCount() const {
    int count = 0;
    for (char c : cells) count += IsLegendMarker(c) ? 1 : 0;
    return count;
}

namespace {

// The cell at place i of a line: a row when across, a column when down.
int CellOfLine(const Grid& grid, bool across, int line, int i) {
    return across ? line * grid.cols + i : i * grid.cols + line;
}

// How many letter cells the run that starts at place i of a line, a letter cell, holds.
int RunLengthAt(const Grid& grid, bool across, int line, int i) {
    // Along the line itself, place by place: the walk of a row, whichever way the line runs.
    const int length = across ? grid.cols : grid.rows;
    return WalkWord(0, i, true,
                    [&](int, int at) {
                        return at >= 0 && at < length &&
                               !grid.IsLegend(CellOfLine(grid, across, line, at));
                    })
               .after +
           1;
}

// The run of length letter cells that starts at place i of a line.
Run RunAt(const Grid& grid, bool across, int line, int i, int length) {
    Run run;
    run.row = across ? line : i;
    run.col = across ? i : line;
    run.across = across;
    if (i > 0) {
        run.legend = CellOfLine(grid, across, line, i - 1);
        const char marker = grid.cells[run.legend];
        run.secret = marker == '+' || marker == (across ? '-' : '|');
    }
    run.cells.reserve(length);
    for (int at = i; at < i + length; ++at) run.cells.push_back(CellOfLine(grid, across, line, at));
    return run;
}

// Calls visit(place, length) for each run of a line, in order.
template <typename Visit>
void ForEachRunOfLine(const Grid& grid, bool across, int line, const Visit& visit) {
    const int length = across ? grid.cols : grid.rows;
    for (int i = 0; i < length;) {
        if (grid.IsLegend(CellOfLine(grid, across, line, i))) {
            ++i;
            continue;
        }
        const int run = RunLengthAt(grid, across, line, i);
        visit(i, run);
        i += run;
    }
}

// Calls visit(across, line, place, length) for every run: the rows first, then the columns.
template <typename Visit>
void ForEachRun(const Grid& grid, const Visit& visit) {
    for (int line = 0; line < grid.rows; ++line) {
        ForEachRunOfLine(grid, true, line, [&](int i, int n) { visit(true, line, i, n); });
    }
    for (int line = 0; line < grid.cols; ++line) {
        ForEachRunOfLine(grid, false, line, [&](int i, int n) { visit(false, line, i, n); });
    }
}

}  // namespace

std::vector<Run> RunsOf(const Grid& grid) {
    std::vector<Run> runs;
    ForEachRun(grid, [&](bool across, int line, int i, int length) {
        runs.push_back(RunAt(grid, across, line, i, length));
    });
    return runs;
}

void ForEachRunLength(const Grid& grid, const std::function<void(int)>& visit) {
    ForEachRun(grid, [&](bool, int, int, int length) { visit(length); });
}

std::string TextOf(const Grid& grid, const Run& run) {
    std::string text;
    for (int cell : run.cells) text.push_back(grid.cells[cell]);
    return text;
}

// The cell's kind decides, not its character, so that IsLegendMarker on the result agrees with
// IsLegend on the crossword.
Grid GridOf(const krizovka& crossword) {
    Grid grid(crossword.rows, crossword.cols);
    for (int r = 0; r < crossword.rows; ++r) {
        for (int c = 0; c < crossword.cols; ++c) {
            const policko& cell = crossword.At(r, c);
            char ch = cell.solution;
            if (cell.IsLegend()) {
                // A legend cell without a marker becomes "*", which marks no secret word.
                if (!IsLegendMarker(ch)) ch = '*';
            } else {
                // A marker character in a letter cell would read as a legend cell and split the
                // run, so it becomes empty.
                ch = IsLegendMarker(ch) ? ' ' : UpperChar(ch);
            }
            grid.At(r, c) = ch;
        }
    }
    return grid;
}

void ApplyFill(krizovka& crossword, const Grid& grid) {
    for (int r = 0; r < crossword.rows; ++r) {
        for (int c = 0; c < crossword.cols; ++c) {
            policko& cell = crossword.At(r, c);
            const char ch = grid.At(r, c);
            if (IsLegendMarker(ch)) {
                if (cell.IsLetter()) cell.MakeLegend();
                cell.secretMark = SecretMarkOfMarker(ch);
            }
            cell.solution = ch;
            cell.letter = ch;
        }
    }
    crossword.DeriveClues();
    crossword.DrawCells();
}

std::string PuzzleFileText(const Grid& grid) {
    std::string entries;
    for (const char ch : grid.cells) entries.push_back(IsLegendMarker(ch) ? ch : '_');
    return CrosswordFileText(grid.rows, grid.cols, grid.cells, entries);
}

}  // namespace design
