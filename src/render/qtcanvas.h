// The model's canvas on QPainter: a window's paint, a printed page, a PDF or SVG, or a QImage.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <optional>
#include <vector>

#include "model/canvas.h"

class QPainter;

QColor ToQColor(Color color);
Color FromQColor(const QColor& color);

// A loaded bitmap the model can draw, such as a legend texture.
class QtImage : public Image {
public:
    explicit QtImage(QImage image) : image_(std::move(image)) {}
    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

// Paints through a QPainter the caller keeps active (a widget, a printer, a PDF or SVG
// generator, an image), or on a QImage it does not own, or on an off-screen bitmap of its own.
class QtCanvas : public Surface {
public:
    // How the model's pixels reach the painter.
    enum class Medium {
        // Whole device pixels: every model pixel becomes zoom × zoom pixels, so lines stay
        // sharp at every zoom; text is set at the zoomed size rather than enlarged.
        Screen,
        // The painter's own transform scales the model's pixels to the page; text keeps the
        // fractions of a pixel, textures go in once at their own size, the paper is white and
        // a hatched brush hatches.
        Paper,
    };
    // The painter must stay active while the canvas is used.
    explicit QtCanvas(QPainter* painter, double zoom = 1.0);
    QtCanvas(QPainter* painter, Medium medium);
    explicit QtCanvas(QImage* target);
    QtCanvas(int width, int height);
    ~QtCanvas() override;

    // The image painted on; an empty one for a canvas over a painter.
    QImage& image();
    const QImage& image() const;

    int Width() const override;
    int Height() const override;

    void SetPenColor(Color color) override { pen_ = ToQColor(color); }
    void SetBrushColor(Color color) override;
    void SetBrushClear() override { brushClear_ = true; }
    void SetBrushHatched() override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void SetFont(const FontSpec& font) override;
    void SetFontSize(int points) override { points_ = points; }
    void SetFontColor(Color color) override { fontColor_ = ToQColor(color); }
    void TextOut(int x, int y, const std::string& cp1250) override;
    double TextWidth(const std::string& cp1250) override;
    void Draw(int x, int y, const Image& image) override;
    void DrawTransparent(int x, int y, const Image& image, Color transparent) override;
    void SetDefaultFont() override;
    void ClipTo(int x1, int y1, int x2, int y2) override;
    void Unclip() override;
    std::unique_ptr<Surface> CreateSurface(int width, int height) override;
    Color ButtonFaceColor() const override;

private:
    struct Face {
        QString family;  // empty: the default face
        bool bold = false;
        bool italic = false;
        int points = 8;
        bool operator==(const Face&) const = default;
    };
    struct Font {
        Face face;
        QFont font;
        QFontMetrics metrics;    // on the screen, in device pixels
        QFontMetricsF metricsF;  // on paper, in the enlarged pixels text is laid out in
    };

    // The painter to use now: the caller's, or one made for this call on the image.
    template <class Paint>
    void WithPainter(Paint&& paint);
    // Where the model's area x1 <= x < x2, y1 <= y < y2 lies on the painter.
    QRectF Area(int x1, int y1, int x2, int y2) const;
    int X(int x) const;
    int Y(int y) const;
    const Font& CurrentFont(QPainter& painter);
    void PaperText(QPainter& painter, int x, int y, const QString& text);
    // On paper a clip is put on the painter only when something drawn would cross it.
    void ClipFor(const QRectF& drawn);

    QImage own_;
    QImage* target_ = nullptr;
    QPainter* painter_ = nullptr;
    bool paper_ = false;
    double zoom_ = 1.0;
    int lineWidth_ = 1;
    std::optional<QRectF> clip_;
    // Whether clip_ is on the caller's painter (always on a screen; on paper only once needed).
    bool clipOnPainter_ = false;
    QColor pen_{Qt::black};
    QColor brush_{Qt::white};
    bool hatched_ = false;
    // The last hatched rectangle on paper: text drawn in it gets a white ground of its own.
    std::optional<QRectF> hatchedArea_;
    bool brushClear_ = false;
    Face face_;
    int points_ = 8;
    std::vector<Font> fonts_;
    QColor fontColor_{Qt::black};
    // What the caller's painter was last given for text on a screen, so that ten thousand
    // cells do not set the same font and pen again and again: an index into fonts_ (-1:
    // unknown) and the pen. A clip's restore brings back what was set before it.
    struct TextState {
        int font = -1;
        QColor pen;
    };
    TextState textState_;
    TextState stateBeforeClip_;
};

// The pixels of any image the model may hand back to us.
const QImage& ImageOf(const Image& image);
