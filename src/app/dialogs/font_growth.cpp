// Fixed geometries grown with the desktop's font, so that large text still fits its control.
#include "app/dialogs/font_growth.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {

// The geometries were drawn for an 8-point face; up to a quarter more (a desktop's usual 9 or
// 10 points) fits them as they are.
constexpr double DRAWN_POINTS = 8.0;
constexpr double ROOM = 1.25;

int Grown(int v, double growth) { return static_cast<int>(std::lround(v * growth)); }

// The drawn face as many pixels high as it was on the screens of 96 dots an inch the geometry
// was drawn on, whatever the screen now says of its inch.
QFont DrawnFace(const QFont& font) {
    constexpr double DRAWN_DPI = 96.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : DRAWN_DPI;
    QFont drawn(font);
    drawn.setPointSizeF(DRAWN_POINTS * DRAWN_DPI / dpi);
    return drawn;
}

void GrowChildren(QWidget* parent, double growth) {
    // A layout places its own widgets from their size hints, which follow the font anyway.
    if (parent->layout() != nullptr) return;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        const QRect r = child->geometry();
        child->setGeometry(Grown(r.x(), growth), Grown(r.y(), growth), Grown(r.width(), growth),
                           Grown(r.height(), growth));
        GrowChildren(child, growth);
    }
}

}  // namespace

double FontGrowth(const QFont& font) {
    const double growth = QFontMetricsF(font).height() / QFontMetricsF(DrawnFace(font)).height();
    return growth <= ROOM ? 1.0 : growth;
}

void BuildForFont(QWidget* window, const std::function<void()>& build) {
    const double growth = FontGrowth(window->font());
    if (growth == 1.0) {
        build();
        return;
    }
    // Sizes taken from texts while building are then those of the drawn face, and grow with
    // the rest instead of twice.
    window->setFont(DrawnFace(window->font()));
    build();
    window->setFont(QFont());
    GrowChildren(window, growth);
    if (window->minimumSize() == window->maximumSize()) {
        window->setFixedSize(Grown(window->width(), growth), Grown(window->height(), growth));
    }
}
