// How a person solves a crossword from its legends without guessing, and the grade that follows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "design/unique.h"
#include "design/wordindex.h"

namespace design {

// The words a solver knows: every word of the list whose score is minScore or more. scores
// holds one score (0-100) per word id of the index; empty gives every word 50. A word of the
// crossword that the list lacks is known only to a solver of the whole list.
struct Vocabulary {
    const std::vector<std::uint8_t>* scores = nullptr;
    int minScore = 0;
};

// The grades as a reader feels them, all solved with the words a reader knows:
// - Easy: every word follows from its legend and the letters already written;
// - Medium: nearly every cell does (kMediumSinglesPercent), the few others need the letters
//   their crossing words give;
// - Hard: still no guessing, but a good part of the cells only through crossings; also a
//   crossword that needs words a reader seldom knows (only the whole list solves it).
enum class Grade { Easy, Medium, Hard, NeedsGuessing };

// The share of letter cells single candidates must solve in a "stredná" crossword. The
// shipped crosswords graded stredná hold 92-98 %; a 9×9 fill with no floor left 41 % of its
// cells to the crossings, a harder kind of puzzle.
inline constexpr int kMediumSinglesPercent = 90;

// A run through a cell the solver could not fix, with the candidate words left to it.
struct StuckRun {
    int run = 0;                     // index into Puzzle::runs
    std::vector<std::string> words;  // upper case, the first kShownWords of them
    int count = 0;                   // all candidates left
    static constexpr int kShownWords = 6;
};

struct Grading {
    Grade grade = Grade::NeedsGuessing;
    // Letter cells, and of them those a solver of common words fixes to the right letter by
    // single candidates alone and by single candidates and crossings together.
    int letterCells = 0;
    int singlesSolved = 0;
    int solved = 0;
    // Passes over all runs until nothing changed (single candidates, then crossings).
    int rounds = 0;
    // Cells that solver leaves open or fills wrongly, and the runs through them.
    std::vector<int> open;
    // Cells single candidates alone leave open or fill wrongly.
    std::vector<int> openAfterSingles;
    std::vector<StuckRun> stuck;
};

// The words of run r a solver of the vocabulary may write (upper case, each once): the list's
// words of its legend and length (any word of that length for a run without legend) that the
// vocabulary knows.
std::vector<std::string> KnownWords(const Puzzle& puzzle, int r, const WordIndex& index,
                                    const Vocabulary& vocabulary);

// Solves the crossword with the vocabulary, and with the whole list where that is not enough.
Grading GradePuzzle(const Puzzle& puzzle, const WordIndex& index, const Vocabulary& common);

// Share of cells in whole percent, rounded down so that 100 means every cell.
int Percent(int part, int whole);
// The grade's name: "ľahká", "stredná", "ťažká", "nedá sa vylúštiť bez hádania" (Windows-1250).
std::string GradeName(Grade grade);
// "Obťažnosť: stredná (bez hádania 100 %, len jediní kandidáti 93 %)" (Windows-1250, no newline).
std::string GradeLine(const Grading& grading);
// The line and where the solver gets stuck, one finding a line (Windows-1250).
std::string GradeReportText(const Puzzle& puzzle, const Grading& grading);

}  // namespace design
