// Changing the grid's dimensions at its right and bottom edges.
#include <algorithm>

#include "model/cross.h"

namespace {

std::unique_ptr<policko> NewLetterCell(int row, int col) {
    auto cell = std::make_unique<policko>(row, col);
    cell->kind = ckLetter;
    cell->solution = ' ';
    cell->letter = ' ';
    cell->secretMark = 3;
    return cell;
}

}  // namespace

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
    // The cursor goes to the top-left cell before any cell is freed, so it never dangles.
    // An empty grid has no such cell yet; it gets the cursor once the cells exist.
    const bool hadCorner = rows > 0 && cols > 0;
    if (hadCorner) MoveCursor(&At(0, 0));
    // The highlight is a toggle per cell: take it off the word before the word's extent
    // changes, and put it back on the word as it is afterwards.
    if (hadCorner && wordMarking) FlipWordHighlight();

    for (int r = 0; r < rows; ++r) {
        auto& line = grid[r];
        line.resize(width);  // frees the cells of dropped columns
        for (int c = cols; c < width; ++c) line[c] = NewLetterCell(r, c);
    }
    cols = width;
    grid.resize(height);  // frees the cells of dropped rows
    for (int r = rows; r < height; ++r) {
        grid[r].resize(width);
        for (int c = 0; c < width; ++c) grid[r][c] = NewLetterCell(r, c);
    }
    rows = height;
    KeepSecretWords(marked);

    if (!hadCorner) MoveCursor(&At(0, 0));
    if (hadCorner && wordMarking) FlipWordHighlight();
}
