// "Prečo?": the next step a reader can take by reasoning from the legends and the letters typed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "design/grade.h"
#include "design/solver.h"
#include "design/unique.h"
#include "design/wordindex.h"

namespace design {

struct WhyStep {
    enum class Kind {
        Word,     // a run with one known word left
        Cell,     // a cell whose runs agree on one letter only
        Mistake,  // a typed letter is wrong: no reasoning holds until it is found
        None,     // the letters typed leave no step the reader's words give
    };
    Kind kind = Kind::None;
    std::vector<int> cells;  // the empty cells the step fixes, in the run's order
    std::vector<int> runs;   // index into Puzzle::runs: the run(s) the reasoning uses
    std::string letters;     // the letters those cells take, one per cell (upper case)
    // Whether the reasoning needs letters already typed in its runs.
    bool usesTyped = false;
    std::string text;  // one Slovak sentence (Windows-1250)
};

// The reader's candidates of a puzzle, made once, asked for a step as often as the letters
// change. The solution letters of the layout are read only to tell that a typed letter is
// wrong, and to keep back a step a word the reader knows would mislead him into.
class WhyFinder {
public:
    WhyFinder(const Puzzle& puzzle, const WordIndex& index, const Vocabulary& vocabulary);

    // typed: one byte per cell of the layout, a letter or a space (legend cells are not read).
    // Among the steps, a word from its legend alone comes first, then a word that needs typed
    // letters, a one-letter legend, a cell one run fixes, a cell two runs fix; among equals the
    // one nearest the cell near (-1: none), else the first in the order of the runs.
    WhyStep Next(const std::string& typed, int near = -1) const;

    // The steps from an empty grid to where reasoning ends, each with its letters written in
    // before the next: what a page without a word list replays. A step may find more letters
    // written than it needs; more right letters never undo a step.
    std::vector<WhyStep> Order() const;

private:
    struct Candidate;
    struct RunWords {
        std::vector<std::string> words;                  // upper case
        std::vector<std::vector<std::uint8_t>> letters;  // per word, its letters' numbers
        bool known = false;  // false: the reader knows no word of the run, it limits nothing
    };
    struct RunState;

    void AddWords(std::size_t r, std::vector<std::string> words);
    RunState StateOf(std::size_t r, const std::string& typed) const;
    std::vector<RunState> States(const std::string& typed) const;
    // Every step the typed letters give that agrees with the solution.
    std::vector<Candidate> Found(const std::string& typed) const;
    bool Mistaken(const std::string& typed) const;
    void WordSteps(const std::vector<RunState>& states, const std::string& typed,
                   std::vector<Candidate>& found) const;
    void CellSteps(const std::vector<RunState>& states, const std::string& typed,
                   std::vector<Candidate>& found) const;
    bool CellStep(const std::vector<RunState>& states, int cell, Candidate& out) const;
    bool Agrees(const WhyStep& step) const;
    int Distance(const WhyStep& step, int near) const;

    Puzzle puzzle_;
    Alphabet alphabet_;
    std::vector<RunWords> runs_;
    std::vector<std::vector<int>> cellRuns_;  // per cell: the runs through it
};

// The sentence a grid with a wrong letter gets (Windows-1250).
std::string MistakeText();

}  // namespace design
