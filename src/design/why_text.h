// The sentences "Prečo?" says, in Slovak (Windows-1250).
#pragma once

#include <string>
#include <vector>

#include "design/unique.h"

namespace design {

// A run left one word: from its legend alone, or with the letters given (upper case, in the
// run's order) that crossing words put there.
std::string WordStepText(const Puzzle& puzzle, int run, const std::string& word,
                         const std::string& given);
// A cell whose runs (one or two) agree on the letter only.
std::string CellStepText(const Puzzle& puzzle, const std::vector<int>& runs, char letter,
                         bool usesTyped);
// No step: the grid is full, or the reader's words and the letters give none.
std::string NoStepText(bool full);
// "troma políčkami": how many cells a run has, after "nad" or "pred" (UTF-8).
std::string CellsInstrumental(int count);

}  // namespace design
