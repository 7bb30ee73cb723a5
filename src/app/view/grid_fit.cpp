// The grid's place and fitting zoom, apart from the window so that the rule stays in one place.
#include "app/view/grid_fit.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double STEPS = 8.0;
constexpr double SMALLEST = 0.25;
constexpr double LARGEST = 4.0;
}  // namespace

double FitZoom(QSize room, QSize grid) {
    if (grid.width() <= 0 || grid.height() <= 0) return 1.0;
    const double across = room.width() / static_cast<double>(grid.width());
    const double down = room.height() / static_cast<double>(grid.height());
    const double zoom = std::floor(std::min(across, down) * STEPS) / STEPS;
    return std::clamp(zoom, SMALLEST, LARGEST);
}

QPoint CentredOrigin(QSize view, QSize grid, QPoint margin) {
    return {std::max(margin.x(), (view.width() - grid.width()) / 2),
            std::max(margin.y(), (view.height() - grid.height()) / 2)};
}
