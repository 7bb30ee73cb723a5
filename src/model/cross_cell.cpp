// Cells and the crossword's plain field operations.
#include "model/cross.h"
#include "model/look.h"
#include "model/secret_mark.h"

// Switches cells between legend and letter, frees them, and supplies the mode and look that
// drawing uses.
policko::policko(std::int32_t r, std::int32_t c) : row(r), col(c) {}

void policko::MakeLegend() {
    kind = ckLegend;
    solution = '*';
    ClearHighlight();
}

void policko::MakeLetter() {
    kind = ckLetter;
    if (IsLegendMarker(letter)) letter = ' ';
    if (IsLegendMarker(solution)) solution = ' ';
    ClearHighlight();
}

void krizovka::FreeCells() {
    // The cursor must not dangle into freed cells.
    currentCell = nullptr;
    // The rows keep their now null pointers, so At must not be used until the grid is filled
    // again.
    for (auto& line : grid) {
        for (auto& cell : line) cell.reset();
    }
}

void krizovka::SetMode(int mode) {
    if (mode == 0) solvingMode = true;
    if (mode == 1) solvingMode = false;
}

const AppearanceSettings& krizovka::Look() const {
    return look != nullptr ? *look : DefaultAppearance();
}
