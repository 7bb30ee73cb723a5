// The picture widget of the main window.
#include "app/view/picture.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

#include "app/view/accessible_grid.h"
#include "render/qtcanvas.h"

namespace {
// More pieces than this are painted as one rectangle around them all.
constexpr int MAX_PIECES = 32;

int Scaled(int v, double zoom) { return zoom == 1.0 ? v : static_cast<int>(std::lround(v * zoom)); }
}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), base_(800, 800) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without it dead keys reach the grid as a bare accent and a bare letter.
    setAttribute(Qt::WA_InputMethodEnabled);
    InstallGridAccessibility();
    ApplySize();
}

void PictureBox::SetSource(std::function<const krizovka*()> source, const QImage* intro) {
    source_ = std::move(source);
    intro_ = intro;
    update();
    AnnounceLater();
}

void PictureBox::SetBaseSize(QSize size) {
    base_ = size;
    ApplySize();
}

void PictureBox::SetZoom(double zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    ApplySize();
}

void PictureBox::ApplySize() {
    const QSize size(Scaled(base_.width(), zoom_), Scaled(base_.height(), zoom_));
    setFixedSize(size);
    if (parentWidget()) parentWidget()->setFixedSize(x() + size.width(), y() + size.height());
    update();
}

QRect PictureBox::ToView(int x1, int y1, int x2, int y2) const {
    const int left = Scaled(x1, zoom_);
    const int top = Scaled(y1, zoom_);
    return QRect(left, top, Scaled(x2, zoom_) - left, Scaled(y2, zoom_) - top);
}

QPoint PictureBox::ToModel(QPointF point) const {
    return QPoint(static_cast<int>(std::floor(point.x() / zoom_)),
                  static_cast<int>(std::floor(point.y() / zoom_)));
}

void PictureBox::Changed(int x1, int y1, int x2, int y2) {
    update(ToView(x1, y1, x2, y2));
    AnnounceLater();
}

void PictureBox::AnnounceLater() {
    if (announcePending_ || !QAccessible::isActive()) return;
    announcePending_ = true;
    QTimer::singleShot(0, this, [this] {
        announcePending_ = false;
        AnnounceGridChanges(this);
    });
}

void PictureBox::Render(QPainter& painter, const QRect& rect) const {
    const krizovka* crossword = source_ ? source_() : nullptr;
    if (crossword == nullptr) {
        painter.fillRect(rect, palette().color(QPalette::Window));
        if (intro_ == nullptr || intro_->isNull()) return;
        if (zoom_ == 1.0) {
            painter.drawImage(QPoint(30, 5), *intro_);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QSizeF size = intro_->deviceIndependentSize() * zoom_;
            painter.drawImage(QRectF(QPointF(30 * zoom_, 5 * zoom_), size), *intro_);
        }
        return;
    }
    // The crossword's pixels that the rectangle touches, whole.
    const int x1 = static_cast<int>(std::floor(rect.left() / zoom_));
    const int y1 = static_cast<int>(std::floor(rect.top() / zoom_));
    const int x2 = static_cast<int>(std::ceil((rect.right() + 1) / zoom_));
    const int y2 = static_cast<int>(std::ceil((rect.bottom() + 1) / zoom_));
    QtCanvas canvas(&painter, zoom_);
    crossword->PaintArea(canvas, x1, y1, x2, y2);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& region = event->region();
    if (region.rectCount() > MAX_PIECES) {
        Render(painter, region.boundingRect());
        return;
    }
    for (const QRect& piece : region) Render(painter, piece);
}

ShiftState ShiftStateOf(const QMouseEvent& event, bool doubleClick) {
    ShiftState state;
    state.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    state.alt = event.modifiers().testFlag(Qt::AltModifier);
    state.ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    // The buttons held at that moment, the one just pressed included.
    const Qt::MouseButtons buttons = event.buttons() | event.button();
    state.left = buttons.testFlag(Qt::LeftButton);
    state.right = buttons.testFlag(Qt::RightButton);
    state.middle = buttons.testFlag(Qt::MiddleButton);
    state.doubleClick = doubleClick;
    return state;
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QPoint p = ToModel(event->position());
    if (onMouseDown) onMouseDown(ShiftStateOf(*event, false), p.x(), p.y());
    AnnounceLater();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt delivers the second press of a double click as this event alone.
    const QPoint p = ToModel(event->position());
    if (onMouseDown) onMouseDown(ShiftStateOf(*event, true), p.x(), p.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = ToModel(event->position());
    if (onMouseMove) onMouseMove(ShiftStateOf(*event, false), p.x(), p.y());
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    if (onKeyPress) onKeyPress(*event);
    event->accept();
    // A step that redrew nothing (the direction with word marking off) is still news.
    AnnounceLater();
}

void PictureBox::inputMethodEvent(QInputMethodEvent* event) {
    if (onCommitText && !event->commitString().isEmpty()) onCommitText(event->commitString());
    event->accept();
}

QVariant PictureBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The grid takes composed letters, but has no text to offer an input method.
    if (query == Qt::ImEnabled) return true;
    if (query == Qt::ImCursorRectangle) return QRect();
    return QWidget::inputMethodQuery(query);
}

void PictureBox::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        // Scrolling is the scroll area's.
        wheelAngle_ = 0;
        event->ignore();
        return;
    }
    // Fine-grained wheels send small angles; a step is a notch of 120.
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / 120;
    wheelAngle_ -= steps * 120;
    if (steps != 0 && onZoomWheel) onZoomWheel(steps, event->position().toPoint());
    event->accept();
}

bool PictureBox::focusNextPrevChild(bool) { return false; }

// Coming back (from a message, another window), the cursor cell is told again.
void PictureBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    AnnounceLater();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    AnnounceLater();
}
