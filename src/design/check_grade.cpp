// The words the check counts as common, and its verdict in the fill's words.
#include "design/check_grade.h"

#include "model/text1250.h"

design::Grading GradeForCheck(const design::Puzzle& puzzle, const design::WordIndex& index) {
    return design::GradePuzzle(puzzle, index,
                               design::Vocabulary{&index.Scores(), design::kCommonWordScore});
}

bool UniqueOnlyWithCommonWords(const design::Uniqueness& result, const design::Grading& grading) {
    return result.verdict == design::Uniqueness::Verdict::Ambiguous && grading.open.empty() &&
           grading.letterCells > 0;
}

Cp1250Text CheckVerdictText(const design::Puzzle& puzzle, const design::Uniqueness& result,
                            const design::Grading& grading) {
    std::string text = design::ReportText(puzzle, result);
    if (!UniqueOnlyWithCommonWords(result, grading)) return Cp1250Text{text};
    // The readings that follow the first line show where the whole list differs.
    const std::size_t cells = result.cells.size();
    const Cp1250Text verdict = AsCp1250(
        Utf8Text{"Riešenie je jednoznačné len s bežnými slovami; s celým zoznamom sa líši v " +
                 std::to_string(cells) + (cells == 1 ? " políčku.\n" : " políčkach.\n")});
    return Cp1250Text{verdict.bytes + text.substr(text.find('\n') + 1)};
}
