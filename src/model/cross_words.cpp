// Moving by whole words and erasing backwards: Tab, Shift+Tab, Home, End and Backspace.
#include <algorithm>

#include "model/cross.h"

namespace {
// One step along the direction: (0, 1) across, (1, 0) down.
int RowStep(const krizovka& k) { return k.direction == DIRECTION_ACROSS ? 0 : 1; }
int ColStep(const krizovka& k) { return k.direction == DIRECTION_ACROSS ? 1 : 0; }

bool IsLetterAt(const krizovka& k, int row, int col) {
    return row >= 0 && row < k.rows && col >= 0 && col < k.cols && k.At(row, col).IsLetter();
}

// Whether a word of two letter cells at least begins at (row, col) in the direction.
bool WordStartsAt(const krizovka& k, int row, int col) {
    const int dr = RowStep(k);
    const int dc = ColStep(k);
    return IsLetterAt(k, row, col) && !IsLetterAt(k, row - dr, col - dc) &&
           IsLetterAt(k, row + dr, col + dc);
}

// The last letter cell from the cursor on, going by sign steps.
policko* WordEnd(krizovka& k, int sign) {
    policko* cell = k.currentCell;
    if (cell == nullptr || !cell->IsLetter()) return nullptr;
    const int dr = sign * RowStep(k);
    const int dc = sign * ColStep(k);
    int row = cell->row;
    int col = cell->col;
    while (IsLetterAt(k, row + dr, col + dc)) {
        row += dr;
        col += dc;
    }
    return &k.At(row, col);
}

void Erase(krizovka& k, policko& cell) {
    cell.letter = ' ';
    // In design mode the letters on screen are the solution itself.
    if (!solvingMode) cell.solution = ' ';
    if (k.differencesShown) cell.MarkIfWrong();
    cell.Draw();
}
}  // namespace

policko* krizovka::WordFirst() { return WordEnd(*this, -1); }

policko* krizovka::WordLast() { return WordEnd(*this, 1); }

bool krizovka::InCurrentWord(const policko& cell) const {
    if (currentCell == nullptr || !currentCell->IsLetter() || !cell.IsLetter()) return false;
    const bool across = direction == DIRECTION_ACROSS;
    if (across ? cell.row != currentCell->row : cell.col != currentCell->col) return false;
    const int from =
        across ? std::min(cell.col, currentCell->col) : std::min(cell.row, currentCell->row);
    const int to =
        across ? std::max(cell.col, currentCell->col) : std::max(cell.row, currentCell->row);
    for (int i = from + 1; i < to; ++i) {
        if (!(across ? At(cell.row, i) : At(i, cell.col)).IsLetter()) return false;
    }
    return true;
}

void krizovka::JumpToWord(bool forward) {
    if (currentCell == nullptr || rows <= 0 || cols <= 0) return;
    // From the start of the current word, so that Shift+Tab inside a word goes to the word
    // before it and Tab to the word after it.
    const policko* first = WordFirst();
    const policko* from = first != nullptr ? first : currentCell;
    const int count = rows * cols;
    const int origin = from->row * cols + from->col;
    for (int i = 1; i <= count; ++i) {
        const int step = forward ? i : count - i;
        const int at = (origin + step) % count;
        const int row = at / cols;
        const int col = at % cols;
        if (!WordStartsAt(*this, row, col)) continue;
        if (&At(row, col) != currentCell) MoveCursor(&At(row, col));
        return;
    }
}

void krizovka::CursorToWordFirst() {
    policko* first = WordFirst();
    if (first != nullptr && first != currentCell) MoveCursor(first);
}

void krizovka::CursorToWordLast() {
    policko* last = WordLast();
    if (last != nullptr && last != currentCell) MoveCursor(last);
}

void krizovka::EraseBackwards() {
    if (currentCell == nullptr || !currentCell->IsLetter()) return;
    if (currentCell->letter != ' ') {
        Erase(*this, *currentCell);
        return;
    }
    const int row = currentCell->row - RowStep(*this);
    const int col = currentCell->col - ColStep(*this);
    if (!IsLetterAt(*this, row, col)) return;
    policko& before = At(row, col);
    MoveCursor(&before);
    Erase(*this, before);
}
