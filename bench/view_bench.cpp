// Drawing and view speed on a 100 x 100 crossword, against one plain QPainter doing the same.
//
// Run by hand (build*/bench/view_bench); bench/measure_view.sh runs it with the window figures.
#include <benchmark/benchmark.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <memory>
#include <sstream>
#include <string>

#include "io/qtext.h"
#include "model/cross.h"
#include "model/look.h"
#include "render/qtcanvas.h"

namespace {

constexpr int SIZE = 100;
constexpr int VIEW_WIDTH = 1920;
constexpr int VIEW_HEIGHT = 1080;

// A crossword file of SIZE x SIZE: about legendPercent % legend cells at fixed pseudo-random
// places, the rest letters, every entry filled in so that every cell shows text.
std::string GridFile(int legendPercent) {
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7FFF;
    };
    std::string solution;
    for (int r = 0; r < SIZE; ++r) {
        for (int c = 0; c < SIZE; ++c) {
            const bool legend = r == 0 || c == 0 || static_cast<int>(next() % 100) < legendPercent;
            solution.push_back(legend ? '*' : static_cast<char>('A' + next() % 26));
        }
    }
    std::string file = std::to_string(SIZE) + " " + std::to_string(SIZE) + "\r\n";
    for (int r = 0; r < SIZE; ++r) file += solution.substr(r * SIZE, SIZE) + "\r\n";
    file += "\r\n";
    for (int r = 0; r < SIZE; ++r) file += solution.substr(r * SIZE, SIZE) + "\r\n";
    return file;
}

// A grid whose second row is one word of SIZE - 1 letters, empty.
std::string LongWordFile() {
    std::string file = std::to_string(SIZE) + " " + std::to_string(SIZE) + "\r\n";
    std::string entries;
    for (int r = 0; r < SIZE; ++r) {
        std::string line(SIZE, r == 1 ? 'A' : '*');
        line[0] = '*';
        file += line + "\r\n";
        for (char& c : line) {
            if (c != '*') c = '_';
        }
        entries += line + "\r\n";
    }
    return file + "\r\n" + entries;
}

// What a window would repaint: everything the model reported since the last paint.
class RegionView : public PictureView {
public:
    void Changed(int x1, int y1, int x2, int y2) override {
        region += QRect(x1, y1, x2 - x1, y2 - y1);
    }
    QRegion region;
};

class Fixture {
public:
    Fixture() {
        const QImage tile(QStringLiteral(TICHOPISY_IMAGES "/tile1.bmp"));
        texture =
            std::make_shared<QtImage>(tile.isNull() ? QImage(40, 32, QImage::Format_RGB32) : tile);
        look.texture = texture.get();
    }

    // The crossword read and drawn as the window opens it, telling the view when there is one.
    std::unique_ptr<krizovka> Open(const std::string& file, PictureView* view = nullptr) const {
        std::istringstream in(file);
        auto k = krizovka::Read(in);
        k->look = &look;
        k->targetView = view;
        k->DrawGrid();
        return k;
    }

    std::shared_ptr<QtImage> texture;
    AppearanceSettings look;
};

// Paints what the view collected, as the widget's paint event does, on a viewport image.
void Repaint(const krizovka& k, RegionView& view, QImage& viewport) {
    QPainter painter(&viewport);
    painter.setClipRegion(view.region);
    QtCanvas canvas(&painter);
    for (const QRect& piece : view.region) {
        k.PaintArea(canvas, piece.left(), piece.top(), piece.right() + 1, piece.bottom() + 1);
    }
    view.region = QRegion();
}

const std::string& Grid() {
    static const std::string file = GridFile(23);
    return file;
}

// The lower bound: one painter fills the image and draws every cell's rectangle, texture and
// text, with every font and string made beforehand.
void BM_PlainPainterBound(benchmark::State& state) {
    Fixture fixture;
    auto k = fixture.Open(Grid());
    QImage image(SIZE * CELL_WIDTH, SIZE * CELL_HEIGHT, QImage::Format_RGB32);
    QFont letterFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    letterFont.setFamily(FromCp1250(fixture.look.letterFont.face));
    letterFont.setPointSize(13);
    QFont legendFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    legendFont.setPointSize(8);
    const int letterAscent = QFontMetrics(letterFont, &image).ascent();
    const int legendAscent = QFontMetrics(legendFont, &image).ascent();
    std::vector<QString> texts;
    for (int r = 0; r < SIZE; ++r) {
        for (int c = 0; c < SIZE; ++c) {
            const policko& cell = k->At(r, c);
            texts.push_back(FromCp1250(cell.IsLegend() ? cell.clueDown + cell.clueAcross
                                                       : std::string(1, cell.letter)));
        }
    }
    const QImage tile = fixture.texture->image().convertToFormat(QImage::Format_RGB32);
    const QColor grey(128, 128, 128);
    const QColor background = ToQColor(fixture.look.backgroundColor);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::lightGray);
        for (int r = 0; r < SIZE; ++r) {
            for (int c = 0; c < SIZE; ++c) {
                const int x = c * CELL_WIDTH;
                const int y = r * CELL_HEIGHT;
                const QString& text = texts[static_cast<size_t>(r * SIZE + c)];
                if (k->At(r, c).IsLegend()) {
                    p.drawImage(x, y, tile);
                    p.setFont(legendFont);
                    p.setPen(Qt::black);
                    p.drawText(x + 2, y + 10 + legendAscent, text);
                    continue;
                }
                p.fillRect(x, y, CELL_WIDTH, CELL_HEIGHT, background);
                p.fillRect(x, y, CELL_WIDTH, 1, grey);
                p.fillRect(x, y + CELL_HEIGHT - 1, CELL_WIDTH, 1, grey);
                p.fillRect(x, y, 1, CELL_HEIGHT, grey);
                p.fillRect(x + CELL_WIDTH - 1, y, 1, CELL_HEIGHT, grey);
                p.setFont(letterFont);
                p.setPen(Qt::black);
                p.drawText(x + 12, y + 5 + letterAscent, text);
            }
        }
    }
}
BENCHMARK(BM_PlainPainterBound)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Every cell of the grid through the model's own drawing.
void BM_FullRedraw(benchmark::State& state) {
    Fixture fixture;
    auto k = fixture.Open(Grid());
    QImage image(k->PixelWidth(), k->PixelHeight(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        QtCanvas canvas(&painter);
        k->PaintArea(canvas, 0, 0, image.width(), image.height());
    }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// What a full-screen window paints when all of it is exposed.
void BM_ViewportPaint(benchmark::State& state) {
    Fixture fixture;
    auto k = fixture.Open(Grid());
    QImage viewport(VIEW_WIDTH, VIEW_HEIGHT, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&viewport);
        QtCanvas canvas(&painter);
        k->PaintArea(canvas, 0, 0, VIEW_WIDTH, VIEW_HEIGHT);
    }
}
BENCHMARK(BM_ViewportPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// Reading the file, deriving the clues and the first paint of a full-screen view.
void BM_OpenToFirstPaint(benchmark::State& state) {
    Fixture fixture;
    QImage viewport(VIEW_WIDTH, VIEW_HEIGHT, QImage::Format_RGB32);
    RegionView view;
    for (auto _ : state) {
        auto k = fixture.Open(Grid(), &view);
        QPainter painter(&viewport);
        QtCanvas canvas(&painter);
        k->PaintArea(canvas, 0, 0, VIEW_WIDTH, VIEW_HEIGHT);
        view.region = QRegion();
    }
}
BENCHMARK(BM_OpenToFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// One arrow key with word marking on, and the repaint it causes.
void BM_ArrowKey(benchmark::State& state) {
    Fixture fixture;
    auto k = fixture.Open(LongWordFile());
    QImage viewport(VIEW_WIDTH, VIEW_HEIGHT, QImage::Format_RGB32);
    RegionView view;
    k->targetView = &view;
    k->MoveCursor(&k->At(1, 10));
    Repaint(*k, view, viewport);
    bool right = true;
    for (auto _ : state) {
        k->KeyDown(right ? 39 : 37);
        right = !right;
        Repaint(*k, view, viewport);
    }
}
BENCHMARK(BM_ArrowKey)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();

// Typing a whole word of n letters, each key with its repaint; items are letters.
void BM_TypeWord(benchmark::State& state) {
    Fixture fixture;
    auto k = fixture.Open(LongWordFile());
    QImage viewport(SIZE * CELL_WIDTH, 3 * CELL_HEIGHT, QImage::Format_RGB32);
    RegionView view;
    k->targetView = &view;
    const int length = static_cast<int>(state.range(0));
    for (auto _ : state) {
        k->MoveCursor(&k->At(1, SIZE - length));
        Repaint(*k, view, viewport);
        for (int i = 0; i < length; ++i) {
            k->PutLetter('K');
            Repaint(*k, view, viewport);
        }
    }
    state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(BM_TypeWord)->Arg(9)->Arg(33)->Arg(99)->Unit(benchmark::kMicrosecond);

// Ctrl+L on one cell in design mode, there and back, each with its repaint; items are toggles.
void BM_ToggleLegend(benchmark::State& state) {
    Fixture fixture;
    auto k = fixture.Open(Grid());
    QImage viewport(VIEW_WIDTH, VIEW_HEIGHT, QImage::Format_RGB32);
    RegionView view;
    k->targetView = &view;
    k->Solve();
    k->SetMode(1);
    k->BeginDesign();
    policko* cell = nullptr;
    for (int c = 1; c < SIZE && cell == nullptr; ++c) {
        if (k->At(5, c).IsLetter()) cell = &k->At(5, c);
    }
    k->MoveCursor(cell);
    k->ToggleLegend();
    k->ToggleLegend();
    Repaint(*k, view, viewport);
    for (auto _ : state) {
        k->ToggleLegend();
        Repaint(*k, view, viewport);
        k->ToggleLegend();
        Repaint(*k, view, viewport);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ToggleLegend)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
