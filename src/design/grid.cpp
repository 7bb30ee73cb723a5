// Runs of a grid, and the passage between the engine's grid and the crossword model.
#include "design/grid.h"

#include "model/cross.h"
#include "model/text1250.h"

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

std::vector<Run> RunsOf(const Grid& grid) {
    std::vector<Run> runs;
    for (int across = 1; across >= 0; --across) {
        const int lines = across ? grid.rows : grid.cols;
        const int length = across ? grid.cols : grid.rows;
        for (int line = 0; line < lines; ++line) {
            for (int i = 0; i < length;) {
                const int r = across ? line : i;
                const int c = across ? i : line;
                if (grid.IsLegend(r * grid.cols + c)) {
                    ++i;
                    continue;
                }
                Run run;
                run.row = r;
                run.col = c;
                run.across = across != 0;
                if (i > 0) {
                    run.legend = across ? r * grid.cols + c - 1 : (r - 1) * grid.cols + c;
                    const char marker = grid.cells[run.legend];
                    run.secret = marker == '+' || marker == (across ? '-' : '|');
                }
                for (; i < length; ++i) {
                    const int index = across ? line * grid.cols + i : i * grid.cols + line;
                    if (grid.IsLegend(index)) break;
                    run.cells.push_back(index);
                }
                runs.push_back(std::move(run));
            }
        }
    }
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

std::string PuzzleFileText(const Grid& grid) {
    std::string text = std::to_string(grid.rows) + " " + std::to_string(grid.cols) + "\r\n";
    for (int r = 0; r < grid.rows; ++r) {
        text.append(grid.cells, std::size_t(r) * grid.cols, grid.cols);
        text += "\r\n";
    }
    text += "\r\n";
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            const char ch = grid.At(r, c);
            text.push_back(IsLegendMarker(ch) ? ch : '_');
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace design
