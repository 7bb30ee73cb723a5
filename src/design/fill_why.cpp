// Why a free fill cannot succeed, found before any search: no word left by the options, or a
// letter of the secret phrase that no word across it can ever fix, whatever the layout.
#include <algorithm>
#include <bit>
#include <memory>

#include "design/fill.h"
#include "design/fill_search.h"
#include "model/cross.h"

namespace design {

namespace {

// One line of cells across the phrase's run: a column for a phrase across, a row for one down.
struct Line {
    const Grid& grid;
    int first;  // the cell at position 0
    int step;   // from one position to the next
    int length;

    int Cell(int k) const { return first + k * step; }
    bool Legend(int k) const { return IsLegendMarker(grid.cells[Cell(k)]); }
    // Empty in the design and off the first row and column: the layout may put a legend here.
    bool MayBeLegend(int k) const {
        const int cell = Cell(k);
        return grid.cells[cell] == ' ' && cell / grid.cols > 0 && cell % grid.cols > 0;
    }
    bool Bounds(int k) const { return k < 0 || k >= length || Legend(k) || MayBeLegend(k); }
};

// Whether cells a..b of the line can be a word: a legend may stand before and after them,
// and some word of the list agrees with the letters typed there.
bool CanBeWord(const Line& line, int a, int b, const FillWords& words,
               const std::vector<std::uint64_t>& domains) {
    // A word needs its legend before it: the grid's edge gives none.
    if (a == 0 || !line.Bounds(a - 1) || !line.Bounds(b + 1)) return false;
    const int length = b - a + 1;
    if (length == 1) {
        // Its own legend shows a consonant; a vowel there is anyone's guess.
        const char letter = line.grid.cells[line.Cell(a)];
        return !IsLegendMarker(letter) && !IsVowel(letter);
    }
    if (length > kMaxFillLength) return false;
    Run run;
    for (int k = a; k <= b; ++k) run.cells.push_back(line.Cell(k));
    return fill_search::SomeWordFits(words.byLength[length].get(), run, domains);
}

// The line across a phrase word through one of its cells: its column, or its row.
Line CrossingLine(const Grid& start, int cell, bool phraseAcross) {
    return phraseAcross ? Line{start, cell % start.cols, start.cols, start.rows}
                        : Line{start, cell - cell % start.cols, 1, start.cols};
}

// Whether some run of the line through the cell can be a word, or the cell a lone consonant.
bool Crossable(const Line& line, int cell, const FillWords& words,
               const std::vector<std::uint64_t>& domains) {
    const int at = (cell - line.first) / line.step;
    int lo = at;
    while (lo > 0 && !line.Legend(lo - 1)) --lo;
    int hi = at;
    while (hi + 1 < line.length && !line.Legend(hi + 1)) ++hi;
    for (int a = at; a >= lo; --a) {
        for (int b = at; b <= hi && b - a < kMaxFillLength; ++b) {
            if (CanBeWord(line, a, b, words, domains)) return true;
        }
    }
    return false;
}

// The letters each cell may take: the designer's letter, or any.
std::vector<std::uint64_t> TypedDomains(const Grid& start, const FillWords& words) {
    std::vector<std::uint64_t> domains(start.cells.size(), words.alphabet.All());
    for (std::size_t i = 0; i < start.cells.size(); ++i) {
        const int letter = words.alphabet.IndexOf(start.cells[i]);
        if (letter >= 0) domains[i] = std::uint64_t{1} << letter;
    }
    return domains;
}

// How many secret words run through each cell.
std::vector<int> SecretRunsThrough(const Grid& start, const std::vector<Run>& runs) {
    std::vector<int> count(start.cells.size(), 0);
    for (const Run& run : runs) {
        if (!run.secret) continue;
        for (int cell : run.cells) ++count[cell];
    }
    return count;
}

}  // namespace

bool NoWordLeft(const FillWords& words) {
    return std::all_of(
        words.byLength.begin(), words.byLength.end(),
        [](const std::unique_ptr<Dict>& dict) { return dict == nullptr || dict->Count() == 0; });
}

std::optional<PhraseLetter> UncrossablePhraseLetter(const Grid& start, const FillWords& words) {
    const std::vector<std::uint64_t> domains = TypedDomains(start, words);
    const std::vector<Run> runs = RunsOf(start);
    // A letter two secret words share is the phrase's own crossing: no word need fix it.
    const std::vector<int> secretRuns = SecretRunsThrough(start, runs);
    for (const Run& run : runs) {
        if (!run.secret) continue;
        for (int cell : run.cells) {
            if (start.cells[cell] == ' ' || secretRuns[cell] > 1) continue;
            if (Crossable(CrossingLine(start, cell, run.across), cell, words, domains)) continue;
            return PhraseLetter{cell / start.cols, cell % start.cols, TextOf(start, run),
                                start.cells[cell]};
        }
    }
    return std::nullopt;
}

}  // namespace design
