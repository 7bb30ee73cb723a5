// The printed booklet of a collection: a title page, a puzzle a page, the solutions at the end.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class krizovka;
struct AppearanceSettings;

// How many solutions of grids of the size go on one A4 page.
int SolutionsPerPage(int rows, int cols);

// The whole PDF (A4 portrait): the title page, each puzzle on a page of its own under its
// number, then the solutions several to a page. Empty when it could not be drawn.
QByteArray BookletPdf(const std::vector<const krizovka*>& puzzles, const QString& title,
                      bool blackAndWhite, const AppearanceSettings& look);
