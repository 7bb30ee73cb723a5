// Design mode: entering and leaving it, normalising the grid, and the structural commands.
#include "model/cross.h"

void krizovka::BeginDesign() {
    PrepareDesign();
    solvingMode = false;
    DrawCells();
}

void krizovka::EndDesign() {
    solvingMode = true;
    DeriveClues();
    DrawCells();
}

void krizovka::PrepareDesign() {
    for (auto& line : grid) {
        for (auto& cell : line) {
            if (cell->kind == ckSecret) cell->kind = ckLetter;
            if (cell->IsLegend()) {
                cell->kind = ckLegendEmpty;
                cell->solution = '*';
                cell->letter = '*';
            }
            cell->secretMark = 3;
        }
    }
    DrawCells();
}

void krizovka::ClearMarks() {
    wordMarking = false;
    for (auto& line : grid) {
        for (auto& cell : line) {
            cell->UnmarkWrong();
            cell->ClearHighlight();
        }
    }
}

void krizovka::ToggleLegend() {
    PrepareDesign();
    // A word highlight would be inverted with a different extent once the kind changes.
    if (wordMarking) {
        ClearMarks();
        DrawCells();
    }
    if (currentCell == nullptr) return;
    if (currentCell->IsLegend()) {
        currentCell->MakeLetter();
    } else {
        currentCell->MakeLegend();
    }
    currentCell->Draw();
}

void krizovka::AllLegend() {
    ClearMarks();
    PrepareDesign();
    for (auto& line : grid) {
        for (auto& cell : line) cell->MakeLegend();
    }
    DrawCells();
}

void krizovka::AllLetters() {
    ClearMarks();
    PrepareDesign();
    for (auto& line : grid) {
        for (auto& cell : line) cell->MakeLetter();
    }
    DrawCells();
}

void krizovka::EraseSolution() {
    for (auto& line : grid) {
        for (auto& cell : line) {
            if (!cell->IsLetter()) continue;
            cell->letter = ' ';
            cell->solution = ' ';
            cell->Draw();
        }
    }
}

void krizovka::FillLegend() {
    ClearMarks();
    PrepareDesign();
    for (auto& line : grid) {
        for (auto& cell : line) {
            if (cell->IsLetter() && cell->solution == ' ') cell->MakeLegend();
        }
    }
    DrawCells();
}
