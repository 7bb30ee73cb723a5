// The booklet: pages of the collection drawn with the same grid painter as any export.
#include "render/booklet.h"

#include <QBuffer>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <algorithm>
#include <memory>

#include "model/cross.h"
#include "model/look.h"
#include "render/export_render.h"

namespace {

// Lays out and draws a collection as an A4 PDF in memory. BookletPdf sets resolution and margins
// on the writer, then BookletPainter walks the puzzles twice: once for the puzzle pages and once
// for the solution pages, which repeat the same numbers. Sizes given in points go through Points
// into device units, and the grids are drawn by PaintGridInBox from copies made by PrintCopy. The
// page layout must be set before Paint, which measures the page once.
constexpr qreal kMarginMm = 15.0;
constexpr int kResolution = 1200;

// A point is 1/72 inch: Points(18) is 18 * 1200 / 72 = 300 device units.
qreal Points(qreal points) { return points * kResolution / 72.0; }

QFont BookletFont(qreal points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The box is in device units but the font size is in points, which Qt scales by the writer's
// resolution.
void Line(QPainter& painter, const QRectF& box, const QString& text, qreal points, bool bold,
          bool centred = false) {
    painter.setFont(BookletFont(points, bold));
    painter.setPen(Qt::black);
    painter.drawText(box,
                     centred ? Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine
                             : Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     text);
}

class BookletPainter {
public:
    BookletPainter(QPdfWriter& writer, const AppearanceSettings& look, bool blackAndWhite)
        : writer_(writer), look_(look), blackAndWhite_(blackAndWhite) {}

    bool Paint(const std::vector<const krizovka*>& puzzles, const QString& title) {
        // begin() opens the first page, so newPage() is called only before the pages that follow.
        if (!painter_.begin(&writer_)) return false;
        page_ = QRectF(0, 0, writer_.width(), writer_.height());
        TitlePage(title, static_cast<int>(puzzles.size()));
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            if (!writer_.newPage()) return false;
            PuzzlePage(*puzzles[i], static_cast<int>(i) + 1);
        }
        if (!puzzles.empty()) {
            // The first puzzle's size sets the layout of the solution pages. With six to a page,
            // 14 puzzles start pages at 0, 6 and 12.
            const int perPage = SolutionsPerPage(puzzles[0]->rows, puzzles[0]->cols);
            for (std::size_t first = 0; first < puzzles.size(); first += perPage) {
                if (!writer_.newPage()) return false;
                SolutionPage(puzzles, first, perPage);
            }
        }
        return painter_.end();
    }

private:
    void TitlePage(const QString& title, int count) {
        const qreal top = page_.height() / 3;
        Line(painter_, QRectF(0, top, page_.width(), Points(40)), title, 28, true, true);
        Line(painter_, QRectF(0, top + Points(48), page_.width(), Points(20)),
             QStringLiteral("%1 tichopisov").arg(count), 14, false, true);
    }

    void PuzzlePage(const krizovka& crossword, int number) {
        Line(painter_, QRectF(0, 0, page_.width(), Points(26)), QStringLiteral("%1.").arg(number),
             14, true);
        Line(painter_, QRectF(0, Points(26), page_.width(), Points(20)),
             QStringLiteral("Čas lúštenia: ______________________"), 10, false);
        const std::unique_ptr<krizovka> copy = crossword.PrintCopy(false);
        // The number and the time line end at 46 points; the grid takes the rest of the page from
        // 52.
        const qreal top = Points(52);
        PaintGridInBox(painter_, *copy, look_, blackAndWhite_,
                       QRectF(0, top, page_.width(), page_.height() - top), kResolution);
    }

    void SolutionPage(const std::vector<const krizovka*>& puzzles, std::size_t first, int perPage) {
        Line(painter_, QRectF(0, 0, page_.width(), Points(26)), QStringLiteral("Riešenia"), 14,
             true);
        // Six solutions make two columns and (6 + 1) / 2 = 3 rows; two make one column of 2 rows;
        // one has the page to itself. A last page with fewer solutions keeps the same cell sizes.
        const int columns = perPage >= 4 ? 2 : 1;
        const int rows = (perPage + columns - 1) / columns;
        const qreal top = Points(30);
        const qreal width = page_.width() / columns;
        const qreal height = (page_.height() - top) / rows;
        const qreal label = Points(18);
        const qreal gap = Points(8);
        for (int k = 0; k < perPage && first + k < puzzles.size(); ++k) {
            const int row = k / columns;
            const QRectF cell(width * (k % columns), top + height * row, width, height);
            Line(painter_, QRectF(cell.left(), cell.top(), cell.width() - gap, label),
                 QStringLiteral("%1.").arg(first + k + 1), 10, true);
            const std::unique_ptr<krizovka> copy = puzzles[first + k]->PrintCopy(true);
            PaintGridInBox(painter_, *copy, look_, blackAndWhite_,
                           QRectF(cell.left(), cell.top() + label, cell.width() - gap,
                                  cell.height() - label - gap),
                           kResolution);
        }
    }

    QPdfWriter& writer_;
    const AppearanceSettings& look_;
    bool blackAndWhite_;
    QPainter painter_;
    QRectF page_;
};

}  // namespace

// The larger side decides: 16 by 12 gives 6, 17 by 12 gives 2 and 25 by 10 gives 1.
int SolutionsPerPage(int rows, int cols) {
    // A solution is read, not solved: cells of 5 mm hold a letter well.
    const int larger = std::max(rows, cols);
    if (larger <= 16) return 6;
    if (larger <= 24) return 2;
    return 1;
}

QByteArray BookletPdf(const std::vector<const krizovka*>& puzzles, const QString& title,
                      bool blackAndWhite, const AppearanceSettings& look) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Tichopisy"));
    writer.setTitle(title);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    // Paint ends the painter, which completes the PDF in bytes; on failure the partial output is
    // dropped and an empty array tells the caller.
    if (!BookletPainter(writer, look, blackAndWhite).Paint(puzzles, title)) return {};
    return bytes;
}
