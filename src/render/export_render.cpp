// Drawing the crossword on paper, into a PDF, a PNG or an SVG through the model's own drawing.
#include "render/export_render.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "io/files.h"
#include "model/cross.h"
#include "model/look.h"
#include "render/export_html.h"
#include "render/ipuz.h"
#include "render/qtcanvas.h"

namespace {

// Lays a crossword out on paper or in a picture, and picks the format and saves the file for the
// ipuz and web page exports too. A choice is first turned into sheets, a copy of the grid with its
// heading, and the look into its paper form; page or picture sizes are then worked out from the
// sheets, and the same sheets are painted. The model measures in screen pixels, 96 to the inch, so
// a scale here is device pixels per screen pixel, while headings and gaps are in points. PDF pages
// may split a grid over several pages; a PNG or an SVG stacks whole grids in one picture.
constexpr qreal SCREEN_DPI = 96.0;
// Legends are 8 pt on a screen; on paper they may shrink to 6 pt and no further.
constexpr qreal SMALLEST_SCALE = 6.0 / 8.0;
// Small grids grow on paper, but not into cells the size of a fist.
constexpr qreal LARGEST_SCALE = 1.5;
// Against the 96 of the screen this gives a scale of 3.125 for the grid in a PNG.
constexpr qreal PNG_DPI = 300.0;
// The same on all four sides, so turning the page needs no other margins.
constexpr qreal MARGIN_MM = 15.0;
// Heights in points: the title line, the time line, the numbers beside a split grid, and the
// gap between two grids in one picture.
constexpr qreal TITLE_PT = 26.0;
constexpr qreal TIME_PT = 20.0;
// Also the unit of the row numbers' column, which takes 1.6 times this width left of a split grid.
constexpr qreal NUMBERS_PT = 14.0;
constexpr qreal GAP_PT = 18.0;

// The look on paper: the given one, or for cheap printing black on white, secret cells
// hatched, legends on a pale tile with a frame.
AppearanceSettings PaperLook(const AppearanceSettings& look, bool blackAndWhite) {
    // A copy, so that the caller's look keeps its colours.
    AppearanceSettings s = look;
    if (!blackAndWhite) return s;
    s.backgroundColor = s.highlightColor = s.currentColor = ColorOf(255, 255, 255);
    s.hatchedSecret = true;
    s.letterColor = 0;
    static const QtImage tile = [] {
        QImage image(CELL_WIDTH, CELL_HEIGHT, QImage::Format_RGB32);
        image.fill(QColor(236, 236, 236));
        QPainter p(&image);
        p.setPen(QColor(128, 128, 128));
        // The one-pixel outline reaches one pixel past the given width and height, so they are one
        // less to keep the right and bottom edges inside the tile.
        p.drawRect(0, 0, CELL_WIDTH - 1, CELL_HEIGHT - 1);
        return QtImage(image);
    }();
    // The look holds only a pointer, so the tile is static: it must outlive every look returned
    // from here.
    s.texture = &tile;
    return s;
}

// One grid to draw with what stands over it. It owns its print copy, so the list of sheets must
// live until the painting is done.
struct Sheet {
    std::unique_ptr<krizovka> grid;
    QString heading;
    bool timeLine = false;
};

// The puzzle comes before the solution. With neither asked for, the puzzle is still made, so the
// list is never empty. The solution never gets the time line, and its heading says it is the
// solution only when the puzzle is there as well; alone it carries the plain title.
std::vector<Sheet> SheetsOf(const krizovka& crossword, const PrintChoice& choice) {
    std::vector<Sheet> sheets;
    if (choice.puzzle || !choice.solution) {
        sheets.push_back({crossword.PrintCopy(false), choice.title, choice.timeLine});
    }
    if (choice.solution) {
        QString heading = choice.title;
        if (choice.puzzle) {
            heading = heading.isEmpty() ? QStringLiteral("Riešenie")
                                        : heading + QStringLiteral(" – riešenie");
        }
        sheets.push_back({crossword.PrintCopy(true), heading, false});
    }
    return sheets;
}

// A point is 1/72 inch: 26 points are about 108 pixels at 300 dpi and 26 at 72 dpi.
qreal Points(qreal points, qreal dpi) { return points * dpi / 72.0; }

// The size is in points, which Qt turns into pixels by the device's own resolution; that must
// agree with the dpi given to Points, or the text will not match its line's height.
QFont HeadingFont(qreal points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The heading lines of a sheet from its top; the height they took, in device pixels.
qreal PaintHeading(QPainter& painter, const Sheet& sheet, qreal dpi, qreal width) {
    // Drawn from the painter's own origin, so callers move the painter first; they also save and
    // restore it, as the font and pen are left changed.
    qreal y = 0;
    if (!sheet.heading.isEmpty()) {
        painter.setFont(HeadingFont(14, true));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y, width, Points(TITLE_PT, dpi)),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, sheet.heading);
        y += Points(TITLE_PT, dpi);
    }
    if (sheet.timeLine) {
        painter.setFont(HeadingFont(10, false));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y, width, Points(TIME_PT, dpi)),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QStringLiteral("Čas lúštenia: ______________________"));
        y += Points(TIME_PT, dpi);
    }
    return y;
}

// The height PaintHeading will take, known before anything is painted. The two must change
// together, or grids would be laid out over their headings or away from them.
qreal HeadingHeight(const Sheet& sheet, qreal dpi) {
    return (sheet.heading.isEmpty() ? 0 : Points(TITLE_PT, dpi)) +
           (sheet.timeLine ? Points(TIME_PT, dpi) : 0);
}

// Rows [r0, r1) and columns [c0, c1) of the sheet's grid with their top-left corner at origin,
// scale device pixels to a screen pixel.
void PaintGridPart(QPainter& painter, const krizovka& grid, const AppearanceSettings& look,
                   QPointF origin, qreal scale, int r0, int c0, int r1, int c1) {
    painter.save();
    // Order matters: the origin is in device pixels, so it is applied before the scale; all that
    // follows is in screen pixels.
    painter.translate(origin);
    painter.scale(scale, scale);
    const QRectF part(0, 0, (c1 - c0) * CELL_WIDTH, (r1 - r0) * CELL_HEIGHT);
    // Cells are drawn only inside their part: a large texture spills no further.
    painter.setClipRect(part, Qt::IntersectClip);
    // Moves the part's first cell to the corner. With c0 = 10, column 10 lies ten cell widths to
    // the right in the whole grid and lands at 0. It comes after the clip, which was set with the
    // part already starting at 0.
    painter.translate(-c0 * CELL_WIDTH, -r0 * CELL_HEIGHT);
    QtCanvas canvas(&painter, QtCanvas::Medium::Paper);
    // Legends as a solver sees them, whatever the window's mode.
    grid.PaintArea(canvas, look, true, c0 * CELL_WIDTH, r0 * CELL_HEIGHT, c1 * CELL_WIDTH,
                   r1 * CELL_HEIGHT);
    painter.restore();
}

// Numbers the columns above and the rows left of a part, counted from 1 over the whole grid, so
// that the pages of a split grid can be put together. The origin is the corner of the part's
// cells; the caller must have left the room above and to the left of it.
void PaintNumbers(QPainter& painter, QPointF origin, qreal scale, qreal dpi, int r0, int c0, int r1,
                  int c1) {
    painter.save();
    painter.setFont(HeadingFont(7, false));
    painter.setPen(Qt::black);
    const qreal band = Points(NUMBERS_PT, dpi);
    for (int c = c0; c < c1; ++c) {
        painter.drawText(QRectF(origin.x() + (c - c0) * CELL_WIDTH * scale, origin.y() - band,
                                CELL_WIDTH * scale, band),
                         Qt::AlignCenter, QString::number(c + 1));
    }
    for (int r = r0; r < r1; ++r) {
        // The box starts 1.6 bands left of the grid and is 1.4 wide, which leaves 0.2 of a band
        // between the number and the cells.
        painter.drawText(
            QRectF(origin.x() - band * 1.6, origin.y() + (r - r0) * CELL_HEIGHT * scale, band * 1.4,
                   CELL_HEIGHT * scale),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(r + 1));
    }
    painter.restore();
}

// Where a sheet whose grid is drawn whole at the scale has its top-left corner on the page.
QPointF CentredCorner(const krizovka& grid, const QSizeF& page, qreal heading, qreal scale) {
    // Never negative, so a grid or heading too large for the page starts at its edge and not
    // before it.
    return {std::max(0.0, (page.width() - grid.PixelWidth() * scale) / 2),
            std::max(0.0, (page.height() - heading - grid.PixelHeight() * scale) / 2)};
}

// Sheets one below the other at a fixed scale: the picture of a PNG or an SVG.
QSizeF PictureSize(const std::vector<Sheet>& sheets, qreal scale, qreal dpi) {
    // The widest grid sets the width; heights add up, with a gap only between sheets. PaintPicture
    // moves down by the same amounts, so a change to one needs the other.
    qreal width = 0;
    qreal height = 0;
    for (const Sheet& sheet : sheets) {
        if (height > 0) height += Points(GAP_PT, dpi);
        width = std::max(width, sheet.grid->PixelWidth() * scale);
        height += HeadingHeight(sheet, dpi) + sheet.grid->PixelHeight() * scale;
    }
    // Rounded up, so that a fraction of a pixel at the right or bottom is not cut off.
    return {std::ceil(width), std::ceil(height)};
}

void PaintPicture(QPainter& painter, const std::vector<Sheet>& sheets,
                  const AppearanceSettings& look, qreal scale, qreal dpi, qreal width) {
    qreal y = 0;
    for (const Sheet& sheet : sheets) {
        painter.save();
        painter.translate(0, y);
        const qreal top = PaintHeading(painter, sheet, dpi, width);
        painter.restore();
        krizovka& grid = *sheet.grid;
        PaintGridPart(painter, grid, look, QPointF(0, y + top), scale, 0, 0, grid.rows, grid.cols);
        // The gap is added after the last sheet too, where nothing more is drawn, so PictureSize
        // need not count it.
        y += top + grid.PixelHeight() * scale + Points(GAP_PT, dpi);
    }
}

}  // namespace

// Draws the whole grid as large as the box allows, up to the largest scale, centred across and set
// against the top. Unlike PaintPages it has no smallest scale and never splits: a small box gives
// small legends.
void PaintGridInBox(QPainter& painter, const krizovka& grid, const AppearanceSettings& look,
                    bool blackAndWhite, const QRectF& box, qreal dpi) {
    // The tighter of the two directions decides; at least 1 in the divisor keeps an empty grid
    // from dividing by zero.
    const qreal fit = std::min(box.width() / std::max(grid.PixelWidth(), 1),
                               box.height() / std::max(grid.PixelHeight(), 1));
    const qreal scale = std::min(fit, LARGEST_SCALE * dpi / SCREEN_DPI);
    const QPointF origin(box.left() + (box.width() - grid.PixelWidth() * scale) / 2, box.top());
    PaintGridPart(painter, grid, PaperLook(look, blackAndWhite), origin, scale, 0, 0, grid.rows,
                  grid.cols);
}

std::optional<ExportFormat> ExportFormatOf(const QString& path) {
    // Only what follows the last dot counts, in any case of letters: "a.b.PDF" is a PDF.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("pdf")) return ExportFormat::Pdf;
    if (suffix == QStringLiteral("png")) return ExportFormat::Png;
    if (suffix == QStringLiteral("svg")) return ExportFormat::Svg;
    if (suffix == QStringLiteral("ipuz")) return ExportFormat::Ipuz;
    if (suffix == QStringLiteral("html") || suffix == QStringLiteral("htm")) {
        return ExportFormat::Html;
    }
    return std::nullopt;
}

bool PaintPages(QPagedPaintDevice& device, const krizovka& crossword, const PrintChoice& choice) {
    return PaintPages(device, crossword, choice, crossword.Look());
}

// Paints each sheet on a page of its own, or over several when it would have to shrink below the
// smallest scale. False when the painter cannot start, a new page cannot be made or the painting
// does not end well; pages painted before that may already be in the device.
bool PaintPages(QPagedPaintDevice& device, const krizovka& crossword, const PrintChoice& choice,
                const AppearanceSettings& look) {
    const AppearanceSettings paper = PaperLook(look, choice.blackAndWhite);
    const std::vector<Sheet> sheets = SheetsOf(crossword, choice);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const qreal dpi = device.logicalDpiX();
    // At 1200 dpi a screen pixel is 12.5 device pixels, so the scale is held between 9.375 and
    // 18.75.
    const qreal unit = dpi / SCREEN_DPI;
    const QSizeF page(device.width(), device.height());
    bool first = true;
    for (const Sheet& sheet : sheets) {
        krizovka& grid = *sheet.grid;
        const qreal top = HeadingHeight(sheet, dpi);
        const qreal fit = std::min(page.width() / std::max(grid.PixelWidth(), 1),
                                   (page.height() - top) / std::max(grid.PixelHeight(), 1));
        qreal scale = std::min(fit, LARGEST_SCALE * unit);
        // At least one: a grid of no rows or no columns still makes its one page.
        int rowsPerPage = std::max(grid.rows, 1);
        int colsPerPage = std::max(grid.cols, 1);
        // Above zero only for a split grid; the code below also uses it as the sign of one.
        qreal numbers = 0;
        if (fit < SMALLEST_SCALE * unit) {
            // The scale now stays at the smallest and the number of cells on a page gives way,
            // after room for the heading and the numbers is taken off. At least one cell each way
            // keeps the loops below moving.
            scale = SMALLEST_SCALE * unit;
            numbers = Points(NUMBERS_PT, dpi);
            colsPerPage = std::max(
                1, static_cast<int>((page.width() - 1.6 * numbers) / (CELL_WIDTH * scale)));
            rowsPerPage = std::max(
                1, static_cast<int>((page.height() - top - numbers) / (CELL_HEIGHT * scale)));
        }
        // Pages go left to right, then down. A grid of 25 columns with 10 to a page gives columns
        // 0 to 9, 10 to 19 and 20 to 24, the last cut short by the minimum with the grid's size.
        for (int r0 = 0; r0 < std::max(grid.rows, 1); r0 += rowsPerPage) {
            for (int c0 = 0; c0 < std::max(grid.cols, 1); c0 += colsPerPage) {
                // The painter starts on a page already there, so a new one is asked for only from
                // the second on, across all sheets.
                if (!first && !device.newPage()) return false;
                first = false;
                const int r1 = std::min(grid.rows, r0 + rowsPerPage);
                const int c1 = std::min(grid.cols, c0 + colsPerPage);
                // A sheet that fits its page stands in the page's middle, its heading over it.
                const QPointF corner =
                    numbers > 0 ? QPointF(0, 0) : CentredCorner(grid, page, top, scale);
                painter.save();
                painter.translate(corner);
                // The heading starts at the grid's left edge when the grid is centred, so only the
                // width right of it is left. A split sheet repeats its heading on each page.
                PaintHeading(painter, sheet, dpi, page.width() - corner.x());
                painter.restore();
                QPointF origin = corner + QPointF(numbers * 1.6, top + numbers);
                PaintGridPart(painter, grid, paper, origin, scale, r0, c0, r1, c1);
                if (numbers > 0) PaintNumbers(painter, origin, scale, dpi, r0, c0, r1, c1);
            }
        }
    }
    // Ended here and not by the destructor, so that a failure to finish is reported.
    return painter.end();
}

// A4, lying or standing, whichever lets the sheet that fits worst be larger. A grid of 1000 by 500
// pixels without a heading fits at about 0.51 standing and 0.76 lying, so it lies; a tie stands.
QPageLayout PaperLayout(const krizovka& crossword, const PrintChoice& choice) {
    const QMarginsF margins(MARGIN_MM, MARGIN_MM, MARGIN_MM, MARGIN_MM);
    QPageLayout portrait(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                         QPageLayout::Millimeter);
    QPageLayout landscape = portrait;
    landscape.setOrientation(QPageLayout::Landscape);
    const std::vector<Sheet> sheets = SheetsOf(crossword, choice);
    // The scale of the smallest sheet on a page of the layout, in points.
    const auto scale = [&sheets](const QPageLayout& layout) {
        const QSizeF page = layout.paintRect(QPageLayout::Point).size();
        qreal smallest = 0;
        bool any = false;
        for (const Sheet& sheet : sheets) {
            // At 72 dpi a pixel is a point, the unit of the page size here.
            const qreal top = HeadingHeight(sheet, 72.0);
            const qreal fit =
                std::min(page.width() / std::max(sheet.grid->PixelWidth(), 1),
                         (page.height() - top) / std::max(sheet.grid->PixelHeight(), 1));
            // The first sheet sets the value; a minimum with the starting 0 would always stay 0.
            smallest = any ? std::min(smallest, fit) : fit;
            any = true;
        }
        return smallest;
    };
    return scale(landscape) > scale(portrait) ? landscape : portrait;
}

QByteArray ExportBytes(ExportFormat format, const krizovka& crossword, const PrintChoice& choice) {
    return ExportBytes(format, crossword, choice, crossword.Look());
}

// The file's whole content in memory; empty when the PDF could not be painted. The look does not
// reach the web page, which is made from the crossword and the choice alone.
QByteArray ExportBytes(ExportFormat format, const krizovka& crossword, const PrintChoice& choice,
                       const AppearanceSettings& look) {
    if (format == ExportFormat::Ipuz) return IpuzBytes(crossword, choice, look);
    if (format == ExportFormat::Html) return HtmlBytes(crossword, choice);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == ExportFormat::Pdf) {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Tichopisy"));
        writer.setTitle(choice.title);
        writer.setResolution(1200);
        // Resolution and layout are set before PaintPages starts its painter, which reads the
        // page's size and dpi from the writer.
        writer.setPageLayout(PaperLayout(crossword, choice));
        if (!PaintPages(writer, crossword, choice, look)) return {};
        return bytes;
    }
    const AppearanceSettings paper = PaperLook(look, choice.blackAndWhite);
    const std::vector<Sheet> sheets = SheetsOf(crossword, choice);
    if (format == ExportFormat::Png) {
        const qreal scale = PNG_DPI / SCREEN_DPI;
        const QSizeF size = PictureSize(sheets, scale, PNG_DPI);
        // At least one pixel each way, as an image of no size cannot be painted on.
        QImage image(std::max(1, static_cast<int>(size.width())),
                     std::max(1, static_cast<int>(size.height())), QImage::Format_RGB32);
        image.fill(Qt::white);
        // 300 dpi is 11811 dots a metre. Set before the painter starts, since the headings' point
        // sizes are turned into pixels by it; without it they would not fit lines measured at 300
        // dpi.
        const int dotsPerMeter = qRound(PNG_DPI / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        {
            // The block ends the painter before the image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            PaintPicture(painter, sheets, paper, scale, PNG_DPI, image.width());
        }
        image.save(&buffer, "PNG");
        return bytes;
    }
    // At scale 1 and 96 dpi a screen pixel is one unit of the drawing, and the view box keeps the
    // two equal.
    const QSizeF size = PictureSize(sheets, 1.0, SCREEN_DPI);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(static_cast<int>(SCREEN_DPI));
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    // The generator writes the title into the XML as it is given: a user's "&" or "<" would
    // leave a file no SVG reader takes.
    svg.setTitle(choice.title.isEmpty() ? QStringLiteral("Tichopis")
                                        : choice.title.toHtmlEscaped());
    svg.setDescription(QStringLiteral("Tichopis z programu Tichopisy"));
    {
        // The generator writes the document out when its painter ends, so the block must close
        // before the bytes are returned.
        QPainter painter(&svg);
        PaintPicture(painter, sheets, paper, 1.0, SCREEN_DPI, size.width());
    }
    return bytes;
}

std::optional<QString> ExportToFile(const QString& path, const krizovka& crossword,
                                    const PrintChoice& choice) {
    return ExportToFile(path, crossword, choice, crossword.Look());
}

// Picks the format by the file's suffix and returns a line to show when it is unknown, when no web
// page can be made or when nothing came out; otherwise the answer is that of the saving.
std::optional<QString> ExportToFile(const QString& path, const krizovka& crossword,
                                    const PrintChoice& choice, const AppearanceSettings& look) {
    const auto format = ExportFormatOf(path);
    if (!format) {
        return QStringLiteral(
                   "Neznámy formát súboru %1: zapísať sa dá .pdf, .png, .svg, .ipuz a .html.")
            .arg(QFileInfo(path).fileName());
    }
    if (*format == ExportFormat::Html) {
        if (auto refusal = HtmlRefusal(crossword)) return refusal;
    }
    // All the bytes are made before the path is touched, so an export that fails here leaves a
    // file already there as it was.
    const QByteArray bytes = ExportBytes(*format, crossword, choice, look);
    if (bytes.isEmpty()) {
        return CannotSaveText(path, QStringLiteral("obrázok sa nepodarilo vytvoriť"));
    }
    return SaveWholeFile(path, bytes.toStdString());
}
