// The readers of crossword and settings files on 10 MB of hostile bytes: a linear reader takes
// well under a second on each, a quadratic one minutes.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "model/cross.h"
#include "model/look_file.h"

namespace {

// One letter repeated with no line end, so a reader that works line by line meets all 10,485,760
// bytes as a single line.
const std::string kTenMegabytes(10 * 1024 * 1024, 'A');

void ReadCrossword(benchmark::State& state, const std::string& file) {
    for (auto _ : state) {
        // A read uses the stream up, so each pass needs a new one, and its copy of the text is
        // timed too.
        std::istringstream in(file);
        try {
            // A refusal by CrosswordIoError ends the pass like a finished read; another exception
            // type would escape the benchmark.
            benchmark::DoNotOptimize(krizovka::Create(in, nullptr));
        } catch (const CrosswordIoError&) {
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void ReadSettings(benchmark::State& state, const std::string& file) {
    for (auto _ : state) {
        std::istringstream in(file);
        AppearanceSettings settings;
        try {
            LoadSettingsFile(in, settings);
        } catch (const SettingsFileError&) {
        }
        // Placed after the catch so that settings count as used whether the load finished or
        // threw.
        benchmark::DoNotOptimize(settings);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

BENCHMARK_CAPTURE(ReadCrossword, single_line, kTenMegabytes)->Unit(benchmark::kMillisecond);
// The header promises two columns, but the first row holds 10,485,762 characters.
BENCHMARK_CAPTURE(ReadCrossword, long_row,
                  "2 2\r\n*A" + kTenMegabytes + "\r\nBC\r\n\r\n*_\r\nx_\r\n")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadSettings, single_line, kTenMegabytes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadSettings, long_face, "3\r\ntime\r\n" + kTenMegabytes + "\r\nno\r\n")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
