// Runs of a grid, and the passage between the engine's grid and the crossword model.
#include "design/grid.h"

#include "model/cross.h"
#include "model/text1250.h"
#include "model/word_walk.h"

namespace design {

Grid Grid::FromRows(const std::vector<std::string>& rows) {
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

// The run that starts at place i of a line, a letter cell; i ends past the run.
Run RunStartingAt(const Grid& grid, bool across, int line, int& i) {
    Run run;
    run.row = across ? line : i;
    run.col = across ? i : line;
    run.across = across;
    if (i > 0) {
        run.legend = CellOfLine(grid, across, line, i - 1);
        const char marker = grid.cells[run.legend];
        run.secret = marker == '+' || marker == (across ? '-' : '|');
    }
    // Along the line itself, place by place: the walk of a row, whichever way the line runs.
    const int length = across ? grid.cols : grid.rows;
    const int after =
        WalkWord(0, i, true, [&](int, int at) {
            return at >= 0 && at < length && !grid.IsLegend(CellOfLine(grid, across, line, at));
        }).after;
    for (const int end = i + after; i <= end; ++i) {
        run.cells.push_back(CellOfLine(grid, across, line, i));
    }
    return run;
}

void AddRunsOfLine(const Grid& grid, bool across, int line, std::vector<Run>& runs) {
    const int length = across ? grid.cols : grid.rows;
    for (int i = 0; i < length;) {
        if (grid.IsLegend(CellOfLine(grid, across, line, i))) {
            ++i;
            continue;
        }
        runs.push_back(RunStartingAt(grid, across, line, i));
    }
}

}  // namespace

std::vector<Run> RunsOf(const Grid& grid) {
    std::vector<Run> runs;
    for (int line = 0; line < grid.rows; ++line) AddRunsOfLine(grid, true, line, runs);
    for (int line = 0; line < grid.cols; ++line) AddRunsOfLine(grid, false, line, runs);
    return runs;
}

std::string TextOf(const Grid& grid, const Run& run) {
    std::string text;
    for (int cell : run.cells) text.push_back(grid.cells[cell]);
    return text;
}

Grid GridOf(const krizovka& crossword) {
    Grid grid(crossword.rows, crossword.cols);
    for (int r = 0; r < crossword.rows; ++r) {
        for (int c = 0; c < crossword.cols; ++c) {
            const policko& cell = crossword.At(r, c);
            char ch = cell.solution;
            if (cell.IsLegend()) {
                if (!IsLegendMarker(ch)) ch = '*';
            } else {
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
