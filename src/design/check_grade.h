// The grade and the verdict that "Over jednoznačnosť" and --check report.
#pragma once

#include <string>

#include "design/grade.h"
#include "model/text1250.h"

// Grades the crossword with the list's common words (its scores and the common threshold).
design::Grading GradeForCheck(const design::Puzzle& puzzle, const design::WordIndex& index);

// A crossword that a solver of the common words solves to its one solution without guessing,
// though rarer words of the whole list fit its legends too: the verdict a fill that found
// no better reports as "jednoznačná len s bežnými slovami".
bool UniqueOnlyWithCommonWords(const design::Uniqueness& result, const design::Grading& grading);

// The uniqueness report (a finding a line), opening with that verdict where it holds, in the
// words the fill's summary uses.
Cp1250Text CheckVerdictText(const design::Puzzle& puzzle, const design::Uniqueness& result,
                            const design::Grading& grading);
