// The uniqueness check: the solver counts solutions up to two over the legends' candidates.
#include "design/unique.h"

#include <bit>
#include <map>
#include <memory>
#include <unordered_set>

#include "design/solver.h"
#include "model/text1250.h"

namespace design {

namespace {

// Why a check stops before its end, if it does.
std::optional<Uniqueness::Verdict> Interrupted(const std::atomic<bool>* cancel, Deadline deadline) {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
        return Uniqueness::Verdict::Cancelled;
    }
    if (deadline && std::chrono::steady_clock::now() >= *deadline) {
        return Uniqueness::Verdict::TimedOut;
    }
    return std::nullopt;
}

Uniqueness Only(Uniqueness::Verdict verdict) {
    Uniqueness result;
    result.verdict = verdict;
    return result;
}

}  // namespace

// Decides whether a crossword's legends allow one fill, several or none. PuzzleOf takes runs,
// legend keys and own words from a filled grid; CheckUniqueness turns them into candidate
// dictionaries and per-cell letter sets, then lets the Solver search until a second solution turns
// up. CheckSolved chains the two, and ReportText words the verdict. The layout still carries the
// letters, but the check reads only its size and which cells are legends. Puzzle::legends,
// Uniqueness::unfit and Reading::run all go by the index in Puzzle::runs, so a result must be
// reported with the puzzle it came from.
bool PuzzleOf(const Grid& solved, Puzzle& puzzle) {
    puzzle = Puzzle{};
    puzzle.layout = solved;
    for (std::size_t i = 0; i < solved.cells.size(); ++i) {
        if (solved.cells[i] == ' ') return false;
    }
    puzzle.runs = RunsOf(solved);
    std::unordered_set<std::string> own;
    for (const Run& run : puzzle.runs) {
        const std::string text = TextOf(solved, run);
        // Secret runs get a key as well, which keeps legends[r] in step with runs[r].
        puzzle.legends.push_back(ConsonantKey(text));
        if (run.cells.size() >= 2 && !run.secret && own.insert(text).second) {
            puzzle.ownWords.push_back(text);
        }
    }
    return true;
}

Uniqueness CheckSolved(const Grid& solved, const WordIndex& index, const std::atomic<bool>* cancel,
                       Deadline deadline) {
    Puzzle puzzle;
    if (!PuzzleOf(solved, puzzle)) return Uniqueness{};
    return CheckUniqueness(puzzle, index, cancel, deadline);
}

namespace {

// Candidate words per run; runs with the same legend and length share them.
struct Candidates {
    std::map<std::string, std::unique_ptr<Dict>> dicts;
    std::vector<SlotSpec> slots;
};

// The alphabet of the list, the crossword's own words and any letter a secret cell may take.
void FillAlphabet(const Puzzle& puzzle, const WordIndex& index, Alphabet& alphabet) {
    for (const std::string& word : puzzle.ownWords) alphabet.AddWord(word);
    alphabet.AddWord(Utf8ToCp1250("aáäbcčdďeéfghiíjklĺľmnňoóôpqrŕsštťuúvwxyýzž"));
    for (std::uint32_t id = 0; id < index.Size(); ++id) alphabet.AddWord(index.Word(id));
}

// The words of the list (and of the crossword) that run r's legend and length allow.
std::unique_ptr<Dict> DictOf(const Puzzle& puzzle, std::size_t r, const WordIndex& index,
                             Alphabet& alphabet) {
    const std::size_t length = puzzle.runs[r].cells.size();
    const bool keyed = puzzle.runs[r].legend >= 0;
    auto dict = std::make_unique<Dict>(alphabet, static_cast<int>(length));
    std::unordered_set<std::string> seen;
    auto consider = [&](std::string_view word) {
        if (keyed && ConsonantKey(word) != puzzle.legends[r]) return;
        std::string upper = UpperText(word);
        if (!alphabet.AddWord(word) || !seen.insert(upper).second) return;
        dict->Add(upper, 0);
    };
    for (const std::string& word : puzzle.ownWords) {
        if (word.size() == length) consider(word);
    }
    // A run without a legend takes every word of its length.
    const auto ids = keyed ? index.WithKey(puzzle.legends[r], length) : index.OfLength(length);
    for (std::uint32_t id : ids) consider(index.Word(id));
    dict->Finish();
    return dict;
}

// False when the check was interrupted (why says how).
bool MakeCandidates(const Puzzle& puzzle, const WordIndex& index, Alphabet& alphabet,
                    const std::atomic<bool>* cancel, Deadline deadline, Candidates& candidates,
                    Uniqueness& result) {
    for (std::size_t r = 0; r < puzzle.runs.size(); ++r) {
        const Run& run = puzzle.runs[r];
        const std::size_t length = run.cells.size();
        if (length < 2 || run.secret) continue;
        // A run without a legend takes every word of its length: that may take a while.
        if (const auto why = Interrupted(cancel, deadline)) {
            result = Only(*why);
            return false;
        }
        const bool keyed = run.legend >= 0;
        std::string name = keyed ? puzzle.legends[r] : std::string();
        name.append(1, keyed ? ':' : '.').append(std::to_string(length));
        std::unique_ptr<Dict>& dict = candidates.dicts[name];
        if (!dict) dict = DictOf(puzzle, r, index, alphabet);
        if (dict->Count() == 0) result.unfit.push_back(static_cast<int>(r));
        candidates.slots.push_back(SlotSpec{run.cells, dict.get(), {}});
    }
    return true;
}

// Every letter cell may take any letter, but a one-letter run's legend holds its
// consonant, or nothing for a vowel. Runs whose legend allows no letter go to unfit.
std::vector<std::uint64_t> CellDomains(const Puzzle& puzzle, const Alphabet& alphabet,
                                       std::vector<int>& unfit) {
    const Grid& grid = puzzle.layout;
    std::vector<std::uint64_t> domains(grid.cells.size(), 0);
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
        if (!grid.IsLegend(static_cast<int>(i))) domains[i] = alphabet.All();
    }
    for (std::size_t r = 0; r < puzzle.runs.size(); ++r) {
        const Run& run = puzzle.runs[r];
        if (run.cells.size() != 1 || run.secret || run.legend < 0) continue;
        const std::string& key = puzzle.legends[r];
        std::uint64_t allowed = 0;
        if (key.empty()) {
            allowed = alphabet.Vowels();
        } else if (key.size() == 1 && alphabet.IndexOf(key[0]) >= 0) {
            allowed = std::uint64_t{1} << alphabet.IndexOf(key[0]);
        }
        domains[run.cells[0]] &= allowed;
        if (allowed == 0) unfit.push_back(static_cast<int>(r));
    }
    return domains;
}

// The solutions' letters, up to two ('*' for legend cells).
Solver::Outcome Solutions(const Grid& grid, const Alphabet& alphabet, Solver& solver,
                          std::vector<std::string>& solutions) {
    return solver.Search(-1, [&]() {
        const auto& dom = solver.Domains();
        std::string letters(grid.cells.size(), '*');
        int open = -1;
        for (std::size_t i = 0; i < dom.size(); ++i) {
            if (grid.IsLegend(static_cast<int>(i))) continue;
            letters[i] = alphabet.Upper(std::countr_zero(dom[i]));
            if (std::popcount(dom[i]) > 1 && open < 0) open = static_cast<int>(i);
        }
        solutions.push_back(letters);
        if (open >= 0 && solutions.size() < 2) {
            // A cell no run with a list binds: any of its letters makes another solution.
            std::uint64_t rest = dom[open] & (dom[open] - 1);
            letters[open] = alphabet.Upper(std::countr_zero(rest));
            solutions.push_back(letters);
        }
        return solutions.size() < 2;
    });
}

// Where two solutions differ: the cells, and each run through them read both ways.
void Differences(const Puzzle& puzzle, const std::string& first, const std::string& second,
                 Uniqueness& result) {
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] != second[i]) result.cells.push_back(static_cast<int>(i));
    }
    for (std::size_t r = 0; r < puzzle.runs.size(); ++r) {
        Reading reading{static_cast<int>(r), {}, {}};
        bool differs = false;
        for (int cell : puzzle.runs[r].cells) {
            reading.first.push_back(first[cell]);
            reading.second.push_back(second[cell]);
            differs = differs || first[cell] != second[cell];
        }
        if (differs) result.readings.push_back(std::move(reading));
    }
}

}  // namespace

Uniqueness CheckUniqueness(const Puzzle& puzzle, const WordIndex& index,
                           const std::atomic<bool>* cancel, Deadline deadline) {
    using Verdict = Uniqueness::Verdict;
    Uniqueness result;
    Alphabet alphabet;
    FillAlphabet(puzzle, index, alphabet);
    Candidates candidates;
    if (!MakeCandidates(puzzle, index, alphabet, cancel, deadline, candidates, result)) {
        return result;
    }
    std::vector<std::uint64_t> domains = CellDomains(puzzle, alphabet, result.unfit);
    if (!result.unfit.empty()) {
        result.verdict = Verdict::NoSolution;
        return result;
    }
    Solver solver(std::move(domains), std::move(candidates.slots));
    solver.SetCancel(cancel);
    if (deadline) solver.SetDeadline(*deadline);
    std::vector<std::string> solutions;
    const Solver::Outcome outcome = Solutions(puzzle.layout, alphabet, solver, solutions);
    if (outcome == Solver::Outcome::Cancelled) return Only(Verdict::Cancelled);
    // The search has no budget: only the deadline ends it early.
    if (outcome == Solver::Outcome::OverBudget) return Only(Verdict::TimedOut);
    if (solutions.size() < 2) {
        result.verdict = solutions.empty() ? Verdict::NoSolution : Verdict::Unique;
        return result;
    }
    result.verdict = Verdict::Ambiguous;
    Differences(puzzle, solutions[0], solutions[1], result);
    return result;
}

std::string ReportText(const Puzzle& puzzle, const Uniqueness& result) {
    using Verdict = Uniqueness::Verdict;
    auto place = [&](const Run& run) {
        return std::to_string(run.row + 1) + ". riadok, " + std::to_string(run.col + 1) +
               ". stĺpec, " + (run.across ? "vodorovne" : "zvisle");
    };
    std::string text;
    switch (result.verdict) {
        case Verdict::Unique:
            text = "Riešenie je jednoznačné.\n";
            break;
        case Verdict::Ambiguous:
            text = "Riešenie nie je jednoznačné: líši sa v " + std::to_string(result.cells.size()) +
                   (result.cells.size() == 1 ? " políčku.\n" : " políčkach.\n");
            for (const Reading& r : result.readings) {
                text += place(puzzle.runs[r.run]) + ": " + Cp1250ToUtf8(r.first) + " alebo " +
                        Cp1250ToUtf8(r.second) + "\n";
            }
            break;
        case Verdict::NoSolution:
            text = "Krížovka nemá riešenie.\n";
            for (int r : result.unfit) {
                text += place(puzzle.runs[r]) + ": legende nezodpovedá žiadne slovo.\n";
            }
            break;
        case Verdict::BadInput:
            text = "Krížovka má prázdne políčko, nie je to hotová krížovka.\n";
            break;
        case Verdict::Cancelled:
            text = "Overovanie bolo zrušené.\n";
            break;
        case Verdict::TimedOut:
            text = "Overovanie nestihlo skončiť v určenom čase.\n";
            break;
    }
    return Utf8ToCp1250(text);
}

}  // namespace design
