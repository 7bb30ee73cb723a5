// QPainter implementation of the model's canvas.
#include "platform/qtcanvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "platform/qtext.h"

// Paints the model's drawing calls into a QImage and translates between the model's integer
// colours and QColor. The setters store pen, brush and font; each drawing call opens its own
// short-lived QPainter on target_ and applies the stored state to it. Surfaces from CreateSurface
// own their pixels, and Draw and DrawTransparent copy those, or a loaded image's, through ImageOf.
QColor ToQColor(Color color) {
    // Only the low 24 bits carry a colour; a top byte from a hand-edited file is ignored.
    const auto c = static_cast<std::uint32_t>(color);
    // Red sits in the lowest byte: 0x00C0C1C2 gives red 0xC2, green 0xC1 and blue 0xC0.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

Color FromQColor(const QColor& color) { return ColorOf(color.red(), color.green(), color.blue()); }

namespace {
QFont DefaultSurfaceFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}
}  // namespace

QtCanvas::QtCanvas(QImage* target) : target_(target), font_(DefaultSurfaceFont()) {}

// A size of zero or less becomes one pixel, because QPainter cannot paint on an empty QImage.
QtCanvas::QtCanvas(int width, int height)
    : own_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32),
      target_(&own_),
      brushClear_(true),
      font_(DefaultSurfaceFont()) {
    own_.fill(Qt::white);
}

void QtCanvas::SetBrushColor(Color color) {
    brush_ = ToQColor(color);
    brushClear_ = false;
}

// The right and bottom bounds are exclusive: (0, 0, 10, 5) covers columns 0 to 9 and rows 0 to 4.
// The fill comes first so that the one-pixel frame stays on top.
void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    QPainter p(target_);
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (!brushClear_) p.fillRect(x1, y1, w, h, brush_);
    p.fillRect(x1, y1, w, 1, pen_);
    p.fillRect(x1, y2 - 1, w, 1, pen_);
    p.fillRect(x1, y1, 1, h, pen_);
    p.fillRect(x2 - 1, y1, 1, h, pen_);
}

void QtCanvas::SetFont(const FontSpec& font) {
    font_.setFamily(FromCp1250(font.face));
    font_.setBold(font.bold);
    font_.setItalic(font.italic);
    font_.setUnderline(false);
    font_.setStrikeOut(false);
}

void QtCanvas::TextOut(int x, int y, const std::string& cp1250) {
    const QString text = FromCp1250(cp1250);
    QPainter p(target_);
    p.setFont(font_);
    const QFontMetrics metrics(font_, target_);
    if (!brushClear_) {
        p.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(), brush_);
    }
    p.setPen(fontColor_);
    // drawText takes the baseline, while y is the top of the text, hence the ascent.
    p.drawText(x, y + metrics.ascent(), text);
}

void QtCanvas::Draw(int x, int y, const Image& image) {
    QPainter p(target_);
    p.drawImage(x, y, ImageOf(image));
}

void QtCanvas::DrawTransparent(int x, int y, const Image& image, Color transparent) {
    QImage masked = ImageOf(image).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ToQColor(transparent).rgb();
    for (int row = 0; row < masked.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(row));
        for (int col = 0; col < masked.width(); ++col) {
            // The key from rgb() has full alpha, so the pixel's own alpha is masked out of the
            // comparison.
            if ((line[col] | 0xFF000000u) == key) line[col] = 0;
        }
    }
    QPainter p(target_);
    p.drawImage(x, y, masked);
}

std::unique_ptr<Surface> QtCanvas::CreateSurface(int width, int height) {
    return std::make_unique<QtCanvas>(width, height);
}

Color QtCanvas::ButtonFaceColor() const {
    if (qGuiApp) return FromQColor(QGuiApplication::palette().color(QPalette::Window));
    return ColorOf(240, 240, 240);
}

const QImage& ImageOf(const Image& image) {
    if (const auto* loaded = dynamic_cast<const QtImage*>(&image)) return loaded->image();
    if (const auto* canvas = dynamic_cast<const QtCanvas*>(&image)) return canvas->image();
    // Other kinds of image draw as nothing.
    static const QImage empty;
    return empty;
}
