// The grade that "Over jednoznačnosť" and --check report beside the uniqueness verdict.
#pragma once

#include "design/grade.h"

// Grades the crossword with the list's common words (its scores and the common threshold).
design::Grading GradeForCheck(const design::Puzzle& puzzle, const design::WordIndex& index);
