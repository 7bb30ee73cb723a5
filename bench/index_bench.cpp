// The word index of the Slovak list: made from the list, against read from its index file;
// the first search of a session; the filler's words for a 15 x 15 grid and for every length.
#include <benchmark/benchmark.h>

#include <string>

#include "design/fill.h"
#include "design/grid.h"
#include "design/indexcache.h"
#include "design/wordindex.h"

namespace {

const std::string kSlovakList = TICHOPISY_WORDLIST_DIR "/slovak";

void BM_IndexFromList(benchmark::State& state) {
    for (auto _ : state) {
        const design::WordIndex index = design::WordIndex::FromFile(kSlovakList);
        benchmark::DoNotOptimize(index.Size());
    }
}
BENCHMARK(BM_IndexFromList)->Unit(benchmark::kMillisecond);

// What a session's first use costs: the list's files hashed, the index file read and checked.
void BM_IndexMapped(benchmark::State& state) {
    for (auto _ : state) {
        const design::LoadedIndex loaded = design::LoadIndex(kSlovakList, {});
        if (loaded.origin != design::IndexOrigin::Beside) state.SkipWithError("no index file");
        benchmark::DoNotOptimize(loaded.index->Size());
    }
}
BENCHMARK(BM_IndexMapped)->Unit(benchmark::kMillisecond);

// The dictionary window's first search: the index, then ten best of a pattern's words.
void BM_FirstSearch(benchmark::State& state) {
    for (auto _ : state) {
        const design::LoadedIndex loaded = design::LoadIndex(kSlovakList, {});
        const auto found = loaded.index->BestFirst(loaded.index->Match("m*st*", 1000000), 10);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_FirstSearch)->Unit(benchmark::kMillisecond);

// The filler's words up to a longest run (0: every length), as a fill of a grid makes them.
void BM_FillWords(benchmark::State& state) {
    const auto index = design::LoadIndex(kSlovakList, {}).index;
    design::FillPreferences preferences = design::LoadFillPreferences(kSlovakList);
    preferences.minScore = design::kDefaultFillMinScore;
    for (auto _ : state) {
        const auto words =
            design::MakeFillWords(*index, preferences, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(words.get());
    }
}
BENCHMARK(BM_FillWords)->Arg(14)->Arg(0)->Unit(benchmark::kMillisecond);

// The window's first fill of an empty 15 x 15 grid in a session: the index mapped, the words up
// to the longest run, the fill. The command line's whole `--fill OUT --size 15x15 --seed 1`
// does the same after the program starts (bench/command_paired.sh).
void BM_WindowFirstFill(benchmark::State& state) {
    design::Grid start(15, 15);
    for (int i = 0; i < 15; ++i) start.At(i, 0) = start.At(0, i) = '*';
    design::FillOptions options;
    options.freeLayout = true;
    options.grade = design::Grade::Medium;
    options.seed = 1;
    for (auto _ : state) {
        const auto index = design::LoadIndex(kSlovakList, {}).index;
        design::FillPreferences preferences = design::LoadFillPreferences(kSlovakList);
        preferences.minScore = design::kDefaultFillMinScore;
        const auto words = design::MakeFillWords(*index, preferences, design::LongestRun(start));
        const design::FillResult result = design::Fill(start, *words, *index, options);
        if (result.outcome != design::FillResult::Outcome::Filled) state.SkipWithError("no fill");
    }
}
BENCHMARK(BM_WindowFirstFill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
