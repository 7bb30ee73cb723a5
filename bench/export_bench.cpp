// Exporting a 100 x 100 crossword to PDF, the largest grid the program makes.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <sstream>

#include "model/cross.h"
#include "model/look.h"
#include "render/export_render.h"
#include "render/qtcanvas.h"

namespace {

// Writes a crossword file in memory and has the model read it: the size line, the solution rows, a
// blank line, then the entry rows. Going through the reader means the cells' clues come from the
// model and not from this code.
std::unique_ptr<krizovka> LargeCrossword(int size) {
    std::string solution = std::to_string(size) + ' ' + std::to_string(size) + "\r\n";
    std::string entries;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            // The first row and column are legends, and so is each cell whose row-by-row index
            // divides by 7. At size 100, row 1 has them at columns 5, 12 and so on (105, 112), and
            // row 2 at 3, 10 and so on (203, 210), so they run diagonally. BM_MinimalPdf100
            // repeats this test and must change with it.
            const bool legend = r == 0 || c == 0 || (r * size + c) % 7 == 0;
            // Letters follow from the position alone, so each run exports the same grid: row 9,
            // column 1 gives 28 % 26 = 2, a 'C'.
            solution += legend ? '*' : static_cast<char>('A' + (r * 3 + c) % 26);
            entries += legend ? '*' : '_';
        }
        solution += "\r\n";
        entries += "\r\n";
    }
    std::istringstream file(solution + "\r\n" + entries);
    return krizovka::Create(file, nullptr);
}

// The argument chooses colour (0) or black and white (1). The grid is built before the loop, so
// only the export is timed. The look and the crossword keep plain pointers to the texture and the
// look; declaring them in this order destroys the crossword first, so neither pointer dangles
// while in use.
void BM_ExportPdf100(benchmark::State& state) {
    QImage tile(CELL_WIDTH, CELL_HEIGHT, QImage::Format_RGB32);
    tile.fill(QColor(230, 220, 200));
    const QtImage texture(tile);
    AppearanceSettings look;
    look.texture = &texture;
    const auto crossword = LargeCrossword(100);
    crossword->look = &look;
    PrintChoice choice;
    choice.title = QStringLiteral("Veľká");
    choice.blackAndWhite = state.range(0) != 0;
    for (auto _ : state) {
        const QByteArray pdf = ExportBytes(ExportFormat::Pdf, *crossword, choice);
        benchmark::DoNotOptimize(pdf.size());
    }
}
BENCHMARK(BM_ExportPdf100)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The reference: the plainest QPdfWriter program that draws what the export draws for the same
// grid on the same pages: the title, the row and column numbers, a texture tile and the
// consonants in each legend cell and a framed white square in each letter cell, each with the
// cheapest calls.
void BM_MinimalPdf100(benchmark::State& state) {
    constexpr int kSize = 100;
    QImage tile(CELL_WIDTH, CELL_HEIGHT, QImage::Format_RGB32);
    tile.fill(QColor(230, 220, 200));
    const auto crossword = LargeCrossword(kSize);
    // The legends' texts as the export shows them, one line or two.
    std::vector<std::vector<QString>> legends(kSize * kSize);
    // The texts are converted before the timed loop, so the reference pays only for drawing them.
    // A letter cell keeps an empty list.
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const policko& cell = crossword->At(r, c);
            if (!cell.IsLegend()) continue;
            auto& lines = legends[static_cast<std::size_t>(r * kSize + c)];
            if (cell.kind == ckLegendBoth) {
                lines = {QString::fromLatin1(cell.clueAcross.c_str()),
                         QString::fromLatin1(cell.clueDown.c_str())};
            } else {
                lines = {QString::fromLatin1((cell.clueDown + cell.clueAcross).c_str())};
            }
        }
    }
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Set before width() and height() are read below, as both are given in units of this
        // resolution.
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        QPainter painter(&writer);
        const qreal dpi = 1200;
        // Turns cell units into page units: 0.75 * 1200 / 96 = 9.375. The two sizes below are in
        // points, at 1200 / 72 units each, so 14 points make about 233 units.
        const qreal scale = 6.0 / 8.0 * dpi / 96.0;
        const qreal numbers = 14.0 * dpi / 72.0;
        const qreal top = 26.0 * dpi / 72.0;
        // The casts round down, so a page holds whole cells only. A cell 40 by 32 would cover 375
        // by 300 units, giving 21 columns and 39 rows, and 100 x 100 cells would take 5 pages
        // across and 3 down. Both counts must be at least 1, since the page loops advance by them.
        const int cols = static_cast<int>((writer.width() - 1.6 * numbers) / (CELL_WIDTH * scale));
        const int rows =
            static_cast<int>((writer.height() - top - numbers) / (CELL_HEIGHT * scale));
        for (int r0 = 0; r0 < kSize; r0 += rows) {
            for (int c0 = 0; c0 < kSize; c0 += cols) {
                // The painter starts on the first page, so a new one is asked for only before the
                // later ones.
                if (r0 != 0 || c0 != 0) writer.newPage();
                painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
                painter.drawText(QRectF(0, 0, writer.width(), top), Qt::AlignCenter,
                                 QStringLiteral("Veľká"));
                painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
                // Leaves the title and the column numbers above the cells and the row numbers to
                // their left. Row numbers end at 1.4 of the 1.6 strip widths, which keeps a gap
                // before the grid.
                const QPointF origin(numbers * 1.6, top + numbers);
                for (int c = c0; c < std::min(kSize, c0 + cols); ++c) {
                    painter.drawText(QRectF(origin.x() + (c - c0) * CELL_WIDTH * scale,
                                            origin.y() - numbers, CELL_WIDTH * scale, numbers),
                                     Qt::AlignCenter, QString::number(c + 1));
                }
                for (int r = r0; r < std::min(kSize, r0 + rows); ++r) {
                    painter.drawText(QRectF(0, origin.y() + (r - r0) * CELL_HEIGHT * scale,
                                            numbers * 1.4, CELL_HEIGHT * scale),
                                     Qt::AlignRight | Qt::AlignVCenter, QString::number(r + 1));
                }
                // From here to restore() the coordinates are cell units from the grid's corner.
                // Without the restore, the next page's title and numbers would be shifted and
                // scaled as well.
                painter.save();
                painter.translate(origin);
                painter.scale(scale, scale);
                QFont legendFont(QStringLiteral("DejaVu Sans"));
                // A pixel size follows the painter's scale alone; a size in points would be
                // enlarged by the 1200 dpi too.
                legendFont.setPixelSize(11);
                painter.setFont(legendFont);
                for (int r = r0; r < std::min(kSize, r0 + rows); ++r) {
                    for (int c = c0; c < std::min(kSize, c0 + cols); ++c) {
                        const QRectF cell((c - c0) * CELL_WIDTH, (r - r0) * CELL_HEIGHT, CELL_WIDTH,
                                          CELL_HEIGHT);
                        const bool legend = r == 0 || c == 0 || (r * kSize + c) % 7 == 0;
                        if (legend) {
                            painter.drawImage(cell.topLeft(), tile);
                            const auto& lines = legends[static_cast<std::size_t>(r * kSize + c)];
                            for (std::size_t i = 0; i < lines.size(); ++i) {
                                // The point given is the text's baseline, so the lines sit 11 and
                                // 25 units below the cell's top.
                                painter.drawText(cell.topLeft() + QPointF(2, 11 + 14 * i),
                                                 lines[i]);
                            }
                        } else {
                            // The cheapest frame on a page: a black square under a white.
                            painter.fillRect(cell, Qt::black);
                            // Inset by one unit on each side, the white leaves the black showing
                            // as a frame one unit wide.
                            painter.fillRect(cell.adjusted(1, 1, -1, -1), Qt::white);
                        }
                    }
                }
                painter.restore();
            }
        }
        // Ending the painter makes the writer finish the document, so the size read next covers
        // the whole PDF.
        painter.end();
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_MinimalPdf100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The platform is picked when the application object is built, so the default has to be set
    // before it. A value already in the environment wins. The application must also exist before
    // the benchmarks run, because they draw text with fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
