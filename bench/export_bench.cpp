// Exporting a 100 x 100 crossword to PDF, the largest grid the program makes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <sstream>

#include "model/cross.h"
#include "platform/qtcanvas.h"
#include "settings/config.h"
#include "shell/export_render.h"

namespace {

// Composes a crossword as file text in memory, has krizovka::Create read it, and times ExportBytes
// turning it into PDF. Crossword, texture and print choice are made before the timed loop, so only
// the export is measured.
std::unique_ptr<krizovka> LargeCrossword(int size) {
    std::string solution = std::to_string(size) + ' ' + std::to_string(size) + "\r\n";
    std::string entries;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            // Row 0 and column 0 are all legend, and so is every seventh cell in reading order: at
            // size 100, row 1 column 5 gives 105 % 7 = 0.
            const bool legend = r == 0 || c == 0 || (r * size + c) % 7 == 0;
            solution += legend ? '*' : static_cast<char>('A' + (r * 3 + c) % 26);
            entries += legend ? '*' : '_';
        }
        solution += "\r\n";
        entries += "\r\n";
    }
    // The solution already ends its last row, so this extra line end leaves a blank line before
    // the entries.
    std::istringstream file(solution + "\r\n" + entries);
    return krizovka::Create(file, nullptr);
}

void BM_ExportPdf100(benchmark::State& state) {
    QImage tile(CELL_WIDTH, CELL_HEIGHT, QImage::Format_RGB32);
    tile.fill(QColor(230, 220, 200));
    const QtImage texture(tile);
    Appearance().texture = &texture;
    const auto crossword = LargeCrossword(100);
    PrintChoice choice;
    choice.title = QStringLiteral("Veľká");
    // Arg 0 exports in colour, arg 1 in black and white.
    choice.blackAndWhite = state.range(0) != 0;
    for (auto _ : state) {
        const QByteArray pdf = ExportBytes(ExportFormat::Pdf, *crossword, choice);
        benchmark::DoNotOptimize(pdf.size());
    }
    // The shared appearance holds a bare pointer to the local texture, so it must be cleared
    // before returning.
    Appearance().texture = nullptr;
}
BENCHMARK(BM_ExportPdf100)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when QApplication is constructed, so this comes first; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
