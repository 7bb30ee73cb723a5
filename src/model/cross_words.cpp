// Moving by whole words and erasing backwards: Tab, Shift+Tab, Home, End, Backspace, and on
// to the next word a typed letter has finished.
#include <functional>

#include "model/cross.h"

namespace {
bool Across(const krizovka& k) { return k.direction == DIRECTION_ACROSS; }

// Whether a word of two letter cells at least begins at the cell in the direction: Tab skips
// a letter that stands alone, though the cursor marks it as a word of its own.
bool WordStartsAt(const krizovka& k, const policko& cell, bool across) {
    const WordSpan word = k.WordThrough(cell, across);
    return word.length >= 2 && word.row == cell.row && word.col == cell.col;
}

// The current word, empty without a cursor on a letter cell.
WordSpan CurrentWord(const krizovka& k) {
    if (k.currentCell == nullptr) return {};
    return k.WordThrough(*k.currentCell, Across(k));
}

void Erase(krizovka& k, policko& cell) {
    cell.letter = ' ';
    // In design mode the letters on screen are the solution itself.
    if (!k.solvingMode) cell.solution = ' ';
    if (k.differencesShown) cell.MarkIfWrong(k);
    cell.Draw(k);
}
}  // namespace

policko* krizovka::WordFirst() {
    const WordSpan word = CurrentWord(*this);
    return word.Empty() ? nullptr : &CellOf(word, 0);
}

policko* krizovka::WordLast() {
    const WordSpan word = CurrentWord(*this);
    return word.Empty() ? nullptr : &CellOf(word, word.length - 1);
}

bool krizovka::InCurrentWord(const policko& cell) const {
    return CurrentWord(*this).Contains(cell);
}

policko* krizovka::WordStartAfter(int origin, bool forward, bool across,
                                  const std::function<bool(const WordSpan&)>& fits) {
    const int count = rows * cols;
    for (int i = 1; i <= count; ++i) {
        const int step = forward ? i : count - i;
        const int at = (origin + step) % count;
        policko& cell = At(at / cols, at % cols);
        if (WordStartsAt(*this, cell, across) && fits(WordThrough(cell, across))) return &cell;
    }
    return nullptr;
}

int krizovka::CurrentWordOrigin() {
    // From the start of the current word, so that Shift+Tab inside a word goes to the word
    // before it and Tab to the word after it.
    const policko* first = WordFirst();
    const policko* from = first != nullptr ? first : currentCell;
    return from->row * cols + from->col;
}

void krizovka::JumpToWord(bool forward) {
    if (currentCell == nullptr || rows <= 0 || cols <= 0) return;
    policko* start = WordStartAfter(CurrentWordOrigin(), forward, Across(*this),
                                    [](const WordSpan&) { return true; });
    if (start != nullptr && start != currentCell) MoveCursor(start);
}

bool krizovka::FillsLastEmptyCell() const {
    const WordSpan word = CurrentWord(*this);
    if (word.Empty() || currentCell->letter != ' ') return false;
    for (std::int32_t i = 0; i < word.length; ++i) {
        const policko& cell = CellOf(word, i);
        if (&cell != currentCell && cell.letter == ' ') return false;
    }
    return true;
}

void krizovka::JumpToUnfilledWord() {
    const auto firstEmpty = [this](const WordSpan& word) -> policko* {
        for (std::int32_t i = 0; i < word.length; ++i) {
            if (CellOf(word, i).letter == ' ') return &CellOf(word, i);
        }
        return nullptr;
    };
    const auto unfilled = [&firstEmpty](const WordSpan& word) {
        return firstEmpty(word) != nullptr;
    };
    if (currentCell == nullptr) return;
    const bool across = Across(*this);
    policko* start = WordStartAfter(CurrentWordOrigin(), true, across, unfilled);
    if (start == nullptr) {
        // Every word this way is full: the other way, from the top, while one has a gap.
        start = WordStartAfter(rows * cols - 1, true, !across, unfilled);
        if (start == nullptr) return;
        ToggleDirection();
    }
    policko* target = firstEmpty(WordThrough(*start, Across(*this)));
    if (target != currentCell) MoveCursor(target);
}

void krizovka::TypeLetter(char ch, bool nextWord) {
    const bool last = nextWord && wordMarking && FillsLastEmptyCell();
    PutLetter(ch);
    if (last) JumpToUnfilledWord();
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
    const WordSpan word = CurrentWord(*this);
    if (word.Empty()) return;
    if (currentCell->letter != ' ') {
        Erase(*this, *currentCell);
        return;
    }
    // Back within the word only: never over its legend cell.
    const int at = (Across(*this) ? currentCell->col : currentCell->row) - word.Start();
    if (at == 0) return;
    policko& before = CellOf(word, at - 1);
    MoveCursor(&before);
    Erase(*this, before);
}
