// The menu "Zobrazenie": zoom, and the view that keeps the cursor in sight.
#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/main.h"
#include "app/status_line.h"
#include "app/view/grid_fit.h"
#include "app/view/picture.h"

namespace {
// Quarter steps keep a cell's size whole (40 and 32 pixels times a quarter).
constexpr double ZOOMS[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0};

constexpr int LAST_ZOOM = static_cast<int>(std::size(ZOOMS)) - 1;

// Steps on from a zoom, which "Podľa okna" may have left between two steps: the first step
// is the next one in that direction; past the last one the zoom stays.
double SteppedZoom(double zoom, int steps) {
    if (steps > 0) {
        const auto above = std::upper_bound(std::begin(ZOOMS), std::end(ZOOMS), zoom);
        if (above == std::end(ZOOMS)) return zoom;
        return ZOOMS[std::min(static_cast<int>(above - std::begin(ZOOMS)) + steps - 1, LAST_ZOOM)];
    }
    const auto below = std::lower_bound(std::begin(ZOOMS), std::end(ZOOMS), zoom);
    if (below == std::begin(ZOOMS)) return zoom;
    return ZOOMS[std::max(static_cast<int>(below - std::begin(ZOOMS)) + steps, 0)];
}
}  // namespace

void TForm1::ZoomKeepingCursor(int steps) {
    const double zoom = steps == 0 ? 1.0 : SteppedZoom(Image1->Zoom(), steps);
    // The keyboard has no pointer: the cursor cell is the point the view keeps in sight.
    const policko* cell = openCrossword() ? openCrossword()->currentCell : nullptr;
    QPoint at = ScrollBox1->viewport()->rect().center();
    if (cell != nullptr) {
        const QRect shown =
            Image1->ToView(cell->Left(), cell->Top(), cell->Right(), cell->Bottom());
        const QPoint centre = Image1->mapTo(ScrollBox1->viewport(), shown.center());
        if (ScrollBox1->viewport()->rect().contains(centre)) at = centre;
    }
    ZoomAround(zoom, at);
    if (cell == nullptr) return;
    followed_ = {};
    FollowCursor();
}

void TForm1::ZoomToWindow() {
    if (!openCrossword()) return;
    // The room without scroll bars: a grid that fits needs none.
    const QSize room = ScrollBox1->size() - QSize(2 * PICTURE_MARGIN.x(), 2 * PICTURE_MARGIN.y());
    const double zoom =
        FitZoom(room, QSize(openCrossword()->PixelWidth(), openCrossword()->PixelHeight()));
    ZoomAround(zoom, ScrollBox1->viewport()->rect().center());
    followed_ = {};
    FollowCursor();
}

void TForm1::CentreGrid() {
    QPoint origin = PICTURE_MARGIN;
    // Before the window shows, its parts have no sizes yet; its first resize comes here again.
    if (openCrossword() && isVisible()) {
        const QRect grid =
            Image1->ToView(0, 0, openCrossword()->PixelWidth(), openCrossword()->PixelHeight());
        origin = CentredOrigin(ScrollBox1->viewport()->size(), grid.size(), PICTURE_MARGIN);
    }
    if (origin == Image1->pos()) return;
    Image1->move(origin);
    ScrollBox1->widget()->setFixedSize(QSize(origin.x(), origin.y()) + Image1->size());
}

void TForm1::ZoomSteps(int steps, QPoint at) { ZoomAround(SteppedZoom(Image1->Zoom(), steps), at); }

void TForm1::ZoomAround(double zoom, QPoint at) {
    if (zoom == Image1->Zoom()) return;
    QScrollBar* across = ScrollBox1->horizontalScrollBar();
    QScrollBar* down = ScrollBox1->verticalScrollBar();
    // The picture's point under at stays under it.
    const QPointF held =
        (QPointF(at) + QPointF(across->value(), down->value()) - QPointF(Image1->pos())) /
        Image1->Zoom();
    Image1->SetZoom(zoom);
    CentreGrid();
    // The scroll area takes the new size at once, so the scroll bars can reach it.
    QResizeEvent resized(ScrollBox1->widget()->size(), ScrollBox1->widget()->size());
    QCoreApplication::sendEvent(ScrollBox1->widget(), &resized);
    across->setValue(static_cast<int>(std::lround(held.x() * zoom + Image1->x() - at.x())));
    down->setValue(static_cast<int>(std::lround(held.y() * zoom + Image1->y() - at.y())));
    UpdateScrollBars(isVisible() ? frameGeometry().size() : outerSize_);
}

QSize TForm1::WantedOuterSize(double zoom) const {
    const QSize picture = openCrossword()
                              ? QSize(openCrossword()->PixelWidth(), openCrossword()->PixelHeight())
                              : introPicture_.deviceIndependentSize().toSize();
    const int width = static_cast<int>(std::lround(picture.width() * zoom));
    const int height = static_cast<int>(std::lround(picture.height() * zoom));
    return openCrossword() ? QSize(width + 50, height + 70) : QSize(width + 35, height + 75);
}

void TForm1::UpdateScrollBars(QSize outer) {
    QScrollBar* across = ScrollBox1->horizontalScrollBar();
    QScrollBar* down = ScrollBox1->verticalScrollBar();
    // A scroll bar wherever the grid is larger than the window shows it; the blank picture
    // around a small grid asks for none. Without a bar the grid starts at the top left.
    bool wide = false;
    bool tall = false;
    if (openCrossword()) {
        const QSize area =
            isVisible() ? ScrollBox1->size()
                        : outer - (frameGeometry().size() - geometry().size()) -
                              QSize(0, menuBar()->sizeHint().height() + statusLine_->Height());
        const QRect grid =
            Image1->ToView(0, 0, openCrossword()->PixelWidth(), openCrossword()->PixelHeight());
        const QSize needed(Image1->x() + grid.width(), Image1->y() + grid.height());
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        wide = needed.width() > area.width();
        tall = needed.height() > area.height();
        if (wide && !tall) tall = needed.height() > area.height() - bar;
        if (tall && !wide) wide = needed.width() > area.width() - bar;
    }
    ScrollBox1->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (!wide) across->setValue(0);
    if (!tall) down->setValue(0);
    CentreGrid();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    UpdateScrollBars(event->size());
}

void TForm1::FollowCursor() {
    krizovka* crossword = openCrossword();
    policko* cell = crossword ? crossword->currentCell : nullptr;
    const int direction = crossword ? crossword->direction : -1;
    if (crossword == followed_.crossword && cell == followed_.cell &&
        direction == followed_.direction) {
        return;
    }
    followed_ = {crossword, cell, direction};
    if (cell == nullptr) return;
    const QPoint origin = Image1->pos();
    const auto onView = [this, &origin](const policko& c) {
        return Image1->ToView(c.Left(), c.Top(), c.Right(), c.Bottom()).translated(origin);
    };
    const QRect cursor = onView(*cell);
    const WordSpan through = crossword->WordThrough(*cell, direction == DIRECTION_ACROSS);
    QRect word = cursor;
    if (!through.Empty()) {
        word |= onView(crossword->CellOf(through, 0));
        word |= onView(crossword->CellOf(through, through.length - 1));
    }
    // The legend cell before the word tells what the word is: it comes into view with it.
    QRect legend = cursor;
    if (through.legend) {
        legend |= onView(crossword->CellOf(through, -1));
        word |= legend;
    }
    const QSize view = ScrollBox1->viewport()->size();
    // Just enough scrolling to show the rectangle: the word with its legend cell where it
    // fits, else the legend cell with the cursor.
    const auto show = [this](const QRect& area) {
        ScrollBox1->ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + 1,
                                  area.height() / 2 + 1);
    };
    const auto fits = [&view](const QRect& area) {
        return area.width() <= view.width() && area.height() <= view.height();
    };
    if (fits(word)) {
        show(word);
    } else if (fits(legend)) {
        show(legend);
    }
    show(cursor);
}
