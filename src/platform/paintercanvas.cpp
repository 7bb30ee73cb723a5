// The model's canvas over any QPainter, with recording surfaces for legends.
#include "platform/paintercanvas.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include "platform/qtcanvas.h"
#include "platform/qtext.h"

namespace {

// Text is laid out this many times larger and scaled back down, so that font sizes in
// points keep their fractions of a pixel at any scale of the page.
constexpr qreal TEXT_PRECISION = 16.0;
// Screen pixels per point: the model's sizes are those of a 96 dpi screen.
constexpr qreal PIXELS_PER_POINT = 96.0 / 72.0;
// Distance of the hatching lines on a black-and-white secret cell, in screen pixels.
constexpr qreal HATCH_STEP = 6.0;

// No size is set here: TextOut gives its own copy of the font a pixel size each time.
QFont SurfaceFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// HATCHED is a marker, not a colour to paint: it gives black slanted lines on white, any other
// value a plain fill.
void FillOrHatch(QPainter& painter, const QRectF& rect, Color color) {
    if (color != PainterCanvas::HATCHED) {
        painter.fillRect(rect, ToQColor(color));
        return;
    }
    painter.fillRect(rect, Qt::white);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(QPen(Qt::black, 0.7));
    // Each line climbs to the right by the rectangle's full height, so the first must start that
    // far left of it to reach the top left corner. For a 20 by 20 cell d runs -20, -14, ... 16,
    // and the clip cuts off what sticks out.
    for (qreal d = -rect.height(); d < rect.width(); d += HATCH_STEP) {
        painter.drawLine(QPointF(rect.left() + d, rect.bottom()),
                         QPointF(rect.left() + d + rect.height(), rect.top()));
    }
    painter.restore();
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter* painter, int width, int height)
    : painter_(painter),
      masks_(std::make_shared<MaskCache>()),
      width_(width),
      height_(height),
      font_(SurfaceFont()) {}

// The null painter makes Do record instead of draw. Sizes below 1 become 1, and the brush starts
// clear, unlike on a canvas over a painter.
PainterCanvas::PainterCanvas(int width, int height, std::shared_ptr<MaskCache> masks)
    : painter_(nullptr),
      masks_(std::move(masks)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      brushClear_(true),
      font_(SurfaceFont()) {}

// A recorded step runs after the call that made it has returned, so steps must hold their values
// by copy, never a reference or this.
void PainterCanvas::Do(Step step) {
    if (painter_) {
        step(*painter_, nullptr);
    } else {
        steps_.push_back(std::move(step));
    }
}

void PainterCanvas::SetBrushColor(Color color) {
    brush_ = color;
    brushClear_ = false;
}

// The right and bottom edges are exclusive: 0, 0, 10, 5 covers columns 0 to 9 and rows 0 to 4.
// Empty or reversed corners draw nothing.
void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    // Copied to a local because naming the member inside the lambda would capture this and read
    // the brush as it is at replay.
    const bool fill = !brushClear_;
    Do([=, brush = brush_, pen = pen_](QPainter& p, const Color* transparent) {
        const int w = x2 - x1;
        const int h = y2 - y1;
        if (fill && !(transparent && *transparent == brush)) {
            FillOrHatch(p, QRectF(x1, y1, w, h), brush);
        }
        if (transparent && *transparent == pen) return;
        const QColor outline = ToQColor(pen);
        p.fillRect(QRectF(x1, y1, w, 1), outline);
        p.fillRect(QRectF(x1, y2 - 1, w, 1), outline);
        p.fillRect(QRectF(x1, y1, 1, h), outline);
        p.fillRect(QRectF(x2 - 1, y1, 1, h), outline);
    });
}

void PainterCanvas::SetFont(const FontSpec& font) {
    font_.setFamily(FromCp1250(font.face));
    font_.setBold(font.bold);
    font_.setItalic(font.italic);
}

void PainterCanvas::TextOut(int x, int y, const std::string& cp1250) {
    const QString text = FromCp1250(cp1250);
    QFont font = font_;
    // 8 points give 8 * 4/3 * 16 = 170.67, rounded to 171, which is 10.69 pixels once scaled down;
    // rounding at normal size would give 11.
    font.setPixelSize(std::max(1, qRound(points_ * PIXELS_PER_POINT * TEXT_PRECISION)));
    const bool fill = !brushClear_;
    Do([=, brush = brush_, colour = fontColor_](QPainter& p, const Color* transparent) {
        const QFontMetricsF metrics(font);
        p.save();
        p.translate(x, y);
        p.scale(1 / TEXT_PRECISION, 1 / TEXT_PRECISION);
        if (fill && !(transparent && *transparent == brush)) {
            p.fillRect(QRectF(0, 0, metrics.horizontalAdvance(text), metrics.height()),
                       ToQColor(brush));
        }
        if (!(transparent && *transparent == colour)) {
            p.setFont(font);
            p.setPen(ToQColor(colour));
            // y is the top of the text while drawText wants the baseline, hence the ascent.
            p.drawText(QPointF(0, metrics.ascent()), text);
        }
        p.restore();
    });
}

// Without a transparent colour the surface is opaque, so its white ground is painted first; with
// one, whatever lies beneath shows through. Recorded clips must be balanced, or the last restore
// would undo a clip instead of the translation.
void PainterCanvas::Replay(QPainter& painter, int x, int y, const Color* transparent) const {
    painter.save();
    painter.translate(x, y);
    if (!transparent) painter.fillRect(QRectF(0, 0, width_, height_), Qt::white);
    for (const Step& step : steps_) step(painter, transparent);
    painter.restore();
}

QImage PainterCanvas::Masked(MaskCache& masks, const QImage& image, Color transparent) {
    const auto key = qMakePair(image.cacheKey(), transparent);
    if (const auto found = masks.constFind(key); found != masks.cend()) return *found;
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb keyColour = ToQColor(transparent).rgb();
    for (int row = 0; row < masked.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(row));
        for (int col = 0; col < masked.width(); ++col) {
            // The alpha byte is forced to opaque before comparing, because rgb() gives an opaque
            // key; only the colour decides.
            if ((line[col] | 0xFF000000u) == keyColour) line[col] = 0;
        }
    }
    masks.insert(key, masked);
    return masked;
}

void PainterCanvas::Draw(int x, int y, const Image& image) {
    if (const auto* recorded = dynamic_cast<const PainterCanvas*>(&image)) {
        // A copy of the recording, since the source may be drawn on again or destroyed before the
        // step runs.
        auto copy = std::make_shared<PainterCanvas>(*recorded);
        Do([=](QPainter& p, const Color* transparent) { copy->Replay(p, x, y, transparent); });
        return;
    }
    const QImage pixels = ImageOf(image);
    // Masking waits until the step runs, when the transparent colour of the replay is known; the
    // captured pointer keeps the cache alive until then.
    Do([=, masks = masks_](QPainter& p, const Color* transparent) {
        p.drawImage(QPointF(x, y), transparent ? Masked(*masks, pixels, *transparent) : pixels);
    });
}

void PainterCanvas::DrawTransparent(int x, int y, const Image& image, Color transparent) {
    if (const auto* recorded = dynamic_cast<const PainterCanvas*>(&image)) {
        auto copy = std::make_shared<PainterCanvas>(*recorded);
        // The colour given here replaces the one an outer replay passes in.
        Do([=](QPainter& p, const Color*) { copy->Replay(p, x, y, &transparent); });
        return;
    }
    const QImage pixels = Masked(*masks_, ImageOf(image), transparent);
    Do([=](QPainter& p, const Color*) { p.drawImage(QPointF(x, y), pixels); });
}

std::unique_ptr<Surface> PainterCanvas::CreateSurface(int width, int height) {
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<Surface>(new PainterCanvas(width, height, masks_));
}

void PainterCanvas::SetDefaultFont() {
    font_ = SurfaceFont();
    points_ = 8;
}

// Clips nest by saving the painter's state, so each call needs its own Unclip, in reverse order.
// Reversed corners give an empty area.
void PainterCanvas::ClipTo(int x1, int y1, int x2, int y2) {
    Do([=](QPainter& p, const Color*) {
        p.save();
        p.setClipRect(QRectF(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)),
                      Qt::IntersectClip);
    });
}

void PainterCanvas::Unclip() {
    Do([](QPainter& p, const Color*) { p.restore(); });
}
