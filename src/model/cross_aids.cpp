// The solver's aids: a hint letter, the whole solution, the wrong-letter marks and the check.
#include "model/cross.h"
#include "model/text1250.h"

// Fills letters in from the solution and compares the two, to mark cells or to judge the whole
// grid. HintLetter hands its letter to PutLetter, while HintWord and Solve write the cells
// directly and draw them. ShowDifferences sets differencesShown and HideDifferences clears it;
// while it is set, HintWord checks the cells it fills as well.
void krizovka::HintLetter() {
    if (currentCell == nullptr) return;
    PutLetter(currentCell->solution);
}

void krizovka::HintWord() {
    if (currentCell == nullptr || !currentCell->IsLetter()) return;
    const WordSpan word = WordThrough(*currentCell, direction == DIRECTION_ACROSS);
    for (std::int32_t i = 0; i < word.length; ++i) {
        policko& cell = CellOf(word, i);
        cell.letter = cell.solution;
        if (differencesShown) cell.MarkIfWrong(*this);
        cell.Draw(*this);
    }
}

void krizovka::Solve() {
    solutionShown = true;
    for (auto& line : grid) {
        for (auto& cell : line) {
            cell->letter = cell->solution;
            cell->MarkIfWrong(*this);
            cell->Draw(*this);
        }
    }
}

void krizovka::ShowDifferences() {
    differencesShown = true;
    for (auto& line : grid) {
        for (auto& cell : line) cell->MarkIfWrong(*this);
    }
}

void krizovka::HideDifferences() {
    differencesShown = false;
    for (auto& line : grid) {
        for (auto& cell : line) cell->UnmarkWrong(*this);
    }
}

bool krizovka::IsSolved() const {
    bool anyLetter = false;
    for (const auto& line : grid) {
        for (const auto& cell : line) {
            if (!cell->IsLetter()) continue;
            // An empty cell fails here too, unless its solution is also a space.
            if (cell->letter != cell->solution) return false;
            anyLetter = true;
        }
    }
    return anyLetter;
}

void krizovka::MarkCells(const std::vector<int>& cells) {
    for (const int index : cells) {
        // Undoes row * cols + col: with 10 columns, index 23 is row 2, column 3. At checks no
        // bounds, so indexes must lie in the grid.
        policko& cell = At(index / cols, index % cols);
        cell.wrong = true;
        cell.Draw(*this);
    }
}

std::string krizovka::Check() const {
    bool secretRight = true;
    bool restRight = true;
    for (const auto& line : grid) {
        for (const auto& cell : line) {
            // Empty cells count as errors. A legend cell may differ too, since MakeLegend changes
            // its solution but not its letter; neither kind test below matches it.
            if (cell->letter == cell->solution) continue;
            if (cell->kind == ckSecret) secretRight = false;
            if (cell->kind == ckLetter) restRight = false;
        }
    }
    std::string report = Utf8ToCp1250(secretRight ? "Tajnička je OK." : "V tajničke sú chyby.");
    report += Utf8ToCp1250(restRight ? " Ostatné je OK." : " V ostatných písmenách sú chyby.");
    return report;
}
