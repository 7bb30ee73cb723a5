// The grade in words: the fixed line of the command line and the check's report.
#include <algorithm>

#include "design/grade.h"
#include "model/text1250.h"

namespace design {

namespace {

// So that a long list of stuck runs still fits a message box.
constexpr std::size_t kShownRuns = 10;

// Takes zero-based indexes and shows them from one: row 0, column 4 reads "1. riadok, 5. stĺpec".
std::string Place(int row, int col) {
    return std::to_string(row + 1) + ". riadok, " + std::to_string(col + 1) + ". stĺpec";
}

// Gives UTF-8, so each Windows-1250 candidate is converted as it is joined. A count of 0 means the
// letters fixed so far ruled out every candidate.
std::string Words(const StuckRun& stuck) {
    if (stuck.count == 0) return "žiadne známe slovo";
    std::string text;
    for (const std::string& word : stuck.words) {
        if (!text.empty()) text += ", ";
        text += Cp1250ToUtf8(word);
    }
    // The list holds at most kShownWords texts while count covers all candidates: with 9 left, six
    // are listed and "(spolu 9)" follows.
    if (stuck.count > static_cast<int>(stuck.words.size())) {
        text += ", … (spolu " + std::to_string(stuck.count) + ")";
    }
    return text;
}

}  // namespace

// Widening before the multiplication keeps part * 100 from overflowing int. 199 of 200 gives 99,
// and a grid without letter cells counts as fully solved.
int Percent(int part, int whole) {
    if (whole <= 0) return 100;
    return static_cast<int>(static_cast<long long>(part) * 100 / whole);
}

std::string GradeName(Grade grade) {
    switch (grade) {
        case Grade::Easy:
            return Utf8ToCp1250("ľahká");
        case Grade::Medium:
            return Utf8ToCp1250("stredná");
        case Grade::Hard:
            return Utf8ToCp1250("ťažká");
        case Grade::NeedsGuessing:
            break;
    }
    return Utf8ToCp1250("nedá sa vylúštiť bez hádania");
}

std::string GradeLine(const Grading& grading) {
    return Utf8ToCp1250("Obťažnosť: ") + GradeName(grading.grade) +
           Utf8ToCp1250(
               " (bez hádania " + std::to_string(Percent(grading.solved, grading.letterCells)) +
               " %, len jediní kandidáti " +
               std::to_string(Percent(grading.singlesSolved, grading.letterCells)) + " %)");
}

std::string GradeReportText(const Puzzle& puzzle, const Grading& grading) {
    // The report is put together in UTF-8, like the literals here, and converted once on return;
    // mixing in Windows-1250 pieces unconverted would garble it.
    std::string text = Cp1250ToUtf8(GradeLine(grading)) + "\n";
    if (grading.open.empty()) return Utf8ToCp1250(text);
    const std::size_t open = grading.open.size();
    text += "Riešiteľ, ktorý pozná bežné slová, uviazne v " + std::to_string(open) +
            (open == 1 ? " políčku.\n" : " políčkach.\n");
    std::vector<char> told(puzzle.layout.cells.size(), 0);
    for (std::size_t i = 0; i < grading.stuck.size(); ++i) {
        const StuckRun& stuck = grading.stuck[i];
        const Run& run = puzzle.runs[stuck.run];
        // Marked before the limit on shown runs applies, so cells of runs left out of the text are
        // not reported below as having no word.
        for (int cell : run.cells) told[cell] = 1;
        if (i >= kShownRuns) continue;
        text += Place(run.row, run.col) + ", " + (run.across ? "vodorovne" : "zvisle") + " (" +
                Cp1250ToUtf8(TextOf(puzzle.layout, run)) + "): " + Words(stuck) + "\n";
    }
    if (grading.stuck.size() > kShownRuns) {
        text += "… a ďalšie slová (spolu " + std::to_string(grading.stuck.size()) + ")\n";
    }
    // A cell no word with a legend runs through: a letter of the secret phrase that nothing
    // crosses, or a lone vowel.
    std::size_t untold = 0;
    for (int cell : grading.open) {
        // The short circuit counts only cells outside the stuck runs, and those past the tenth are
        // dropped silently.
        if (told[cell] || ++untold > kShownRuns) continue;
        // Cells are row-major: with 9 columns, cell 23 is row 2, column 5.
        text += Place(cell / puzzle.layout.cols, cell % puzzle.layout.cols) +
                ": písmeno neurčuje žiadne slovo\n";
    }
    return Utf8ToCp1250(text);
}

}  // namespace design
