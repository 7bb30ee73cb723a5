// The words the check counts as common.
#include "shell/check_grade.h"

#include <cstdint>
#include <vector>

design::Grading GradeForCheck(const design::Puzzle& puzzle, const design::WordIndex& index) {
    // PENDING WORD SCORES: no scores yet, so every word of the list scores 50 and counts as
    // common. Replace both with the list's scores and the "bežné slová" threshold.
    const std::vector<std::uint8_t> pendingWordScores;
    constexpr int kPendingCommonScore = 50;
    return design::GradePuzzle(puzzle, index,
                               design::Vocabulary{&pendingWordScores, kPendingCommonScore});
}
