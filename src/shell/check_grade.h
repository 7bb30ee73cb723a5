// The grade that "Over jednoznačnosť" and --check report beside the uniqueness verdict.
#pragma once

#include "design/grade.h"

// Grades the crossword with the words the check counts as common. Until the list's word
// scores are wired in, that is every word of the list (see GradeForCheck).
design::Grading GradeForCheck(const design::Puzzle& puzzle, const design::WordIndex& index);
