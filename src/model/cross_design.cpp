// Design mode: entering and leaving it, normalising the grid, and the structural commands.
#include "model/cross.h"
#include "model/secret_mark.h"

namespace {

// The letter cells after the legend cell at (row, col) in one direction.
int RunLength(const krizovka& k, int row, int col, bool across) {
    return k.WordAfterLegend(k.At(row, col), across).length;
}

// The mark and its marker character change together: SaveTo writes only the solution character of
// a legend cell, and reading a file derives secretMark back from it.
void SetMark(policko& legend, int mark) {
    legend.secretMark = static_cast<std::uint8_t>(mark);
    legend.solution = MarkerOf(mark);
}

}  // namespace

void krizovka::BeginDesign() {
    PrepareDesign();
    solvingMode = false;
    // PrepareDesign drew the cells while solvingMode was still set; a legend noted as drawn in the
    // other mode fails LooksAsDrawn, so this pass repaints it without its clues.
    DrawCells();
}

void krizovka::EndDesign() {
    solvingMode = true;
    // The same two steps, in the same order, that Read runs after loading a file. Drawing waits
    // for them because Paint shows clues while solving.
    MarkSecretWords();
    DeriveClues();
    DrawCells();
}

// The secret phrase is the designer's work: normalising keeps every mark, and the marked
// words keep their colour.
void krizovka::PrepareDesign() {
    for (auto& line : grid) {
        for (auto& cell : line) {
            if (cell->IsLegend()) {
                const int mark = cell->secretMark <= smDown ? cell->secretMark : int{smNone};
                cell->kind = ckLegendEmpty;
                SetMark(*cell, mark);
                cell->letter = cell->solution;
            } else {
                cell->secretMark = 3;
            }
        }
    }
    ShowSecretWords();
    DrawCells();
}

// Take this list before the grid changes: the recorded length is what KeepSecretWords later
// compares. A legend marked in both directions yields two entries, across first.
std::vector<krizovka::SecretWord> krizovka::SecretWords() const {
    std::vector<SecretWord> words;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const policko& cell = At(r, c);
            if (!cell.IsLegend()) continue;
            if (MarksAcross(cell.secretMark)) {
                words.push_back({r, c, true, RunLength(*this, r, c, true)});
            }
            if (MarksDown(cell.secretMark)) {
                words.push_back({r, c, false, RunLength(*this, r, c, false)});
            }
        }
    }
    return words;
}

// Wipes the marks, then restores those whose legend cell still exists and whose word has kept its
// length, so this must run after the cells have changed kind. If a five-letter word across from
// (0,0) gets a legend at (0,3), its run is now 2, not 5, and the mark is dropped.
void krizovka::KeepSecretWords(const std::vector<SecretWord>& before) {
    for (auto& line : grid) {
        for (auto& cell : line) {
            if (cell->IsLegend()) {
                if (cell->secretMark != 3) SetMark(*cell, 3);
            } else {
                cell->secretMark = 3;
            }
        }
    }
    for (const SecretWord& word : before) {
        if (word.row >= rows || word.col >= cols) continue;
        policko& legend = At(word.row, word.col);
        if (!legend.IsLegend()) continue;
        const int length = RunLength(*this, word.row, word.col, word.across);
        if (length != word.length) continue;
        const int mark = legend.secretMark;
        // The other direction's bit is carried over, since an earlier entry for the same legend
        // may have just restored it.
        SetMark(legend, word.across ? SecretMarkOf(true, MarksDown(mark))
                                    : SecretMarkOf(MarksAcross(mark), true));
    }
    ShowSecretWords();
}

void krizovka::ShowSecretWords() {
    for (auto& line : grid) {
        for (auto& cell : line) {
            if (cell->kind == ckSecret) cell->kind = ckLetter;
        }
    }
    for (const SecretWord& word : SecretWords()) {
        const int dr = word.across ? 0 : 1;
        const int dc = word.across ? 1 : 0;
        // Offset 0 is the legend itself, so colouring starts at 1.
        for (int i = 1; i <= word.length; ++i)
            At(word.row + dr * i, word.col + dc * i).kind = ckSecret;
    }
}

// Highlights are cleared outright, not inverted, and wordMarking stays off afterwards. Callers
// finish with DrawCells to bring the screen up to date.
void krizovka::ClearMarks() {
    wordMarking = false;
    for (auto& line : grid) {
        for (auto& cell : line) {
            cell->UnmarkWrong(*this);
            cell->ClearHighlight();
        }
    }
}

void krizovka::ToggleLegend() {
    const std::vector<SecretWord> marked = SecretWords();
    const bool marking = wordMarking;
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
    KeepSecretWords(marked);
    // The marking stays as the designer had it: switched off, the cursor would no longer move
    // on as letters are typed, and every letter would land in one cell.
    if (marking) {
        // Set directly because ToggleWordMarking refuses a legend cell, which the cursor may now
        // stand on. ClearMarks left nothing highlighted, so one flip switches the word on.
        wordMarking = true;
        FlipWordHighlight();
    }
    DrawCells();
}

void krizovka::AllLegend() {
    const std::vector<SecretWord> marked = SecretWords();
    ClearMarks();
    PrepareDesign();
    for (auto& line : grid) {
        for (auto& cell : line) cell->MakeLegend();
    }
    // With no letter cells left the runs are empty, so a mark on a word that had letters is lost.
    KeepSecretWords(marked);
    DrawCells();
}

void krizovka::AllLetters() {
    const std::vector<SecretWord> marked = SecretWords();
    ClearMarks();
    PrepareDesign();
    for (auto& line : grid) {
        for (auto& cell : line) cell->MakeLetter();
    }
    // No legend cell remains to carry a mark, so the whole phrase is dropped.
    KeepSecretWords(marked);
    DrawCells();
}

void krizovka::EraseSolution() {
    for (auto& line : grid) {
        for (auto& cell : line) {
            // A legend's solution holds its marker; blanking it would lose the legend when the
            // file is saved.
            if (!cell->IsLetter()) continue;
            cell->letter = ' ';
            cell->solution = ' ';
            cell->Draw(*this);
        }
    }
}

void krizovka::FillLegend() {
    const std::vector<SecretWord> marked = SecretWords();
    ClearMarks();
    PrepareDesign();
    for (auto& line : grid) {
        for (auto& cell : line) {
            // The solution decides, not the entered letter. Right after EraseSolution this turns
            // the whole grid into legend cells. A secret word with a gap is cut short and loses
            // its mark below.
            if (cell->IsLetter() && cell->solution == ' ') cell->MakeLegend();
        }
    }
    KeepSecretWords(marked);
    DrawCells();
}
