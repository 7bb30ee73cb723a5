// The reader's steps over the shipped word list's common words, as numbers for the page.
#include "render/export_why.h"

#include "design/grid.h"
#include "design/why.h"
#include "design/wordindex.h"
#include "io/files.h"
#include "io/word_list.h"
#include "model/cross.h"

namespace {

int StepCode(const design::Puzzle& puzzle, const design::WhyStep& step) {
    if (step.kind == design::WhyStep::Kind::Word) {
        const design::Run& run = puzzle.runs[step.runs.front()];
        return run.cells.front() * 2 + (run.across ? 0 : 1);
    }
    int runs = 0;
    for (int r : step.runs) runs |= puzzle.runs[r].across ? 1 : 2;
    return -(step.cells.front() * 4 + runs) - 1;
}

}  // namespace

std::optional<QJsonArray> WhySteps(const krizovka& crossword) {
    design::Puzzle puzzle;
    if (!design::PuzzleOf(design::GridOf(crossword), puzzle)) return std::nullopt;
    std::shared_ptr<const design::WordIndex> index;
    try {
        index = LoadWordList(DataFile(QStringLiteral("dictionary/slovak")));
    } catch (const design::WordListError&) {
        // The page still plays; only "Prečo?" says it has nothing to go by.
        return std::nullopt;
    }
    const design::WhyFinder finder(puzzle, *index,
                                   design::Vocabulary{&index->Scores(), design::kCommonWordScore});
    QJsonArray steps;
    for (const design::WhyStep& step : finder.Order()) steps.append(StepCode(puzzle, step));
    return steps;
}
