// The filler's search of one layout: restarts with growing budgets, bands of rows.
#include "design/fill_search.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "model/cross.h"

namespace design::fill_search {

namespace {

// Failures a search may have before it restarts, times the Luby factor. A 20×20 layout
// needs several hundred before its first fill; fewer throw good layouts away.
constexpr long kFailuresPerRestart = 256;

// 1, 1, 2, 1, 1, 2, 4, ...: restart budgets that waste at most a log factor.
long Luby(long i) {
    long size = 1;
    long seq = 0;
    while (size < i + 1) {
        ++seq;
        size = 2 * size + 1;
    }
    while (size - 1 != i) {
        size = (size - 1) >> 1;
        --seq;
        i = i % size;
    }
    return long{1} << seq;
}

}  // namespace

bool SomeWordFits(const Dict* dict, const Run& run, const std::vector<std::uint64_t>& domains) {
    if (dict == nullptr || dict->Count() == 0) return false;
    std::vector<std::uint64_t> alive(dict->Words64(), ~std::uint64_t{0});
    for (std::size_t p = 0; p < run.cells.size(); ++p) {
        const std::uint64_t d = domains[run.cells[p]];
        if (d == 0) return false;
        if (std::popcount(d) != 1) continue;
        const std::uint64_t* set = dict->Set(static_cast<int>(p), std::countr_zero(d));
        for (int w = 0; w < dict->Words64(); ++w) alive[w] &= set[w];
    }
    for (int i = 0; i < dict->Count(); ++i) {
        if ((alive[i / 64] >> (i % 64)) & 1) return true;
    }
    return false;
}

bool TypedLettersFit(const Grid& layout, const FillWords& words) {
    std::vector<std::uint64_t> domains(layout.cells.size(), words.alphabet.All());
    bool typed = false;
    for (std::size_t i = 0; i < layout.cells.size(); ++i) {
        const int letter = words.alphabet.IndexOf(layout.cells[i]);
        if (letter >= 0) {
            domains[i] = std::uint64_t{1} << letter;
            typed = true;
        }
    }
    if (!typed) return true;
    for (const Run& run : RunsOf(layout)) {
        const int length = static_cast<int>(run.cells.size());
        if (length < 2 || run.secret) continue;
        const bool anyTyped = std::any_of(run.cells.begin(), run.cells.end(), [&](int cell) {
            return std::popcount(domains[cell]) == 1;
        });
        if (!anyTyped) continue;
        const Dict* dict = length <= kMaxFillLength ? words.byLength[length].get() : nullptr;
        if (!SomeWordFits(dict, run, domains)) return false;
    }
    return true;
}

namespace {

// Letter cells that only one word of two or more letters runs through: nothing but that
// word fixes their letter.
std::vector<char> FreeCells(const Grid& layout, const std::vector<Run>& runs) {
    std::vector<char> words(layout.cells.size(), 0);
    for (const Run& run : runs) {
        if (run.cells.size() < 2 || run.secret) continue;
        for (int cell : run.cells) ++words[cell];
    }
    for (char& count : words) count = count == 1 ? 1 : 0;
    return words;
}

// The letters each cell may take: the designer's letter, or any.
std::vector<std::uint64_t> StartDomains(const Grid& base, const std::vector<Run>& runs,
                                        const Alphabet& alphabet, bool oneLetterConsonants) {
    std::vector<std::uint64_t> domains(base.cells.size(), 0);
    for (std::size_t i = 0; i < base.cells.size(); ++i) {
        const char c = base.cells[i];
        if (IsLegendMarker(c)) continue;
        if (c == ' ') {
            domains[i] = alphabet.All();
        } else if (alphabet.IndexOf(c) >= 0) {
            domains[i] = std::uint64_t{1} << alphabet.IndexOf(c);
        }
    }
    if (!oneLetterConsonants) return domains;
    // A one-letter run shows its consonant in its legend, which fixes the letter; a vowel
    // there is fixed only if its other word happens to fix it.
    const std::uint64_t consonants = alphabet.All() & ~alphabet.Vowels();
    for (const Run& run : runs) {
        const int cell = run.cells.front();
        if (run.cells.size() == 1 && run.legend >= 0 && !run.secret && base.cells[cell] == ' ') {
            domains[cell] &= consonants;
        }
    }
    return domains;
}

// The runs to fill, and the words already whole. -1, or the run no word fits.
int MakeSlots(const Grid& base, const std::vector<Run>& runs, const SearchSetup& setup,
              const std::vector<std::uint64_t>& domains, std::vector<SlotSpec>& slots,
              std::unordered_set<std::string>& fixedWords) {
    const FillWords& words = setup.words;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        const int length = static_cast<int>(run.cells.size());
        if (length < 2) continue;
        const std::string text = TextOf(base, run);
        const Dict* dict = length <= kMaxFillLength ? words.byLength[length].get() : nullptr;
        if (text.find(' ') == std::string::npos) {
            const bool twice = !fixedWords.insert(text).second;
            // A word kept from before still binds the letters of the words crossing it. A word
            // of the secret phrase binds nothing: its legend shows no consonants, so only the
            // crossing words fix its letters, and as a slot it would be barred for the other
            // readings its own letters have.
            if (!setup.unique || dict == nullptr || run.secret) continue;
            const auto it = words.entry[length].find(text);
            if (it == words.entry[length].end()) continue;
            // A word whole twice (a repeat not mended yet) binds through neither copy: with
            // distinct words each would bar the other.
            if (twice) {
                std::erase_if(slots, [&](const SlotSpec& slot) {
                    return slot.dict == dict && slot.allowed == std::vector<int>{it->second};
                });
                continue;
            }
            slots.push_back({run.cells, dict, {it->second}});
            continue;
        }
        if (!SomeWordFits(dict, run, domains)) return static_cast<int>(r);
        slots.push_back(SlotSpec{run.cells, dict, {}});
    }
    return -1;
}

// A band: only the runs that end above its search end get words now, and of them only the
// cells above its keep end are written. The cells a found fill writes.
std::vector<char> LimitToBand(const Grid& base, const std::vector<SlotSpec>& slots, Band band,
                              Solver& solver) {
    const bool inBand = band.searchEnd >= 0 && band.searchEnd < base.rows;
    std::vector<char> written(base.cells.size(), inBand ? 0 : 1);
    if (!inBand) return written;
    std::vector<char> branch(slots.size(), 0);
    std::vector<char> inSlot(base.cells.size(), 0);
    const int keptCells = band.keepEnd * base.cols;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        for (int cell : slots[s].cells) inSlot[cell] = 1;
        if (slots[s].cells.back() / base.cols >= band.searchEnd) continue;
        branch[s] = 1;
        for (int cell : slots[s].cells) written[cell] |= cell < keptCells ? 1 : 0;
    }
    // A cell between legends both ways takes the letter of its own legend.
    for (int cell = 0; cell < keptCells; ++cell) written[cell] |= inSlot[cell] != 0 ? 0 : 1;
    solver.SetBranchSlots(std::move(branch));
    return written;
}

// Calls mark with every open run and each entry of words of the set it could take.
void ForEachEntry(const std::vector<SlotSpec>& slots, const FillWords& words,
                  const std::unordered_set<std::string>& set,
                  const std::function<void(int, int)>& mark) {
    for (std::size_t s = 0; s < slots.size(); ++s) {
        if (!slots[s].allowed.empty()) continue;
        const int length = static_cast<int>(slots[s].cells.size());
        for (const std::string& word : set) {
            if (static_cast<int>(word.size()) != length) continue;
            auto it = words.entry[length].find(word);
            if (it != words.entry[length].end()) mark(static_cast<int>(s), it->second);
        }
    }
}

// What a word another run holds costs in a search that may repeat words: more than any
// score, so that it comes after every other word that fits.
constexpr float kRepeatCost = 100;

// The solver of a layout's runs with the rules every fill keeps: no word twice (or, where
// repeats are let, twice only where no other fits), none banned, none kept, and for a unique
// fill no cell read two ways.
Solver SolverFor(const std::vector<std::uint64_t>& domains, const std::vector<SlotSpec>& slots,
                 std::vector<char> freeCells, const std::unordered_set<std::string>& fixedWords,
                 const SearchSetup& setup) {
    Solver solver(domains, slots);
    solver.SetDistinct(!setup.repeats);
    if (setup.unique) solver.SetSingleReadings(std::move(freeCells));
    const auto forbid = [&](int slot, int entry) { solver.Forbid(slot, entry); };
    ForEachEntry(slots, setup.words, setup.banned, forbid);
    if (!setup.repeats) {
        ForEachEntry(slots, setup.words, fixedWords, forbid);
        return solver;
    }
    solver.SetRepeatCost(kRepeatCost);
    ForEachEntry(slots, setup.words, fixedWords,
                 [&](int slot, int entry) { solver.Discourage(slot, entry); });
    return solver;
}

// The solver's letters into the grid's written empty cells; a cell left several takes one.
void WriteLetters(const Solver& solver, const Alphabet& alphabet, const std::vector<char>& written,
                  bool unique, Random& rng, Grid& grid) {
    const auto& dom = solver.Domains();
    const std::uint64_t consonants = alphabet.All() & ~alphabet.Vowels();
    for (std::size_t c = 0; c < dom.size(); ++c) {
        if (grid.cells[c] != ' ' || !written[c]) continue;
        std::uint64_t d = dom[c];
        // A cell that no word crosses: a consonant binds it through its own legend.
        if (std::popcount(d) > 1 && unique && (d & consonants) != 0) d &= consonants;
        int letter = std::countr_zero(d);
        for (int tries = 0; std::popcount(d) > 1 && tries < 256; ++tries) {
            const int pick = static_cast<int>(rng.Below(static_cast<std::size_t>(alphabet.Size())));
            if ((d >> pick) & 1) {
                letter = pick;
                break;
            }
        }
        grid.cells[c] = alphabet.Upper(letter);
    }
}

// Words whose legend few others share leave a solver less to guess.
float RarityWeight(const SearchSetup& setup) {
    if (setup.sharedLegendsFirst) return -2.0f;
    return setup.unique ? 2.0f : 0.5f;
}

// What one search of a layout ends the attempt with; none when the search restarts.
std::optional<Attempt::Result> ResultOfSearch(Solver::Outcome outcome, bool cancelled) {
    if (cancelled || outcome == Solver::Outcome::Cancelled) return Attempt::Result::Cancelled;
    if (outcome == Solver::Outcome::Stopped) return Attempt::Result::Found;
    if (outcome == Solver::Outcome::Exhausted) return Attempt::Result::Impossible;
    return std::nullopt;
}

}  // namespace

Attempt FillLayout(const Grid& base, const SearchSetup& setup, std::vector<Run>& runsOut,
                   Band band) {
    Attempt attempt;
    runsOut = RunsOf(base);
    const std::vector<Run>& runs = runsOut;
    const Alphabet& alphabet = setup.words.alphabet;
    const std::vector<std::uint64_t> domains =
        StartDomains(base, runs, alphabet, setup.oneLetterConsonants);
    std::vector<SlotSpec> slots;
    std::unordered_set<std::string> fixedWords;
    attempt.badRun = MakeSlots(base, runs, setup, domains, slots, fixedWords);
    if (attempt.badRun >= 0) {
        attempt.result = Attempt::Result::NoWordFits;
        return attempt;
    }
    Solver solver = SolverFor(domains, slots, FreeCells(base, runs), fixedWords, setup);
    solver.SetRandom(&setup.rng, 1.5f);
    solver.SetRarityWeight(RarityWeight(setup));
    solver.SetCancel(setup.cancel);
    solver.SetDeadline(setup.deadline);
    const std::vector<char> written = LimitToBand(base, slots, band, solver);
    const auto cancelled = [&] { return setup.cancel != nullptr && setup.cancel->load(); };
    for (long i = 0; setup.restartLimit < 0 || i < setup.restartLimit; ++i) {
        const Solver::Outcome outcome =
            solver.Search(kFailuresPerRestart * Luby(i), [] { return false; });
        if (setup.onSearch) setup.onSearch();
        if (const auto result = ResultOfSearch(outcome, cancelled())) {
            attempt.result = *result;
            if (*result == Attempt::Result::Found) {
                attempt.grid = base;
                WriteLetters(solver, alphabet, written, setup.unique, setup.rng, attempt.grid);
            }
            return attempt;
        }
        if (Clock::now() >= setup.deadline) break;
    }
    attempt.result = Attempt::Result::TimedOut;
    return attempt;
}

std::vector<std::vector<int>> DeadRuns(const Grid& base, const SearchSetup& setup, int limit) {
    const std::vector<Run> runs = RunsOf(base);
    const std::vector<std::uint64_t> domains =
        StartDomains(base, runs, setup.words.alphabet, setup.oneLetterConsonants);
    std::vector<SlotSpec> slots;
    std::unordered_set<std::string> fixedWords;
    std::vector<std::vector<int>> dead;
    const int badRun = MakeSlots(base, runs, setup, domains, slots, fixedWords);
    if (badRun >= 0) {
        dead.push_back(runs[badRun].cells);
        return dead;
    }
    const std::vector<char> freeCells = FreeCells(base, runs);
    while (static_cast<int>(dead.size()) < limit && Clock::now() < setup.deadline) {
        Solver solver = SolverFor(domains, slots, freeCells, fixedWords, setup);
        if (solver.Narrow()) break;
        dead.push_back(slots[solver.RootFailure()].cells);
        slots.erase(slots.begin() + solver.RootFailure());
    }
    return dead;
}

// A grid this large is filled a band of rows at a time: one search over all of it rarely
// gets every part right at once, and a failure late in it loses everything before. Each band
// is searched with the rows below it, so that what it keeps leaves them a fill.
constexpr int kBandRows = 4;
constexpr int kBandLookahead = 4;
constexpr int kBandRetreats = 6;

Attempt FillInBands(const Grid& layout, const SearchSetup& fill, std::vector<Run>& runsOut) {
    // A grid this large holds more short words than a list has distinct ones to spare for its
    // last rows, which rarely find a fill then: a band may repeat a word where no other fits.
    SearchSetup setup = fill;
    setup.repeats = true;
    std::vector<Grid> before;
    Grid base = layout;
    int retreats = 0;
    for (int keep = kBandRows;;) {
        Band band{keep + kBandLookahead, keep};
        // Too few rows after the band for one of their own: it searches them too. A last band
        // of its own would start below rows kept with only a look at the edge, and rarely
        // finds those rows a fill.
        if (band.searchEnd > layout.rows - kBandRows) band.searchEnd = layout.rows;
        Attempt attempt = FillLayout(base, setup, runsOut, band);
        const bool found = attempt.result == Attempt::Result::Found;
        if (found && band.searchEnd >= layout.rows) {
            return MendRepeats(layout, fill, std::move(attempt), runsOut);
        }
        if (found) {
            before.push_back(std::move(base));
            base = std::move(attempt.grid);
            keep += kBandRows;
            continue;
        }
        const bool searchedOut =
            attempt.result == Attempt::Result::Impossible ||
            (attempt.result == Attempt::Result::TimedOut && Clock::now() < setup.deadline);
        // The band above gets other words, a few times; then the layout goes.
        if (!searchedOut || before.empty() || ++retreats > kBandRetreats) return attempt;
        base = std::move(before.back());
        before.pop_back();
        keep -= kBandRows;
    }
}

}  // namespace design::fill_search
