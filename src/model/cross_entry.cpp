// Letter entry from the keyboard, writing one letter at the cursor, and erasing all entries.
#include "model/cross.h"

namespace {

constexpr std::uint16_t KEY_ENTER = 13;
constexpr std::uint16_t KEY_SPACE = 32;
constexpr std::uint16_t KEY_LEFT = 37;
constexpr std::uint16_t KEY_UP = 38;
constexpr std::uint16_t KEY_RIGHT = 39;
constexpr std::uint16_t KEY_DOWN = 40;
constexpr std::uint16_t KEY_A = 65;
constexpr std::uint16_t KEY_Z = 90;

// The letter cell at (row, col), or null when that lies outside the grid or is a legend cell.
policko* LetterCellAt(krizovka& k, int row, int col) {
    if (row < 0 || row >= k.rows || col < 0 || col >= k.cols) return nullptr;
    policko& cell = k.At(row, col);
    return cell.IsLetter() ? &cell : nullptr;
}

// Arrows never wrap and never land on a legend cell, in design mode too.
void StepCursor(krizovka& k, int dRow, int dCol) {
    if (k.currentCell == nullptr) return;
    policko* target = LetterCellAt(k, k.currentCell->row + dRow, k.currentCell->col + dCol);
    if (target != nullptr) k.MoveCursor(target);
}

}  // namespace

void krizovka::KeyDown(std::uint16_t key) {
    switch (key) {
        case KEY_ENTER:
            ToggleWordMarking();
            return;
        case KEY_SPACE:
            ToggleDirection();
            return;
        case KEY_LEFT:
            StepCursor(*this, 0, -1);
            return;
        case KEY_UP:
            StepCursor(*this, -1, 0);
            return;
        case KEY_RIGHT:
            StepCursor(*this, 0, 1);
            return;
        case KEY_DOWN:
            StepCursor(*this, 1, 0);
            return;
        default:
            if (key >= KEY_A && key <= KEY_Z) PutLetter(static_cast<char>(key));
            return;
    }
}

void krizovka::PutLetter(char ch) {
    // The cursor reaches a legend cell in design mode (Ctrl+L, a double click, a resize);
    // a letter stored there would turn it into a letter cell once the file is saved.
    if (currentCell == nullptr || !currentCell->IsLetter()) return;
    policko& cell = *currentCell;
    cell.letter = ch;
    // In design mode the letters on screen are the solution itself.
    if (!solvingMode) cell.solution = ch;
    if (differencesShown) cell.MarkIfWrong(*this);
    cell.Draw(*this);
    if (!wordMarking) return;
    const bool across = direction == DIRECTION_ACROSS;
    policko* next = LetterCellAt(*this, cell.row + (across ? 0 : 1), cell.col + (across ? 1 : 0));
    if (next != nullptr) MoveCursor(next);
}

void krizovka::EraseLetters() {
    for (auto& line : grid) {
        for (auto& cell : line) {
            if (!cell->IsLetter()) continue;
            cell->letter = ' ';
            cell->Draw(*this);
        }
    }
}
