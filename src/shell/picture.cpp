// The picture widget of the main window.
#include "shell/picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Shows one bitmap in memory and hands keys and mouse to callbacks. Drawing goes through canvas_
// into bitmap_, and paintEvent copies the exposed part to the screen. The widget is fixed to the
// bitmap's size, so mouse positions are bitmap pixels without conversion. A callback that is not
// set is skipped.
PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), bitmap_(800, 800, QImage::Format_RGB32), canvas_(&bitmap_) {
    bitmap_.fill(palette().color(QPalette::Window));
    setFixedSize(bitmap_.size());
    setFocusPolicy(Qt::StrongFocus);
    // Qt need not clear the background first, because paintEvent covers the exposed area with the
    // bitmap.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetBitmapSize(int width, int height, const QColor& fill) {
    if (bitmap_.width() != width || bitmap_.height() != height) {
        // Assigning keeps the QImage object, so the canvas pointing at it stays valid.
        bitmap_ = QImage(width, height, QImage::Format_RGB32);
        setFixedSize(width, height);
        if (parentWidget()) {
            // The parent ends where the picture does: at x 10, a width of 400 makes it 410 wide.
            parentWidget()->setFixedSize(x() + width, y() + height);
        }
    }
    // Needed at an unchanged size too, to wipe the old picture; a new QImage starts with undefined
    // pixels.
    bitmap_.fill(fill);
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), bitmap_, event->rect());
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
    const QPoint p = event->position().toPoint();
    if (onMouseDown) onMouseDown(ShiftStateOf(*event, false), p.x(), p.y());
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt delivers the second press of a double click as this event alone.
    const QPoint p = event->position().toPoint();
    if (onMouseDown) onMouseDown(ShiftStateOf(*event, true), p.x(), p.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (onMouseMove) onMouseMove(ShiftStateOf(*event, false), p.x(), p.y());
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    if (onKeyPress) onKeyPress(*event);
    // Accepted even without a callback, so the key does not travel on to the parent.
    event->accept();
}

// False tells Qt that the focus stayed, so Tab arrives in keyPressEvent like other keys.
bool PictureBox::focusNextPrevChild(bool) { return false; }
