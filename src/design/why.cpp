// The reader's next step: each run's known words against the typed letters, a run left one
// word, or a cell where the words of its runs leave one letter.
#include "design/why.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <tuple>

#include "design/why_text.h"
#include "model/cross.h"
#include "model/text1250.h"

namespace design {

// What the typed letters leave a run: the words that fit, and per position their letters.
struct WhyFinder::RunState {
    int count = 0;    // 0 also for a run that limits nothing
    int single = -1;  // the word, when count is 1
    bool typed = false;
    std::vector<std::uint64_t> support;
};

struct WhyFinder::Candidate {
    int rank = 0;  // lower first
    WhyStep step;
};

namespace {

bool IsEmpty(const std::string& typed, int cell) {
    return static_cast<std::size_t>(cell) >= typed.size() || typed[cell] == ' ';
}

const std::string& SlovakLetters() {
    static const std::string letters = Utf8ToCp1250("aáäbcčdďeéfghiíjklĺľmnňoóôpqrŕsštťuúvwxyýzž");
    return letters;
}

// The words a one-letter run can hold: the consonant its legend names, or a vowel where the
// legend is empty.
std::vector<std::string> OneLetterWords(const std::string& key) {
    if (key.size() == 1) return {UpperText(key)};
    std::vector<std::string> words;
    if (!key.empty()) return words;
    for (char c : SlovakLetters()) {
        const std::string upper(1, UpperChar(c));
        if (IsVowel(c) && std::find(words.begin(), words.end(), upper) == words.end()) {
            words.push_back(upper);
        }
    }
    return words;
}

}  // namespace

WhyFinder::WhyFinder(const Puzzle& puzzle, const WordIndex& index, const Vocabulary& vocabulary)
    : puzzle_(puzzle) {
    alphabet_.AddWord(SlovakLetters());
    runs_.resize(puzzle.runs.size());
    cellRuns_.resize(puzzle.layout.cells.size());
    for (std::size_t r = 0; r < puzzle.runs.size(); ++r) {
        const Run& run = puzzle.runs[r];
        for (int cell : run.cells) cellRuns_[cell].push_back(static_cast<int>(r));
        // The secret phrase has no legend to reason from.
        if (run.secret) continue;
        std::vector<std::string> words;
        if (run.cells.size() >= 2) {
            words = KnownWords(puzzle, static_cast<int>(r), index, vocabulary);
        } else if (run.legend >= 0) {
            words = OneLetterWords(puzzle.legends[r]);
        }
        AddWords(r, std::move(words));
    }
}

void WhyFinder::AddWords(std::size_t r, std::vector<std::string> words) {
    RunWords& known = runs_[r];
    for (std::string& word : words) {
        if (!alphabet_.AddWord(word)) continue;
        std::vector<std::uint8_t> letters;
        for (char c : word) letters.push_back(static_cast<std::uint8_t>(alphabet_.IndexOf(c)));
        known.letters.push_back(std::move(letters));
        known.words.push_back(std::move(word));
    }
    known.known = !known.words.empty();
}

bool WhyFinder::Mistaken(const std::string& typed) const {
    const std::string& solution = puzzle_.layout.cells;
    for (std::size_t i = 0; i < solution.size() && i < typed.size(); ++i) {
        if (puzzle_.layout.IsLegend(static_cast<int>(i)) || typed[i] == ' ') continue;
        if (UpperChar(typed[i]) != UpperChar(solution[i])) return true;
    }
    return false;
}

namespace {

// Whether a word has the letters wanted (-2 where any letter will do).
bool Fits(const std::vector<int>& wanted, const std::vector<std::uint8_t>& word) {
    for (std::size_t p = 0; p < wanted.size(); ++p) {
        if (wanted[p] != -2 && wanted[p] != word[p]) return false;
    }
    return true;
}

}  // namespace

WhyFinder::RunState WhyFinder::StateOf(std::size_t r, const std::string& typed) const {
    RunState state;
    const std::vector<int>& cells = puzzle_.runs[r].cells;
    // The typed letters by position, -2 where none; a letter no word has never fits.
    std::vector<int> wanted(cells.size(), -2);
    for (std::size_t p = 0; p < cells.size(); ++p) {
        if (IsEmpty(typed, cells[p])) continue;
        wanted[p] = alphabet_.IndexOf(typed[cells[p]]);
        state.typed = true;
    }
    state.support.assign(cells.size(), 0);
    const std::vector<std::vector<std::uint8_t>>& words = runs_[r].letters;
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (!Fits(wanted, words[w])) continue;
        if (state.count++ == 0) state.single = static_cast<int>(w);
        for (std::size_t p = 0; p < cells.size(); ++p) {
            state.support[p] |= std::uint64_t{1} << words[w][p];
        }
    }
    // Right letters that fit no known word: the reader does not know this word.
    if (state.count == 0) state.support.clear();
    return state;
}

std::vector<WhyFinder::RunState> WhyFinder::States(const std::string& typed) const {
    std::vector<RunState> states(runs_.size());
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        if (runs_[r].known) states[r] = StateOf(r, typed);
    }
    return states;
}

void WhyFinder::WordSteps(const std::vector<RunState>& states, const std::string& typed,
                          std::vector<Candidate>& found) const {
    for (std::size_t r = 0; r < states.size(); ++r) {
        if (states[r].count != 1) continue;
        const std::string& word = runs_[r].words[states[r].single];
        const std::vector<int>& cells = puzzle_.runs[r].cells;
        WhyStep step;
        step.kind = WhyStep::Kind::Word;
        step.runs = {static_cast<int>(r)};
        step.usesTyped = states[r].typed;
        std::string given;
        for (std::size_t p = 0; p < cells.size(); ++p) {
            if (!IsEmpty(typed, cells[p])) {
                given.push_back(word[p]);
                continue;
            }
            step.cells.push_back(cells[p]);
            step.letters.push_back(word[p]);
        }
        if (step.cells.empty()) continue;
        step.text = WordStepText(puzzle_, static_cast<int>(r), word, given);
        // A one-letter legend is seldom where a reader looks first.
        const int rank = cells.size() == 1 ? 2 : step.usesTyped ? 1 : 0;
        found.push_back(Candidate{rank, std::move(step)});
    }
}

void WhyFinder::CellSteps(const std::vector<RunState>& states, const std::string& typed,
                          std::vector<Candidate>& found) const {
    for (std::size_t c = 0; c < cellRuns_.size(); ++c) {
        const int cell = static_cast<int>(c);
        if (puzzle_.layout.IsLegend(cell) || !IsEmpty(typed, cell)) continue;
        Candidate candidate;
        if (CellStep(states, cell, candidate)) found.push_back(std::move(candidate));
    }
}

bool WhyFinder::CellStep(const std::vector<RunState>& states, int cell, Candidate& out) const {
    std::uint64_t letters = alphabet_.All();
    std::vector<int> involved;
    int alone = -1;  // a run that fixes the letter by itself
    for (int r : cellRuns_[cell]) {
        if (states[r].support.empty()) continue;
        const std::vector<int>& cells = puzzle_.runs[r].cells;
        const auto p = std::find(cells.begin(), cells.end(), cell) - cells.begin();
        const std::uint64_t here = states[r].support[p];
        letters &= here;
        involved.push_back(r);
        if (std::popcount(here) == 1 && alone < 0) alone = r;
    }
    if (involved.empty() || std::popcount(letters) != 1) return false;
    if (alone >= 0) involved = {alone};
    WhyStep& step = out.step;
    step.kind = WhyStep::Kind::Cell;
    step.cells = {cell};
    step.runs = involved;
    step.letters = std::string(1, alphabet_.Upper(std::countr_zero(letters)));
    step.usesTyped =
        std::any_of(involved.begin(), involved.end(), [&](int r) { return states[r].typed; });
    step.text = CellStepText(puzzle_, involved, step.letters[0], step.usesTyped);
    out.rank = involved.size() == 1 ? 3 : 4;
    return true;
}

bool WhyFinder::Agrees(const WhyStep& step) const {
    for (std::size_t i = 0; i < step.cells.size(); ++i) {
        if (UpperChar(puzzle_.layout.cells[step.cells[i]]) != step.letters[i]) return false;
    }
    return true;
}

int WhyFinder::Distance(const WhyStep& step, int near) const {
    if (near < 0) return 0;
    const int cols = puzzle_.layout.cols;
    int best = 1 << 30;
    for (int cell : step.cells) {
        best = std::min(best,
                        std::abs(cell / cols - near / cols) + std::abs(cell % cols - near % cols));
    }
    return best;
}

std::vector<WhyFinder::Candidate> WhyFinder::Found(const std::string& typed) const {
    const std::vector<RunState> states = States(typed);
    std::vector<Candidate> found;
    WordSteps(states, typed, found);
    CellSteps(states, typed, found);
    // A word the reader knows that is not the crossword's would lead him astray: that is no
    // step to show him.
    std::erase_if(found, [this](const Candidate& candidate) { return !Agrees(candidate.step); });
    return found;
}

WhyStep WhyFinder::Next(const std::string& typed, int near) const {
    WhyStep result;
    if (Mistaken(typed)) {
        result.kind = WhyStep::Kind::Mistake;
        result.text = MistakeText();
        return result;
    }
    const std::vector<Candidate> found = Found(typed);
    const Candidate* best = nullptr;
    std::tuple<int, int> bestKey;
    for (const Candidate& candidate : found) {
        const std::tuple<int, int> key{candidate.rank, Distance(candidate.step, near)};
        if (best == nullptr || key < bestKey) {
            best = &candidate;
            bestKey = key;
        }
    }
    if (best != nullptr) return best->step;
    const bool full = std::none_of(cellRuns_.begin(), cellRuns_.end(), [&](const auto& runs) {
        const auto cell = static_cast<int>(&runs - cellRuns_.data());
        return !puzzle_.layout.IsLegend(cell) && IsEmpty(typed, cell);
    });
    result.text = NoStepText(full);
    return result;
}

std::vector<WhyStep> WhyFinder::Order() const {
    std::string typed(puzzle_.layout.cells.size(), ' ');
    std::vector<WhyStep> steps;
    // In rounds, each round's steps taken in their order of preference: a step of a grid of
    // thousands of cells at a time would ask the whole grid thousands of times. Each round
    // fills a cell at least, so there are never more rounds than cells.
    for (std::size_t round = 0; round < typed.size(); ++round) {
        std::vector<Candidate> found = Found(typed);
        std::stable_sort(found.begin(), found.end(),
                         [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
        const std::size_t before = steps.size();
        for (Candidate& candidate : found) {
            WhyStep& step = candidate.step;
            // An earlier step of the round may have filled it already.
            if (std::none_of(step.cells.begin(), step.cells.end(),
                             [&](int cell) { return IsEmpty(typed, cell); })) {
                continue;
            }
            for (std::size_t i = 0; i < step.cells.size(); ++i) {
                typed[step.cells[i]] = step.letters[i];
            }
            steps.push_back(std::move(step));
        }
        if (steps.size() == before) break;
    }
    return steps;
}

std::string MistakeText() { return Utf8ToCp1250("V mriežke je chyba: najprv ju nájdite"); }

}  // namespace design
