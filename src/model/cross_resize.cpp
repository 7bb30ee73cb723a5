// Changing the grid's dimensions at its right and bottom edges.
#include <algorithm>

#include "model/cross.h"
#include "model/secret_mark.h"

namespace {

std::unique_ptr<policko> NewCell(int row, int col, bool legend) {
    auto cell = std::make_unique<policko>(row, col);
    // A legend as design mode keeps it: no clue yet and no secret mark.
    cell->kind = legend ? ckLegendEmpty : ckLetter;
    cell->solution = legend ? '*' : ' ';
    cell->letter = cell->solution;
    cell->secretMark = smNone;
    return cell;
}

}  // namespace

// A grid framed by legends stays framed when it grows: the top row and the first column are
// the usual places for the clues of the words below and beside them.
bool krizovka::EdgeAllLegend(bool topRow) const {
    // A grid without cells has no edge to keep.
    if (rows == 0 || cols == 0) return false;
    const int count = topRow ? cols : rows;
    for (int i = 0; i < count; ++i) {
        if (!(topRow ? At(0, i) : At(i, 0)).IsLegend()) return false;
    }
    return true;
}

// Where the cursor stays: on its own cell while it survives; else on the nearest one left, or
// when that is a legend, which would hide it, on the first letter cell left.
policko* krizovka::KeptCursorCell(int width, int height) {
    const int keptRows = std::min(rows, height);
    const int keptCols = std::min(cols, width);
    const int row = currentCell ? std::min(currentCell->row, keptRows - 1) : 0;
    const int col = currentCell ? std::min(currentCell->col, keptCols - 1) : 0;
    policko* nearest = &At(row, col);
    if (nearest == currentCell || nearest->IsLetter()) return nearest;
    for (int r = 0; r < keptRows; ++r) {
        for (int c = 0; c < keptCols; ++c) {
            if (At(r, c).IsLetter()) return &At(r, c);
        }
    }
    return nearest;
}

void krizovka::ResizeCells(int width, int height) {
    const bool legendTop = EdgeAllLegend(true);
    const bool legendLeft = EdgeAllLegend(false);
    for (int r = 0; r < rows; ++r) {
        auto& line = grid[r];
        line.resize(width);  // frees the cells of dropped columns
        for (int c = cols; c < width; ++c) line[c] = NewCell(r, c, r == 0 && legendTop);
    }
    cols = width;
    grid.resize(height);  // frees the cells of dropped rows
    for (int r = rows; r < height; ++r) {
        grid[r].resize(width);
        for (int c = 0; c < width; ++c) grid[r][c] = NewCell(r, c, c == 0 && legendLeft);
    }
    rows = height;
}

void krizovka::Resize(DimensionsAsker* dimensionsAsker) {
    if (dimensionsAsker == nullptr) return;
    dimensionsAsker->SetWidth(cols);
    dimensionsAsker->SetHeight(rows);
    if (!dimensionsAsker->ShowModalOk()) return;
    // The top-left cell must survive, and no grid may be larger than a file can hold.
    const int width = std::clamp(dimensionsAsker->Width(), 1, MAX_GRID_SIZE);
    const int height = std::clamp(dimensionsAsker->Height(), 1, MAX_GRID_SIZE);
    if (width == cols && height == rows) return;

    const std::vector<SecretWord> marked = SecretWords();
    PrepareDesign();
    // The cursor stays on its cell, or on the nearest one that survives, and is moved there
    // before any cell is freed, so it never dangles. An empty grid has no cell yet; it gets
    // the cursor once the cells exist.
    const bool hadCorner = rows > 0 && cols > 0;
    if (hadCorner) MoveCursor(KeptCursorCell(width, height));
    // The highlight is a toggle per cell: take it off the word before the word's extent
    // changes, and put it back on the word as it is afterwards.
    if (hadCorner && wordMarking) FlipWordHighlight();
    ResizeCells(width, height);
    KeepSecretWords(marked);

    if (!hadCorner) MoveCursor(&At(0, 0));
    if (hadCorner && wordMarking) FlipWordHighlight();
}
