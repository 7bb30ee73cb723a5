// The walk along a word: the one rule of where a run of letter cells begins and ends, for the
// crossword's cells and the design engine's grids alike.
#pragma once

// How many letter cells lie before a cell and after it along a direction, the cell itself not
// counted (the caller knows what it is).
struct WordExtent {
    int before = 0;
    int after = 0;
    int Length() const { return before + after + 1; }
};

// isLetter(row, col) says whether a cell is a letter cell, and false outside the grid: a word
// ends at a legend cell or at the edge.
template <typename IsLetterAt>
WordExtent WalkWord(int row, int col, bool across, const IsLetterAt& isLetter) {
    const int dr = across ? 0 : 1;
    const int dc = across ? 1 : 0;
    WordExtent word;
    while (isLetter(row - dr * (word.before + 1), col - dc * (word.before + 1))) ++word.before;
    while (isLetter(row + dr * (word.after + 1), col + dc * (word.after + 1))) ++word.after;
    return word;
}
