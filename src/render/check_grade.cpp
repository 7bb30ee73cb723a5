// The words the check counts as common.
#include "render/check_grade.h"

design::Grading GradeForCheck(const design::Puzzle& puzzle, const design::WordIndex& index) {
    return design::GradePuzzle(puzzle, index,
                               design::Vocabulary{&index.Scores(), design::kCommonWordScore});
}
