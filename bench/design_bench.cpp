// The design engine over the real Slovak list: index lookups, fills and uniqueness checks.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "design/fill.h"
#include "design/grade.h"
#include "design/unique.h"
#include "design/why.h"
#include "design/wordindex.h"

namespace {

const std::string kSlovakList = TICHOPISY_WORDLIST_DIR "/slovak";

const design::WordIndex& Index() {
    static const design::WordIndex index = design::WordIndex::FromFile(kSlovakList);
    return index;
}

// Patterns of 5 to 8 letters with two letters known, taken from real words.
std::vector<std::string> Patterns(int count) {
    std::mt19937 rng(11);
    std::vector<std::string> patterns;
    while (static_cast<int>(patterns.size()) < count) {
        const std::size_t length = 5 + rng() % 4;
        const auto& words = Index().OfLength(length);
        std::string word(Index().Word(words[rng() % words.size()]));
        const std::size_t a = rng() % length;
        const std::size_t b = (a + 1 + rng() % (length - 1)) % length;
        std::string pattern(length, '*');
        pattern[a] = word[a];
        pattern[b] = word[b];
        patterns.push_back(pattern);
    }
    return patterns;
}

void BM_IndexBuild(benchmark::State& state) {
    for (auto _ : state) {
        design::WordIndex index = design::WordIndex::FromFile(kSlovakList);
        state.counters["MB"] = static_cast<double>(index.MemoryBytes()) / (1 << 20);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

// The dictionary window's search: ten words at most.
void BM_PatternLookup(benchmark::State& state) {
    const std::vector<std::string> patterns = Patterns(1000);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Index().Match(patterns[i++ % patterns.size()], 10));
    }
}
BENCHMARK(BM_PatternLookup)->Unit(benchmark::kMicrosecond);

// Every match, not only ten: what the filler's bit sets answer.
void BM_PatternLookupAll(benchmark::State& state) {
    const std::vector<std::string> patterns = Patterns(1000);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Index().Match(patterns[i++ % patterns.size()], 1u << 30));
    }
}
BENCHMARK(BM_PatternLookupAll)->Unit(benchmark::kMicrosecond);

// The dictionary window's search by score: every match ranked, the ten best kept. Arg 0:
// the patterns above; arg 1: ten "*", the length with the most words.
void BM_BestTen(benchmark::State& state) {
    const std::vector<std::string> patterns =
        state.range(0) == 0 ? Patterns(1000) : std::vector<std::string>{std::string(10, '*')};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Index().BestFirst(Index().Match(patterns[i++ % patterns.size()], 1u << 30), 10));
    }
}
BENCHMARK(BM_BestTen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the same search costs as grep over the file, for the ratio.
void BM_GrepCount(benchmark::State& state) {
    const std::vector<std::string> patterns = Patterns(20);
    std::size_t i = 0;
    for (auto _ : state) {
        std::string regex = patterns[i++ % patterns.size()];
        for (char& c : regex) {
            if (c == '*') c = '.';
        }
        const std::string command = "LC_ALL=C grep -c -x '" + regex + "' " + kSlovakList;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[64];
        while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        }
        if (pipe != nullptr) pclose(pipe);
    }
}
BENCHMARK(BM_GrepCount)->Unit(benchmark::kMillisecond);

design::Grid Empty(int rows, int cols) {
    design::Grid grid(rows, cols);
    for (int r = 0; r < rows; ++r) grid.At(r, 0) = '*';
    for (int c = 0; c < cols; ++c) grid.At(0, c) = '*';
    return grid;
}

// A free fill per iteration, the seed changing: state.range(0) is the size, range(1) unique.
void BM_FreeFill(benchmark::State& state) {
    const auto words = design::MakeFillWords(Index(), {});
    const design::Grid start =
        Empty(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
    std::uint64_t seed = 1;
    int found = 0;
    for (auto _ : state) {
        design::FillOptions options;
        options.freeLayout = true;
        options.unique = state.range(1) != 0;
        options.seed = seed++;
        found += design::Fill(start, *words, Index(), options).outcome ==
                 design::FillResult::Outcome::Filled;
    }
    state.counters["found"] = found;
}
BENCHMARK(BM_FreeFill)
    ->Args({15, 0})
    ->Args({20, 0})
    ->Args({15, 1})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// A free fill of a size-square grid, the same every run; false when none was found.
bool FilledFree(int size, design::Grid& grid) {
    const auto words = design::MakeFillWords(Index(), {});
    design::FillOptions options;
    options.freeLayout = true;
    options.seed = 5;
    const design::FillResult filled = design::Fill(Empty(size, size), *words, Index(), options);
    grid = filled.grid;
    return filled.outcome == design::FillResult::Outcome::Filled;
}

// The check of a filled free grid of state.range(0) squared.
void BM_Check(benchmark::State& state) {
    design::Grid grid;
    if (!FilledFree(static_cast<int>(state.range(0)), grid)) {
        state.SkipWithError("no fill to check");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(design::CheckSolved(grid, Index()));
}
BENCHMARK(BM_Check)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(3);

// The person's solve of a filled free grid of state.range(0) squared, with every word common
// (one pass) and with half the words rare (the whole list is tried too).
void BM_Grade(benchmark::State& state) {
    design::Grid grid;
    design::Puzzle puzzle;
    if (!FilledFree(static_cast<int>(state.range(0)), grid) || !design::PuzzleOf(grid, puzzle)) {
        state.SkipWithError("no fill to grade");
        return;
    }
    std::vector<std::uint8_t> scores(Index().Size(), 50);
    if (state.range(1) != 0) {
        for (std::size_t id = 0; id < scores.size(); id += 2) scores[id] = 10;
    }
    design::Grading grading;
    for (auto _ : state) {
        grading = design::GradePuzzle(puzzle, Index(), design::Vocabulary{&scores, 50});
    }
    state.counters["solved%"] = design::Percent(grading.solved, grading.letterCells);
    state.counters["rounds"] = grading.rounds;
}
BENCHMARK(BM_Grade)->Args({15, 0})->Args({30, 0})->Args({30, 1})->Unit(benchmark::kMillisecond);

// A filled free grid of state.range(0) squared and its puzzle, for "Prečo?" to ask about;
// false, the benchmark skipped, when none was made.
bool PuzzleToAsk(benchmark::State& state, design::Grid& grid, design::Puzzle& puzzle) {
    if (FilledFree(static_cast<int>(state.range(0)), grid) && design::PuzzleOf(grid, puzzle)) {
        return true;
    }
    state.SkipWithError("no fill to ask");
    return false;
}

// "Prečo?" on a filled free grid of state.range(0) squared, the common words as the reader's:
// range(1) 0 asks on the empty grid, 1 halfway through the steps, 2 once the steps end; the
// reader's candidates are made once, as the window keeps them while the grid stays.
void BM_WhyNext(benchmark::State& state) {
    design::Grid grid;
    design::Puzzle puzzle;
    if (!PuzzleToAsk(state, grid, puzzle)) return;
    const design::Vocabulary common{&Index().Scores(), design::kCommonWordScore};
    const design::WhyFinder finder(puzzle, Index(), common);
    const std::vector<design::WhyStep> order = finder.Order();
    std::string typed(grid.cells.size(), ' ');
    const std::size_t upTo = state.range(1) == 0   ? 0
                             : state.range(1) == 1 ? order.size() / 2
                                                   : order.size();
    for (std::size_t s = 0; s < upTo; ++s) {
        for (std::size_t i = 0; i < order[s].cells.size(); ++i) {
            typed[order[s].cells[i]] = order[s].letters[i];
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(finder.Next(typed, 0));
    state.counters["steps"] = static_cast<double>(order.size());
}
BENCHMARK(BM_WhyNext)
    ->Args({30, 0})
    ->Args({30, 1})
    ->Args({30, 2})
    ->Args({20, 1})
    ->Unit(benchmark::kMillisecond);

// The reader's candidates of a grid of state.range(0) squared, made when "Prečo?" is first
// asked, and the whole order of steps a page is given.
void BM_WhySetup(benchmark::State& state) {
    design::Grid grid;
    design::Puzzle puzzle;
    if (!PuzzleToAsk(state, grid, puzzle)) return;
    const design::Vocabulary common{&Index().Scores(), design::kCommonWordScore};
    for (auto _ : state) {
        const design::WhyFinder finder(puzzle, Index(), common);
        if (state.range(1) != 0) benchmark::DoNotOptimize(finder.Order());
    }
}
BENCHMARK(BM_WhySetup)->Args({30, 0})->Args({20, 1})->Args({30, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
