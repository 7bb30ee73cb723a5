// The menu "Zobrazenie": zoom, and the view that keeps the cursor in sight.
#include <QAction>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "shell/main.h"
#include "shell/picture.h"

namespace {
// Quarter steps keep a cell's size whole (40 and 32 pixels times a quarter).
constexpr double ZOOMS[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0};

int ZoomIndex(double zoom) {
    int best = 0;
    for (int i = 0; i < static_cast<int>(std::size(ZOOMS)); ++i) {
        if (std::abs(ZOOMS[i] - zoom) < std::abs(ZOOMS[best] - zoom)) best = i;
    }
    return best;
}
}  // namespace

void TForm1::zoominClick() { ZoomSteps(1, ScrollBox1->viewport()->rect().center()); }

void TForm1::zoomoutClick() { ZoomSteps(-1, ScrollBox1->viewport()->rect().center()); }

void TForm1::actualsizeClick() { ZoomAround(1.0, ScrollBox1->viewport()->rect().center()); }

void TForm1::ZoomSteps(int steps, QPoint at) {
    const int last = static_cast<int>(std::size(ZOOMS)) - 1;
    ZoomAround(ZOOMS[std::clamp(ZoomIndex(Image1->Zoom()) + steps, 0, last)], at);
}

void TForm1::ZoomAround(double zoom, QPoint at) {
    if (zoom == Image1->Zoom()) return;
    QScrollBar* across = ScrollBox1->horizontalScrollBar();
    QScrollBar* down = ScrollBox1->verticalScrollBar();
    // The picture's point under at stays under it.
    const QPointF held =
        (QPointF(at) + QPointF(across->value(), down->value()) - QPointF(Image1->pos())) /
        Image1->Zoom();
    Image1->SetZoom(zoom);
    UpdateScrollBars(isVisible() ? frameGeometry().size() : outerSize_);
    // The scroll area takes the new size at once, so the scroll bars can reach it.
    QResizeEvent resized(ScrollBox1->widget()->size(), ScrollBox1->widget()->size());
    QCoreApplication::sendEvent(ScrollBox1->widget(), &resized);
    across->setValue(static_cast<int>(std::lround(held.x() * zoom + Image1->x() - at.x())));
    down->setValue(static_cast<int>(std::lround(held.y() * zoom + Image1->y() - at.y())));
}

QSize TForm1::WantedOuterSize(double zoom) const {
    const QSize picture = openCrossword
                              ? QSize(openCrossword->PixelWidth(), openCrossword->PixelHeight())
                              : introPicture.size();
    const int width = static_cast<int>(std::lround(picture.width() * zoom));
    const int height = static_cast<int>(std::lround(picture.height() * zoom));
    return openCrossword ? QSize(width + 50, height + 70) : QSize(width + 35, height + 75);
}

void TForm1::UpdateScrollBars(QSize outer) {
    // Scroll bars only where the window could not be given all that the picture asks for.
    const QSize wanted = WantedOuterSize(Image1->Zoom());
    ScrollBox1->setVerticalScrollBarPolicy(
        outer.height() < wanted.height() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    ScrollBox1->setHorizontalScrollBarPolicy(
        outer.width() < wanted.width() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TForm1::FollowCursor() {
    krizovka* crossword = openCrossword.get();
    policko* cell = crossword ? crossword->currentCell : nullptr;
    const int direction = crossword ? crossword->direction : -1;
    if (crossword == followed_.crossword && cell == followed_.cell &&
        direction == followed_.direction) {
        return;
    }
    followed_ = {crossword, cell, direction};
    if (cell == nullptr) return;
    const QPoint origin = Image1->pos();
    const QRect cursor =
        Image1->ToView(cell->Left(), cell->Top(), cell->Right(), cell->Bottom()).translated(origin);
    QRect word = cursor;
    for (const policko* end : {crossword->WordFirst(), crossword->WordLast()}) {
        if (end == nullptr) continue;
        word |=
            Image1->ToView(end->Left(), end->Top(), end->Right(), end->Bottom()).translated(origin);
    }
    const QSize view = ScrollBox1->viewport()->size();
    // Just enough scrolling to show the rectangle, the word first where it fits.
    const auto show = [this](const QRect& area) {
        ScrollBox1->ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + 1,
                                  area.height() / 2 + 1);
    };
    if (word.width() <= view.width() && word.height() <= view.height()) show(word);
    show(cursor);
}
