// The cursor, the writing direction, word highlighting and the mouse on the grid.
#include "model/cross.h"

void krizovka::CursorToFirst() {
    for (auto& line : grid) {
        for (auto& cell : line) {
            if (!cell->IsLetter()) continue;
            currentCell = cell.get();
            currentCell->SetCursor(*this);
            if (wordMarking) FlipWordHighlight();
            return;
        }
    }
}

void krizovka::MoveCursor(policko* cell) {
    if (wordMarking && currentCell != nullptr && InCurrentWord(*cell)) {
        // Inverting the word before and after the move changes only the two cursor cells,
        // so typing along a long word costs the same for every letter.
        currentCell->highlighted = !currentCell->highlighted;
        cell->highlighted = !cell->highlighted;
        currentCell->ClearCursor(*this);
        cell->SetCursor(*this);
        currentCell = cell;
        return;
    }
    if (wordMarking) FlipWordHighlight();
    if (currentCell != nullptr) currentCell->ClearCursor(*this);
    cell->SetCursor(*this);
    currentCell = cell;
    if (wordMarking) FlipWordHighlight();
}

void krizovka::ToggleDirection() {
    if (wordMarking) FlipWordHighlight();
    direction = direction == DIRECTION_ACROSS ? DIRECTION_DOWN : DIRECTION_ACROSS;
    if (wordMarking) FlipWordHighlight();
}

void krizovka::FlipWordHighlight() {
    if (currentCell == nullptr) return;
    for (policko* cell : MarkedBeside(*currentCell, direction == DIRECTION_ACROSS)) {
        cell->FlipHighlight(*this);
    }
}

void krizovka::ToggleWordMarking() {
    if (currentCell == nullptr || currentCell->IsLegend()) return;
    wordMarking = !wordMarking;
    FlipWordHighlight();
}

void krizovka::CycleDiacriticAt(policko& cell) {
    cell.CycleDiacritic(solvingMode);
    if (differencesShown) cell.MarkIfWrong(*this);
    cell.Draw(*this);
}

void krizovka::MouseAt(int x, int y, ShiftState state) {
    // Only a point strictly inside a cell hits it; the lines between cells hit nothing.
    if (x <= 0 || y <= 0 || x % CELL_WIDTH == 0 || y % CELL_HEIGHT == 0) return;
    const int col = x / CELL_WIDTH;
    const int row = y / CELL_HEIGHT;
    if (row >= rows || col >= cols) return;
    policko* p = grid[row][col].get();

    if (state.right && state.doubleClick) {
        CycleDiacriticAt(*p);
    } else if (state.doubleClick && !solvingMode) {
        MoveCursor(p);
        ToggleLegend();
    } else if (state.left && p->HasCursor()) {
        ToggleDirection();
    } else if (state.left && p->IsLetter()) {
        MoveCursor(p);
    } else if (state.left) {
        // A legend cell does not take the cursor.
    } else if (state.right) {
        ToggleWordMarking();
    }
}
