// The person's solve: single candidates, then letters limited by both crossing runs, in passes
// over the runs until nothing changes; a cell counts as solved only with its right letter.
#include "design/grade.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>

#include "design/solver.h"
#include "model/cross.h"
#include "model/text1250.h"

namespace design {

namespace {

constexpr float kWholeList = std::numeric_limits<float>::lowest();
// A word of the crossword the list lacks: no solver of common words knows it.
constexpr float kUnlisted = -1;

struct Slot {
    int run = 0;
    const Dict* dict = nullptr;
};

// Candidates and starting letters, shared by the solve with common words and the whole list.
struct Setup {
    Alphabet alphabet;
    std::map<std::string, std::unique_ptr<Dict>> dicts;
    std::vector<Slot> slots;
    std::vector<std::uint64_t> start;  // letters a cell may take before solving; 0 for legends
    std::vector<int> truth;            // the solution's letter per cell, -1 where none
    std::vector<int> vowelCells;       // one-letter runs with an empty legend
};

float ScoreOf(const Vocabulary& vocabulary, std::uint32_t id) {
    const std::vector<std::uint8_t>* scores = vocabulary.scores;
    if (scores == nullptr || id >= scores->size()) return 50;
    return (*scores)[id];
}

// The run's candidates, each text once with its best score, list words first.
std::unique_ptr<Dict> CandidatesOf(const Puzzle& puzzle, int r, const WordIndex& index,
                                   const Vocabulary& vocabulary, Alphabet& alphabet) {
    const Run& run = puzzle.runs[r];
    const std::size_t length = run.cells.size();
    const bool keyed = run.legend >= 0;
    const std::string& key = puzzle.legends[r];
    std::vector<std::pair<std::string, float>> words;
    std::unordered_map<std::string, std::size_t> seen;
    auto consider = [&](std::string_view word, float score) {
        std::string upper = UpperText(word);
        const auto [it, fresh] = seen.emplace(upper, words.size());
        if (fresh) {
            words.emplace_back(std::move(upper), score);
        } else {
            words[it->second].second = std::max(words[it->second].second, score);
        }
    };
    for (std::uint32_t id : keyed ? index.WithKey(key, length) : index.OfLength(length)) {
        consider(index.Word(id), ScoreOf(vocabulary, id));
    }
    for (const std::string& word : puzzle.ownWords) {
        if (word.size() == length && (!keyed || ConsonantKey(word) == key)) {
            consider(word, kUnlisted);
        }
    }
    auto dict = std::make_unique<Dict>(alphabet, static_cast<int>(length));
    for (const auto& [word, score] : words) {
        if (alphabet.AddWord(word)) dict->Add(word, score);
    }
    dict->Finish();
    return dict;
}

}  // namespace

std::vector<std::string> KnownWords(const Puzzle& puzzle, int r, const WordIndex& index,
                                    const Vocabulary& vocabulary) {
    const Run& run = puzzle.runs[r];
    const std::size_t length = run.cells.size();
    const auto ids =
        run.legend >= 0 ? index.WithKey(puzzle.legends[r], length) : index.OfLength(length);
    std::vector<std::string> words;
    std::unordered_map<std::string, char> seen;
    for (std::uint32_t id : ids) {
        if (ScoreOf(vocabulary, id) < static_cast<float>(vocabulary.minScore)) continue;
        std::string upper = UpperText(index.Word(id));
        if (seen.emplace(upper, 0).second) words.push_back(std::move(upper));
    }
    return words;
}

namespace {

std::unique_ptr<Setup> Prepare(const Puzzle& puzzle, const WordIndex& index,
                               const Vocabulary& vocabulary) {
    auto setup = std::make_unique<Setup>();
    Alphabet& alphabet = setup->alphabet;
    const Grid& grid = puzzle.layout;
    alphabet.AddWord(Utf8ToCp1250("aáäbcčdďeéfghiíjklĺľmnňoóôpqrŕsštťuúvwxyýzž"));
    for (const Run& run : puzzle.runs) alphabet.AddWord(TextOf(grid, run));
    for (std::size_t r = 0; r < puzzle.runs.size(); ++r) {
        const Run& run = puzzle.runs[r];
        if (run.cells.size() < 2 || run.secret) continue;
        const bool keyed = run.legend >= 0;
        std::string name = keyed ? puzzle.legends[r] : std::string();
        name.append(1, keyed ? ':' : '.').append(std::to_string(run.cells.size()));
        std::unique_ptr<Dict>& dict = setup->dicts[name];
        if (!dict) dict = CandidatesOf(puzzle, static_cast<int>(r), index, vocabulary, alphabet);
        setup->slots.push_back(Slot{static_cast<int>(r), dict.get()});
    }
    // The alphabet is complete only now that every candidate is in.
    setup->start.assign(grid.cells.size(), 0);
    setup->truth.assign(grid.cells.size(), -1);
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
        if (grid.IsLegend(static_cast<int>(i))) continue;
        setup->start[i] = alphabet.All();
        setup->truth[i] = alphabet.IndexOf(grid.cells[i]);
    }
    for (std::size_t r = 0; r < puzzle.runs.size(); ++r) {
        const Run& run = puzzle.runs[r];
        if (run.cells.size() != 1 || run.secret || run.legend < 0) continue;
        const std::string& key = puzzle.legends[r];
        const int cell = run.cells[0];
        if (key.empty()) {
            setup->vowelCells.push_back(cell);
        } else if (key.size() == 1 && alphabet.IndexOf(key[0]) >= 0) {
            setup->start[cell] &= std::uint64_t{1} << alphabet.IndexOf(key[0]);
        } else {
            setup->start[cell] = 0;
        }
    }
    return setup;
}

// One solver's state: the letters each cell may still take, the words each run may.
class Pass {
public:
    Pass(const Setup& setup, const Puzzle& puzzle, float minScore)
        : setup_(setup), puzzle_(puzzle), dom_(setup.start) {
        for (const Slot& slot : setup.slots) {
            const Dict& dict = *slot.dict;
            std::vector<std::uint64_t> live(dict.Words64(), 0);
            for (int i = 0; i < dict.Count(); ++i) {
                if (dict.Score(i) >= minScore) live[i / 64] |= std::uint64_t{1} << (i % 64);
            }
            live_.push_back(std::move(live));
            seen_.emplace_back(dict.Length(), setup.alphabet.All());
        }
        revised_.assign(setup.slots.size(), 0);
    }

    // Rule 1 over every run: a run left with one word that fits the known letters gets it.
    bool Singles() {
        bool changed = false;
        for (std::size_t s = 0; s < live_.size(); ++s) {
            Filter(s);
            if (Count(s) != 1) continue;
            const int entry = First(s);
            const Dict& dict = *setup_.slots[s].dict;
            const std::vector<int>& cells = puzzle_.runs[setup_.slots[s].run].cells;
            for (std::size_t p = 0; p < cells.size(); ++p) {
                const std::uint64_t letter = std::uint64_t{1} << dict.Letter(entry, int(p));
                if (dom_[cells[p]] != letter) {
                    dom_[cells[p]] = letter;
                    changed = true;
                }
            }
        }
        return changed;
    }

    // Rules 1 and 2 over every run: a cell keeps only the letters some word left to the run
    // has there, and words using a letter a cell lost go.
    bool Crossings() {
        bool changed = false;
        for (std::size_t s = 0; s < live_.size(); ++s) {
            if (!Filter(s) && revised_[s]) continue;
            revised_[s] = 1;
            const std::vector<int>& cells = puzzle_.runs[setup_.slots[s].run].cells;
            for (std::size_t p = 0; p < cells.size(); ++p) {
                const std::uint64_t narrowed = dom_[cells[p]] & Support(s, int(p));
                // A contradiction: a solver misled by a word he knew rubs nothing out, and
                // the report still shows the word that misled him.
                if (narrowed == dom_[cells[p]] || narrowed == 0) continue;
                dom_[cells[p]] = narrowed;
                // Letters no word has there remove no word.
                seen_[s][p] = narrowed;
                changed = true;
            }
        }
        return changed;
    }

    // A one-letter run with an empty legend holds a vowel.
    void LimitVowels() {
        const std::uint64_t vowels = setup_.alphabet.Vowels();
        for (int cell : setup_.vowelCells) dom_[cell] &= vowels;
    }

    bool Solved(int cell) const {
        const int letter = setup_.truth[cell];
        return letter >= 0 && dom_[cell] == std::uint64_t{1} << letter;
    }
    int SolvedCount() const {
        int count = 0;
        for (std::size_t i = 0; i < dom_.size(); ++i) count += Solved(static_cast<int>(i));
        return count;
    }

    // The words left to each run through a cell that is not solved.
    std::vector<StuckRun> Stuck(const std::vector<char>& open) const {
        std::vector<StuckRun> stuck;
        for (std::size_t s = 0; s < live_.size(); ++s) {
            const Slot& slot = setup_.slots[s];
            const std::vector<int>& cells = puzzle_.runs[slot.run].cells;
            if (std::none_of(cells.begin(), cells.end(), [&](int c) { return open[c] != 0; })) {
                continue;
            }
            StuckRun run;
            run.run = slot.run;
            run.count = Count(s);
            for (std::size_t w = 0; w < live_[s].size(); ++w) {
                for (std::uint64_t bits = live_[s][w]; bits != 0; bits &= bits - 1) {
                    if (run.words.size() >= StuckRun::kShownWords) break;
                    run.words.push_back(slot.dict->Text(int(w * 64) + std::countr_zero(bits)));
                }
            }
            stuck.push_back(std::move(run));
        }
        return stuck;
    }

private:
    // Drops the words that use a letter a cell has lost since the run last looked; true when
    // a cell had changed.
    bool Filter(std::size_t s) {
        const Dict& dict = *setup_.slots[s].dict;
        const std::vector<int>& cells = puzzle_.runs[setup_.slots[s].run].cells;
        std::vector<std::uint64_t>& live = live_[s];
        bool changed = false;
        for (std::size_t p = 0; p < cells.size(); ++p) {
            const std::uint64_t current = dom_[cells[p]];
            if (seen_[s][p] == current) continue;
            for (std::uint64_t gone = seen_[s][p] & ~current; gone != 0; gone &= gone - 1) {
                const std::uint64_t* set = dict.Set(int(p), std::countr_zero(gone));
                for (std::size_t w = 0; w < live.size(); ++w) live[w] &= ~set[w];
            }
            seen_[s][p] = current;
            changed = true;
        }
        return changed;
    }

    // The letters some live word of run s has at position p.
    std::uint64_t Support(std::size_t s, int p) const {
        const Dict& dict = *setup_.slots[s].dict;
        const std::vector<std::uint64_t>& live = live_[s];
        std::uint64_t support = 0;
        for (std::uint64_t letters = dom_[puzzle_.runs[setup_.slots[s].run].cells[p]]; letters != 0;
             letters &= letters - 1) {
            const int letter = std::countr_zero(letters);
            const std::uint64_t* set = dict.Set(p, letter);
            for (std::size_t w = 0; w < live.size(); ++w) {
                if ((live[w] & set[w]) != 0) {
                    support |= std::uint64_t{1} << letter;
                    break;
                }
            }
        }
        return support;
    }

    int Count(std::size_t s) const {
        int count = 0;
        for (std::uint64_t w : live_[s]) count += std::popcount(w);
        return count;
    }
    int First(std::size_t s) const {
        for (std::size_t w = 0; w < live_[s].size(); ++w) {
            if (live_[s][w] != 0) return int(w * 64) + std::countr_zero(live_[s][w]);
        }
        return -1;
    }

    const Setup& setup_;
    const Puzzle& puzzle_;
    std::vector<std::uint64_t> dom_;
    std::vector<std::vector<std::uint64_t>> live_;
    std::vector<std::vector<std::uint64_t>> seen_;  // the cell letters each run last took in
    std::vector<char> revised_;
};

}  // namespace

namespace {

// The grade the passes give; a puzzle the reader's words leave open is solved with the whole
// list (what wholeListSolved counts) only when it comes to that.
template <typename WholeListSolved>
Grade GradeOf(const Grading& grading, WholeListSolved wholeListSolved) {
    if (grading.singlesSolved == grading.letterCells) return Grade::Easy;
    if (grading.solved == grading.letterCells) {
        return Percent(grading.singlesSolved, grading.letterCells) >= kMediumSinglesPercent
                   ? Grade::Medium
                   : Grade::Hard;
    }
    return wholeListSolved() == grading.letterCells ? Grade::Hard : Grade::NeedsGuessing;
}

}  // namespace

Grading GradePuzzle(const Puzzle& puzzle, const WordIndex& index, const Vocabulary& common) {
    const std::unique_ptr<Setup> setup = Prepare(puzzle, index, common);
    Grading grading;
    for (std::size_t i = 0; i < puzzle.layout.cells.size(); ++i) {
        grading.letterCells += puzzle.layout.IsLegend(static_cast<int>(i)) ? 0 : 1;
    }
    Pass pass(*setup, puzzle, static_cast<float>(common.minScore));
    while (pass.Singles()) ++grading.rounds;
    grading.singlesSolved = pass.SolvedCount();
    for (std::size_t i = 0; i < puzzle.layout.cells.size(); ++i) {
        const int cell = static_cast<int>(i);
        if (!puzzle.layout.IsLegend(cell) && !pass.Solved(cell)) {
            grading.openAfterSingles.push_back(cell);
        }
    }
    pass.LimitVowels();
    while (pass.Crossings()) ++grading.rounds;
    grading.solved = pass.SolvedCount();

    std::vector<char> open(puzzle.layout.cells.size(), 0);
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (puzzle.layout.IsLegend(static_cast<int>(i)) || pass.Solved(static_cast<int>(i))) {
            continue;
        }
        open[i] = 1;
        grading.open.push_back(static_cast<int>(i));
    }
    grading.stuck = pass.Stuck(open);

    grading.grade = GradeOf(grading, [&] {
        Pass whole(*setup, puzzle, kWholeList);
        whole.LimitVowels();
        while (whole.Crossings()) {
        }
        return whole.SolvedCount();
    });
    return grading;
}

}  // namespace design
