// Fuzzes the uniqueness check and the grade: any crossword of up to 20×20 cells, checked
// against a small scored list built in and its own words; both end, and what they report
// agrees with itself.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "design/grade.h"
#include "design/grid.h"
#include "design/unique.h"
#include "design/wordindex.h"
#include "model_driver.h"

namespace {

using fuzz::Require;

// Parses the built-in list on the first call and hands out the same index from then on, so the
// verdict and the grade of every input rest on the same words. The static also keeps the index
// alive for the pointer to its scores that CheckGrade passes on.
const design::WordIndex& SmallIndex() {
    static const design::WordIndex index = [] {
        // The scores reach both ends of the range, 0 for soma and 100 for ako, and the last line
        // has no score at all.
        std::istringstream in(
            "oko;80\nano;90\nkos;60\nsok;40\nosa;70\nles;75\npes;85\nmak;30\nkoza;55\n"
            "kosa;50\nlama;20\nmama;95\nosem;65\nkoleso;50\ntak;88\ntam;90\nale;99\neso;10\n"
            "kolo;60\nmost;70\nsoma;0\nako;100\nmeta;45\nsako;35\ntelo;50\nlet;50\nmat;49\n"
            "kt\n");
        return design::WordIndex::FromStream(in);
    }();
    return index;
}

// The input is a crossword file; grids past 20×20 are left to the crossword harness.
std::optional<design::Grid> GridFrom(const std::uint8_t* data, std::size_t size) {
    // The length is passed along, so NUL bytes in the input reach the reader instead of ending the
    // text.
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const auto crossword = krizovka::Create(in, nullptr);
        // The limit is on the number of cells, not on each side: 4×100 is 400 and stays, 21×20 is
        // 420 and is dropped.
        if (crossword->rows * crossword->cols > 400) return std::nullopt;
        return design::GridOf(*crossword);
    } catch (const CrosswordIoError&) {
        // Only the reader's own error counts as a refusal; another exception type would leave the
        // harness and stop the run.
        return std::nullopt;
    }
}

// The grade of a solvable puzzle: its counts within the grid, a grade that matches them.
void CheckGrade(const design::Puzzle& puzzle, int minScore) {
    const design::Grading grading = design::GradePuzzle(
        puzzle, SmallIndex(), design::Vocabulary{&SmallIndex().Scores(), minScore});
    const int cells = static_cast<int>(puzzle.layout.cells.size());
    Require(grading.letterCells >= 0 && grading.letterCells <= cells, "letter cells miscounted");
    Require(grading.singlesSolved <= grading.solved && grading.solved <= grading.letterCells,
            "solved cells miscounted");
    using design::Grade;
    // This holds in both directions: with 12 letter cells, 12 singles must give Easy and 11 must
    // not.
    Require((grading.grade == Grade::Easy) == (grading.singlesSolved == grading.letterCells),
            "an easy grade disagrees with single candidates");
    Require(grading.grade == Grade::Easy || grading.grade == Grade::Medium ||
                grading.solved < grading.letterCells,
            "a hard grade with every cell solved");
    // With 12 letter cells and 9 solved, exactly 3 must be open. The subtraction cannot go below
    // zero, because solved was checked against letterCells above.
    Require(grading.open.size() == std::size_t(grading.letterCells - grading.solved),
            "open cells disagree with the solved count");
    for (const int cell : grading.open) {
        // The range test comes first so that IsLegend is asked only about a cell that exists.
        Require(cell >= 0 && cell < cells && !puzzle.layout.IsLegend(cell), "an open cell of none");
    }
    for (const design::StuckRun& stuck : grading.stuck) {
        Require(stuck.run >= 0 && stuck.run < static_cast<int>(puzzle.runs.size()),
                "a stuck run of none");
        // The words are a capped sample, so count may be larger than the list but never smaller.
        Require(stuck.words.size() <= design::StuckRun::kShownWords &&
                    static_cast<int>(stuck.words.size()) <= stuck.count,
                "more stuck words than counted");
    }
    const int percent = design::Percent(grading.solved, grading.letterCells);
    Require(percent >= 0 && percent <= 100, "a share out of range");
    Require(!design::GradeLine(grading).empty(), "the grade line is empty");
    Require(!design::GradeReportText(puzzle, grading).empty(), "the grade report is empty");
}

}  // namespace

// Takes one of three ways: an unreadable or too large grid ends at once, a grid that makes no
// puzzle must be called bad input, and a real puzzle gets its uniqueness verdict and then its
// grade.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<design::Grid> read = GridFrom(data, size);
    if (!read) return 0;
    const design::Grid& grid = *read;
    design::Puzzle puzzle;
    if (!design::PuzzleOf(grid, puzzle)) {
        Require(design::CheckSolved(grid, SmallIndex()).verdict ==
                    design::Uniqueness::Verdict::BadInput,
                "a grid with an empty cell was checked");
        return 0;
    }
    const design::Uniqueness result = design::CheckUniqueness(puzzle, SmallIndex());
    using Verdict = design::Uniqueness::Verdict;
    Require(result.verdict != Verdict::BadInput && result.verdict != Verdict::Cancelled,
            "a puzzle got no verdict");
    // Ambiguous must name at least one differing cell, and every other verdict must name none.
    Require(result.cells.empty() == (result.verdict != Verdict::Ambiguous),
            "differing cells disagree with the verdict");
    for (const int cell : result.cells) {
        Require(cell >= 0 && cell < static_cast<int>(grid.cells.size()), "a cell out of range");
        Require(!grid.IsLegend(cell), "a legend cell differs between solutions");
    }
    for (const design::Reading& reading : result.readings) {
        Require(reading.run >= 0 && reading.run < static_cast<int>(puzzle.runs.size()),
                "a reading of no run");
    }
    for (const int run : result.unfit) {
        Require(run >= 0 && run < static_cast<int>(puzzle.runs.size()), "an unfit run of none");
    }
    Require(!design::ReportText(puzzle, result).empty(), "the report is empty");
    // The first byte of the file doubles as the lowest score allowed, folded into 0–100: a file
    // starting with '2' (byte 50) is graded at 50, and byte 200 gives 99. Empty input has no first
    // byte and takes 50.
    CheckGrade(puzzle, size > 0 ? data[0] % 101 : 50);
    return 0;
}
