// The words of a puzzle, from the index cache the windows and the commands share.
#include "design/indexcache.h"
#include "design/puzzle_code.h"

namespace design {

PuzzleWords LoadPuzzleWords(const std::string& listPath, const std::atomic<bool>* cancel) {
    PuzzleWords loaded;
    loaded.index = SharedIndex(listPath);
    FillPreferences preferences = LoadFillPreferences(listPath);
    preferences.minScore = kDefaultFillMinScore;
    loaded.version = PuzzleWordsVersion(*loaded.index, preferences);
    // Made for the longest run the largest grid of the list's puzzles has, the words are the
    // same whichever size comes first, so every fill of a code draws from the same ones.
    loaded.words = SharedFillWords(listPath, loaded.index, preferences.minScore,
                                   LongestRun(PuzzleStart(kMaxPuzzleSide, kMaxPuzzleSide)), cancel);
    return loaded;
}

}  // namespace design
