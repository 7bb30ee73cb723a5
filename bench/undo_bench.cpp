// Undo on a 100 x 100 crossword: whole-grid commands against their undo and redo, drawing
// included as on screen, and the heap each kind of step keeps.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/grid_step.h"
#include "bench/large_crossword.h"
#include "model/grid_history.h"
#include "model/look.h"
#include "render/qtcanvas.h"
#include "support/fixed_dimensions.h"

namespace {

// The open crossword on a picture of its size, as the window holds it.
struct Document {
    Document() : picture(4000, 3200, QImage::Format_RGB32), canvas(&picture) {
        std::istringstream file(LargeCrossword());
        crossword = krizovka::Create(file, &canvas);
        shadow.Take(*crossword);
    }

    // What the window does to apply a step: the change, then drawing what it touched.
    void Apply(const std::string& change, bool forward) {
        const AppliedChange applied = shadow.Apply(*crossword, change, forward);
        crossword->SetMode(applied.place.solving ? 0 : 1);
        if (applied.resized) {
            crossword->DrawCells();
            return;
        }
        for (const std::int32_t index : applied.dirty) {
            crossword->At(index / crossword->cols, index % crossword->cols).Draw(*crossword);
        }
    }

    // A command as the window runs it: the edit, then recording and packing its step.
    std::unique_ptr<GridStep> Run(void (*edit)(krizovka&)) {
        const GridPlace before = PlaceOf(*crossword);
        edit(*crossword);
        return std::make_unique<GridStep>(
            QStringLiteral("krok"), shadow.Record(*crossword, before),
            [this](const std::string& change, bool forward, std::optional<int>&) {
                Apply(change, forward);
            });
    }

    QImage picture;
    QtCanvas canvas;
    std::unique_ptr<krizovka> crossword;
    GridShadow shadow;
};

void Solve(krizovka& k) { k.Solve(); }
void AllLegend(krizovka& k) {
    k.SetMode(1);
    k.AllLegend();
}
void Shrink(krizovka& k) {
    static FixedDimensions small(1, 1);
    k.SetMode(1);
    k.Resize(&small);
}
void TypeLetter(krizovka& k) { k.KeyDown('Q'); }

// The command itself, each time on the grid as read.
void Command(benchmark::State& state, void (*edit)(krizovka&)) {
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<Document>();
        state.ResumeTiming();
        auto step = document->Run(edit);
        benchmark::DoNotOptimize(step);
        state.PauseTiming();
        step.reset();
        document.reset();
        state.ResumeTiming();
    }
}

// Its undo and redo, one after the other, on one document.
void UndoRedo(benchmark::State& state, void (*edit)(krizovka&)) {
    Document document;
    auto step = document.Run(edit);
    step->redo();  // the first redo is the command itself, already done
    for (auto _ : state) {
        step->undo();
        step->redo();
    }
    state.SetItemsProcessed(2 * state.iterations());  // items: one undo or one redo
}

// Heap kept by 200 steps of a kind, per step.
void StepMemory(benchmark::State& state, void (*edit)(krizovka&)) {
    for (auto _ : state) {
        Document document;
        std::vector<std::unique_ptr<GridStep>> steps;
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < 200; ++i) {
            steps.push_back(document.Run(edit));
            // Back to the grid as read, for the next step to change as much.
            steps.back()->undo();
        }
        const size_t after = mallinfo2().uordblks;
        state.counters["bytes_per_step"] = static_cast<double>(after - before) / 200.0;
        state.counters["steps_in_64MB"] =
            64.0 * 1024 * 1024 / (static_cast<double>(after - before) / 200.0);
    }
}

BENCHMARK_CAPTURE(Command, solve, Solve)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(UndoRedo, solve, Solve)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Command, all_legend, AllLegend)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(UndoRedo, all_legend, AllLegend)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Command, shrink_to_1x1, Shrink)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(UndoRedo, shrink_to_1x1, Shrink)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(StepMemory, typed_letter, TypeLetter)->Iterations(1);
BENCHMARK_CAPTURE(StepMemory, solve, Solve)->Iterations(1);
BENCHMARK_CAPTURE(StepMemory, all_legend, AllLegend)->Iterations(1);
BENCHMARK_CAPTURE(StepMemory, shrink_to_1x1, Shrink)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts for the drawing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
