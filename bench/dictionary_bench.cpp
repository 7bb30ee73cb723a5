// Search speed over the real Slovak word list: a scan of the whole list and an early stop.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dictionary/wordsearch.h"

namespace {

const std::string kSlovakList = TICHOPISY_WORDLIST_DIR "/slovak";

// Opens the list afresh every time, as the window does for every search.
void RunSearch(benchmark::State& state, const char* pattern, SearchOutcome expected) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(kSlovakList, error);
    if (error) {
        state.SkipWithError(("no word list at " + kSlovakList).c_str());
        return;
    }
    for (auto _ : state) {
        std::ifstream in(kSlovakList, std::ios::binary);
        SearchResult result = SearchWordList(in, pattern);
        if (result.outcome != expected) {
            state.SkipWithError("the search ended otherwise than the benchmark assumes");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    if (expected == SearchOutcome::NoMatch) {
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                                static_cast<int64_t>(bytes));
    }
}

// Five-letter words abound, so every length test passes and the letters are compared.
void BM_WholeListWithoutMatch(benchmark::State& state) {
    RunSearch(state, "qq**q", SearchOutcome::NoMatch);
}
BENCHMARK(BM_WholeListWithoutMatch)->Unit(benchmark::kMillisecond);

void BM_StopsAtTenWords(benchmark::State& state) {
    RunSearch(state, "*****", SearchOutcome::AtLimit);
}
BENCHMARK(BM_StopsAtTenWords)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
