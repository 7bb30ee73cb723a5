// The uniqueness check: how many ways a solver can fill a crossword from its legends alone.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "design/grid.h"
#include "design/wordindex.h"

namespace design {

// When a long computation gives up, whatever it has reached; none: it runs to its end.
using Deadline = std::optional<std::chrono::steady_clock::time_point>;

// A crossword as a solver sees it: the layout, one legend per run, and the crossword's own
// words, which count as words even when the list lacks them.
struct Puzzle {
    Grid layout;
    std::vector<Run> runs;              // RunsOf(layout)
    std::vector<std::string> legends;   // per run: its ConsonantKey; unused for secret runs
    std::vector<std::string> ownWords;  // upper case
};

// The puzzle of a filled crossword. False when a letter cell is empty (no puzzle then).
bool PuzzleOf(const Grid& solved, Puzzle& puzzle);

struct Reading {
    int run = 0;  // index into Puzzle::runs
    std::string first;
    std::string second;
};

struct Uniqueness {
    enum class Verdict { Unique, Ambiguous, NoSolution, BadInput, Cancelled, TimedOut };
    Verdict verdict = Verdict::BadInput;
    // Ambiguous: the cells that differ between two solutions, and each run through them read
    // both ways.
    std::vector<int> cells;
    std::vector<Reading> readings;
    // NoSolution: runs no word of the list fits (may be empty when only the crossings fail).
    std::vector<int> unfit;
};

// Counts the solutions up to two; Cancelled once cancel is set, TimedOut past the deadline.
Uniqueness CheckUniqueness(const Puzzle& puzzle, const WordIndex& index,
                           const std::atomic<bool>* cancel = nullptr, Deadline deadline = {});
// The same for a filled crossword; BadInput when a letter cell is empty.
Uniqueness CheckSolved(const Grid& solved, const WordIndex& index,
                       const std::atomic<bool>* cancel = nullptr, Deadline deadline = {});

// The report in Slovak, Windows-1250, one line a finding.
std::string ReportText(const Puzzle& puzzle, const Uniqueness& result);

}  // namespace design
