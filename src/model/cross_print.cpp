// The crossword as it goes to paper or to a file: a copy of its own, puzzle or solution.
#include "model/cross.h"

std::unique_ptr<krizovka> krizovka::PrintCopy(bool withSolution) const {
    auto copy = std::make_unique<krizovka>();
    copy->rows = rows;
    copy->cols = cols;
    copy->wordMarking = false;
    copy->solvingMode = solvingMode;
    copy->look = look;
    copy->grid.resize(rows);
    for (int r = 0; r < rows; ++r) {
        copy->grid[r].reserve(cols);
        for (int c = 0; c < cols; ++c) {
            auto cell = std::make_unique<policko>(At(r, c));
            cell->cursor = false;
            cell->highlighted = false;
            cell->wrong = false;
            copy->grid[r].push_back(std::move(cell));
        }
    }
    // A design shows no legends yet: they come from the solution as "Koniec zmien" derives
    // them, on the copy only, so the design goes on as it was.
    if (!solvingMode) {
        copy->MarkSecretWords();
        copy->DeriveClues();
    }
    for (auto& line : copy->grid) {
        for (auto& cell : line) {
            if (cell->IsLetter()) cell->letter = withSolution ? cell->solution : ' ';
        }
    }
    return copy;
}
