// The steps of "Prečo?" a web page replays, found when the page is made: the page has no
// word list of its own.
#pragma once

#include <QJsonArray>
#include <optional>

class krizovka;

// The steps from an empty grid, one number each as the page's why.mjs reads them: n >= 0 the
// word starting at cell n / 2 (across when n is even), -(4 * cell + runs) - 1 a cell and the
// runs it is crossed by (1 across, 2 down). Nothing when the crossword has an empty solution
// cell or the word list cannot be read.
std::optional<QJsonArray> WhySteps(const krizovka& crossword);
