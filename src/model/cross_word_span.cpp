// The word through a cell: the one walk along a run of letter cells that every word command uses.
#include "model/cross.h"
#include "model/word_walk.h"

namespace {

// The bounds are tested before At is called, so callers may pass a neighbour just off the grid,
// such as column -1.
bool IsLetterAt(const krizovka& k, int row, int col) {
    return row >= 0 && row < k.rows && col >= 0 && col < k.cols && k.At(row, col).IsLetter();
}

}  // namespace

bool WordSpan::Contains(const policko& cell) const {
    if (Empty() || (across ? cell.row != row : cell.col != col)) return false;
    const int at = across ? cell.col : cell.row;
    return at >= Start() && at <= End();
}

WordSpan krizovka::WordThrough(const policko& cell, bool across) const {
    WordSpan word;
    word.across = across;
    word.row = cell.row;
    word.col = cell.col;
    if (!cell.IsLetter()) return word;
    const WordExtent extent = WalkWord(cell.row, cell.col, across, [this](int row, int col) {
        return IsLetterAt(*this, row, col);
    });
    // Moves the span back to its first letter on one axis only: from column 5 with three letters
    // before it, col becomes 2 and row stays.
    word.row -= across ? 0 : extent.before;
    word.col -= across ? extent.before : 0;
    word.length = extent.Length();
    // The walk stopped at a legend cell or at the edge.
    word.legend = word.Start() > 0;
    return word;
}

WordSpan krizovka::WordAfterLegend(const policko& legend, bool across) const {
    const int row = legend.row + (across ? 0 : 1);
    const int col = legend.col + (across ? 1 : 0);
    // The empty span may lie outside the grid, as for a legend in the last column, so test its
    // length before using its cells.
    if (!IsLetterAt(*this, row, col)) return WordSpan{row, col, 0, across, false};
    return WordThrough(At(row, col), across);
}

std::vector<policko*> krizovka::MarkedBeside(const policko& cell, bool across) {
    const int dr = across ? 0 : 1;
    const int dc = across ? 1 : 0;
    std::vector<policko*> cells;
    for (const int sign : {1, -1}) {
        const int row = cell.row + sign * dr;
        const int col = cell.col + sign * dc;
        if (!IsLetterAt(*this, row, col)) continue;
        const WordSpan word = WordThrough(At(row, col), across);
        // Index of the neighbour within its word, walked outwards from there. For a letter at
        // column 4 of a word in columns 2 to 7, the forward pass adds indices 3, 4, 5 and the
        // backward pass 1, 0, leaving out the cell itself.
        const int from = (across ? col : row) - word.Start();
        for (int i = from; i >= 0 && i < word.length; i += sign) cells.push_back(&CellOf(word, i));
    }
    return cells;
}
