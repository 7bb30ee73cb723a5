// What goes to paper or into a file, and drawing it on pages or into one picture.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <optional>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class krizovka;
struct AppearanceSettings;

// The choices of the print and export dialog.
struct PrintChoice {
    bool puzzle = true;     // "Zadanie": legends and empty letter cells
    bool solution = false;  // "Riešenie": the solution letters filled in
    QString title;          // the heading line; empty for none
    bool timeLine = false;  // a line for the solver's time, under the heading of the puzzle
    bool blackAndWhite = false;
};

enum class ExportFormat { Pdf, Png, Svg, Ipuz, Html };

// The format a path asks for by its extension, or nothing for any other.
std::optional<ExportFormat> ExportFormatOf(const QString& path);

// Paints the chosen grids on the device's pages (a printer or a PDF writer), each fitted to the
// page with margins; a grid whose legends would come out under 6 pt is split over pages with
// its row and column numbers. False when the device could not be painted on. Without a look,
// the crossword's own.
bool PaintPages(QPagedPaintDevice& device, const krizovka& crossword, const PrintChoice& choice);
bool PaintPages(QPagedPaintDevice& device, const krizovka& crossword, const PrintChoice& choice,
                const AppearanceSettings& look);

// The whole grid (a print copy) fitted into box, centred across and from its top, no larger
// than paper output draws it; for pages that hold more than one grid.
void PaintGridInBox(QPainter& painter, const krizovka& grid, const AppearanceSettings& look,
                    bool blackAndWhite, const QRectF& box, qreal dpi);

// The A4 page with the margins of paper output, in the orientation that prints the chosen
// grids larger (portrait when both are alike). Printing and export both start from it.
QPageLayout PaperLayout(const krizovka& crossword, const PrintChoice& choice);

// The whole file of an export in the format.
QByteArray ExportBytes(ExportFormat format, const krizovka& crossword, const PrintChoice& choice);
QByteArray ExportBytes(ExportFormat format, const krizovka& crossword, const PrintChoice& choice,
                       const AppearanceSettings& look);

// Writes the export by the path's extension through the safe whole-file save; the Slovak line
// to show when it failed, and nothing when it was written.
std::optional<QString> ExportToFile(const QString& path, const krizovka& crossword,
                                    const PrintChoice& choice);
std::optional<QString> ExportToFile(const QString& path, const krizovka& crossword,
                                    const PrintChoice& choice, const AppearanceSettings& look);
