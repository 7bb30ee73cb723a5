// The code of a puzzle to solve: size, grade, seed and words version, which re-create it byte for
// byte.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "design/fill.h"
#include "design/grade.h"
#include "design/wordindex.h"

namespace design {

// The smallest side a fair fill of an empty grid with its legend frame reliably comes out
// of; the largest is what a solver still reads on one screen or page.
inline constexpr int kMinPuzzleSide = 5;
inline constexpr int kMaxPuzzleSide = 30;
// Seeds a code holds: five digits at most keep it short to read out.
inline constexpr std::uint64_t kMaxPuzzleSeed = 99999;
// Layouts one seed may try; counted, never timed, so that every machine stops at the same one.
inline constexpr int kPuzzleRounds = 40;
// Seeds a new puzzle tries, one after another, before it gives up.
inline constexpr int kPuzzleSeedTries = 8;

struct PuzzleCode {
    int rows = 15;
    int cols = 15;
    Grade grade = Grade::Medium;
    std::uint64_t seed = 1;
    // Six lower-case hex digits: the words, scores and preferences the fill drew from, and
    // the way this program fills.
    std::string version;
    bool operator==(const PuzzleCode&) const = default;
};

// "15x15-S-48213-3fa91c".
std::string FormatPuzzleCode(const PuzzleCode& code);
// The letter of a grade in a code (L, S, T); nullopt for a letter that is none.
char GradeLetter(Grade grade);
std::optional<Grade> GradeOfLetter(char letter);

// A code as read: the code, or one line (Windows-1250) naming what is wrong with the text.
struct PuzzleCodeRead {
    std::optional<PuzzleCode> code;
    std::string error;
};
// Reads a code; spaces around it are ignored, the letters in either case.
PuzzleCodeRead ParsePuzzleCode(std::string_view text);

// A size as "15x15"; false with the line (Windows-1250) naming what is wrong otherwise.
bool ParsePuzzleSize(std::string_view text, int& rows, int& cols, std::string& error);

// The version of the words a fill of that list draws from, as a code holds it.
std::string PuzzleWordsVersion(const WordIndex& index, const FillPreferences& preferences);
// Why a code of another version is refused (Windows-1250); empty when the versions agree.
std::string VersionMismatchText(const PuzzleCode& code, const std::string& version);

// The empty grid of a code's size with its frame of legends.
Grid PuzzleStart(int rows, int cols);
// The options every fill of a code runs with: a fair free layout at exactly its grade,
// bounded by rounds and search budgets alone.
FillOptions PuzzleFillOptions(const PuzzleCode& code);

// The fill of a code; index and words are the list whose version the code holds.
FillResult FillPuzzle(const PuzzleCode& code, const FillWords& words, const WordIndex& index,
                      const std::atomic<bool>* cancel = nullptr,
                      const std::function<void(const FillProgress&)>& progress = {});

// A new puzzle: the seeds from firstSeed on, kPuzzleSeedTries of them, until one fills; the
// code says which one did.
struct NewPuzzle {
    PuzzleCode code;
    FillResult result;
};
NewPuzzle MakeNewPuzzle(PuzzleCode code, const FillWords& words, const WordIndex& index,
                        const std::atomic<bool>* cancel = nullptr,
                        const std::function<void(const FillProgress&)>& progress = {});

// The words a puzzle of a list is filled with, and their version (puzzle_words.cpp, which
// reads through the shared index cache).
struct PuzzleWords {
    std::shared_ptr<const WordIndex> index;
    std::shared_ptr<const FillWords> words;  // null when cancelled while being made
    std::string version;
};
// The list at listPath (its own encoding of names) ready for puzzles of every size; throws
// WordListError when it cannot be read.
PuzzleWords LoadPuzzleWords(const std::string& listPath, const std::atomic<bool>* cancel = nullptr);

}  // namespace design
