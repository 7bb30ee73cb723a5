// Image1: the picture the crossword draws into, shown as it is and passing on keys and mouse.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "model/cross.h"
#include "platform/qtcanvas.h"

class QKeyEvent;

class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    QImage& Bitmap() { return bitmap_; }
    const QImage& Bitmap() const { return bitmap_; }
    // The canvas the model draws on; it stays valid when the bitmap changes its size.
    Canvas* Picture() { return &canvas_; }
    // A new bitmap of the size, filled with the colour; the widget takes its size.
    void SetBitmapSize(int width, int height, const QColor& fill);

    std::function<void(ShiftState, int, int)> onMouseDown;
    std::function<void(ShiftState, int, int)> onMouseMove;
    std::function<void(const QKeyEvent&)> onKeyPress;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab is a key for the crossword, not a move to another control.
    bool focusNextPrevChild(bool next) override;

private:
    QImage bitmap_;
    QtCanvas canvas_;
};

// The Windows shift state of a mouse event.
ShiftState ShiftStateOf(const QMouseEvent& event, bool doubleClick);
