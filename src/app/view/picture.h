// Image1: the view of the crossword (or the intro picture), painted on demand at any zoom.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "model/cross.h"

class QKeyEvent;

// Paints only what is exposed, straight from the crossword; a cell the model redraws
// repaints its own rectangle. Coordinates passed on are the crossword's own pixels.
class PictureBox : public QWidget, public PictureView {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // What the picture shows: the crossword that source gives, or the intro picture while
    // it gives none. The intro picture is not copied.
    void SetSource(std::function<const krizovka*()> source, const QImage* intro);
    // The picture's size at zoom 100 %; the widget takes it at the zoom.
    void SetBaseSize(QSize size);
    QSize BaseSize() const { return base_; }
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);

    // The widget's rectangle of an area in the crossword's pixels.
    QRect ToView(int x1, int y1, int x2, int y2) const;
    // Paints the part rect of the widget's picture on a painter of its own coordinates.
    void Render(QPainter& painter, const QRect& rect) const;

    void Changed(int x1, int y1, int x2, int y2) override;
    // The crossword shown, or none while the intro picture is.
    const krizovka* Crossword() const { return source_ ? source_() : nullptr; }
    // Screen readers hear of a step once it is done, however many cells it redrew; a command
    // that redraws nothing (the direction with word marking off) calls it itself.
    void AnnounceLater();

    std::function<void(ShiftState, int, int)> onMouseDown;
    std::function<void(ShiftState, int, int)> onMouseMove;
    std::function<void(const QKeyEvent&)> onKeyPress;
    // Text an input method committed: letters composed with dead keys.
    std::function<void(const QString&)> onCommitText;
    // Ctrl with the wheel: steps up (positive) or down, at a point of the widget.
    std::function<void(int, QPoint)> onZoomWheel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab is a key for the crossword, not a move to another control.
    bool focusNextPrevChild(bool next) override;

private:
    // The crossword's pixel under a point of the widget.
    QPoint ToModel(QPointF point) const;
    void ApplySize();

    std::function<const krizovka*()> source_;
    const QImage* intro_ = nullptr;
    QSize base_;
    double zoom_ = 1.0;
    int wheelAngle_ = 0;
    bool announcePending_ = false;
};

// The Windows shift state of a mouse event.
ShiftState ShiftStateOf(const QMouseEvent& event, bool doubleClick);
