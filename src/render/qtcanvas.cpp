// QPainter implementation of the model's canvas, for screens and for paper.
#include "render/qtcanvas.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>

#include "io/qtext.h"

QColor ToQColor(Color color) {
    // Only the low 24 bits carry a colour; a top byte from a hand-edited file is ignored.
    const auto c = static_cast<std::uint32_t>(color);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

Color FromQColor(const QColor& color) { return ColorOf(color.red(), color.green(), color.blue()); }

namespace {
// On paper text is laid out this many times larger and scaled back down, so that font sizes
// in points keep their fractions of a pixel at any scale of the page.
constexpr qreal TEXT_PRECISION = 16.0;
// Screen pixels per point: the model's sizes are those of a 96 dpi screen.
constexpr qreal PIXELS_PER_POINT = 96.0 / 72.0;
// Distance of the hatching lines on a black-and-white secret cell, in screen pixels.
constexpr qreal HATCH_STEP = 6.0;

QFont DefaultSurfaceFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

void Hatch(QPainter& painter, const QRectF& rect) {
    painter.fillRect(rect, Qt::white);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(QPen(Qt::black, 0.7));
    for (qreal d = -rect.height(); d < rect.width(); d += HATCH_STEP) {
        painter.drawLine(QPointF(rect.left() + d, rect.bottom()),
                         QPointF(rect.left() + d + rect.height(), rect.top()));
    }
    painter.restore();
}

// A texture with its transparent colour keyed out, at the size it is drawn in device pixels.
// Legend cells draw the same texture thousands of times, so each is keyed once.
struct MaskedTexture {
    qint64 source = 0;
    QRgb transparent = 0;
    QSize size;
    double ratio = 1.0;
    bool paper = false;
    QImage image;
};

// On a screen drawn pixel for pixel on the device, so a sharp screen gets a sharp texture. On
// paper kept at its own size and format, so that a PDF holds each texture once.
const QImage& Masked(const QImage& source, QRgb transparent, QSize size, double ratio, bool paper) {
    static std::vector<MaskedTexture> cache;
    for (const MaskedTexture& entry : cache) {
        if (entry.source == source.cacheKey() && entry.transparent == transparent &&
            entry.size == size && entry.ratio == ratio && entry.paper == paper) {
            return entry.image;
        }
    }
    // Textures change only in the settings; a handful of sizes per texture is all a session sees.
    if (cache.size() >= 32) cache.clear();
    QImage masked = source.convertToFormat(QImage::Format_ARGB32);
    bool keyed = false;
    for (int row = 0; row < masked.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(row));
        for (int col = 0; col < masked.width(); ++col) {
            if ((line[col] | 0xFF000000u) != transparent) continue;
            line[col] = 0;
            keyed = true;
        }
    }
    if (!paper) {
        if (masked.size() != size) {
            masked = masked.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        // An opaque texture is copied rather than blended.
        masked = masked.convertToFormat(keyed ? QImage::Format_ARGB32_Premultiplied
                                              : QImage::Format_RGB32);
        masked.setDevicePixelRatio(ratio);
    }
    cache.push_back({source.cacheKey(), transparent, size, ratio, paper, std::move(masked)});
    return cache.back().image;
}
}  // namespace

QtCanvas::QtCanvas(QPainter* painter, double zoom)
    : painter_(painter),
      zoom_(zoom),
      lineWidth_(std::max(1, static_cast<int>(std::lround(zoom)))) {}

QtCanvas::QtCanvas(QPainter* painter, Medium medium)
    : painter_(painter), paper_(medium == Medium::Paper) {}

QtCanvas::QtCanvas(QImage* target) : target_(target) {}

QtCanvas::QtCanvas(int width, int height)
    : own_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32),
      target_(&own_),
      brushClear_(true) {
    own_.fill(Qt::white);
}

QtCanvas::~QtCanvas() {
    // A clip left behind would stay on the caller's painter.
    if (clipOnPainter_) painter_->restore();
}

QImage& QtCanvas::image() {
    static QImage none;
    return target_ != nullptr ? *target_ : none;
}

const QImage& QtCanvas::image() const {
    static const QImage none;
    return target_ != nullptr ? *target_ : none;
}

int QtCanvas::Width() const {
    if (target_ != nullptr) return target_->width();
    return painter_->device() ? static_cast<int>(painter_->device()->width() / zoom_) : 0;
}

int QtCanvas::Height() const {
    if (target_ != nullptr) return target_->height();
    return painter_->device() ? static_cast<int>(painter_->device()->height() / zoom_) : 0;
}

template <class Paint>
void QtCanvas::WithPainter(Paint&& paint) {
    if (painter_ != nullptr) {
        paint(*painter_);
        return;
    }
    QPainter painter(target_);
    if (clip_) painter.setClipRect(clip_->toRect());
    paint(painter);
}

int QtCanvas::X(int x) const { return zoom_ == 1.0 ? x : static_cast<int>(std::lround(x * zoom_)); }

int QtCanvas::Y(int y) const { return X(y); }

QRectF QtCanvas::Area(int x1, int y1, int x2, int y2) const {
    if (paper_) return QRectF(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1));
    return QRectF(X(x1), Y(y1), X(x2) - X(x1), Y(y2) - Y(y1));
}

void QtCanvas::SetBrushColor(Color color) {
    brush_ = ToQColor(color);
    hatched_ = false;
    brushClear_ = false;
}

void QtCanvas::SetBrushHatched() {
    // A screen has no use for hatching and gets the white it is drawn on.
    brush_ = Qt::white;
    hatched_ = paper_;
    brushClear_ = false;
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    if (paper_) {
        // One model pixel of outline, scaled with the page.
        const QRectF area = Area(x1, y1, x2, y2);
        const qreal w = area.width();
        const qreal h = area.height();
        hatchedArea_.reset();
        WithPainter([&](QPainter& p) {
            if (!brushClear_ && hatched_) hatchedArea_ = p.transform().mapRect(area);
            if (!brushClear_ && hatched_) Hatch(p, area);
            if (!brushClear_ && !hatched_ && w > 2 && h > 2) {
                // The outline's colour under a filled inside: two fills on the page, not five.
                p.fillRect(area, pen_);
                p.fillRect(QRectF(x1 + 1, y1 + 1, w - 2, h - 2), brush_);
                return;
            }
            if (!brushClear_ && !hatched_) p.fillRect(area, brush_);
            p.fillRect(QRectF(x1, y1, w, 1), pen_);
            p.fillRect(QRectF(x1, y2 - 1, w, 1), pen_);
            p.fillRect(QRectF(x1, y1, 1, h), pen_);
            p.fillRect(QRectF(x2 - 1, y1, 1, h), pen_);
        });
        return;
    }
    const int left = X(x1);
    const int top = Y(y1);
    const int w = X(x2) - left;
    const int h = Y(y2) - top;
    if (w <= 0 || h <= 0) return;
    const int line = std::min({lineWidth_, w, h});
    WithPainter([&](QPainter& p) {
        if (!brushClear_) p.fillRect(left, top, w, h, brush_);
        p.fillRect(left, top, w, line, pen_);
        p.fillRect(left, top + h - line, w, line, pen_);
        p.fillRect(left, top, line, h, pen_);
        p.fillRect(left + w - line, top, line, h, pen_);
    });
}

void QtCanvas::SetFont(const FontSpec& font) {
    face_.family = FromCp1250(font.face);
    face_.bold = font.bold;
    face_.italic = font.italic;
}

void QtCanvas::SetDefaultFont() {
    face_ = Face{};
    points_ = 8;
}

const QtCanvas::Font& QtCanvas::CurrentFont(QPainter& painter) {
    Face wanted = face_;
    wanted.points = points_;
    for (const Font& font : fonts_) {
        if (font.face == wanted) return font;
    }
    QFont font = DefaultSurfaceFont();
    if (!wanted.family.isEmpty()) {
        font.setFamily(wanted.family);
        font.setBold(wanted.bold);
        font.setItalic(wanted.italic);
        font.setUnderline(false);
        font.setStrikeOut(false);
    }
    if (paper_) {
        font.setPixelSize(std::max(1, qRound(wanted.points * PIXELS_PER_POINT * TEXT_PRECISION)));
        fonts_.push_back({wanted, font, QFontMetrics(font), QFontMetricsF(font)});
        return fonts_.back();
    }
    if (zoom_ == 1.0) {
        font.setPointSize(wanted.points);
    } else {
        font.setPointSizeF(wanted.points * zoom_);
    }
    fonts_.push_back({wanted, font, QFontMetrics(font, painter.device()),
                      QFontMetricsF(font, painter.device())});
    return fonts_.back();
}

void QtCanvas::TextOut(int x, int y, const std::string& cp1250) {
    const QString text = FromCp1250(cp1250);
    WithPainter([&](QPainter& p) {
        if (paper_) {
            PaperText(p, x, y, text);
            return;
        }
        const Font& font = CurrentFont(p);
        if (!brushClear_) {
            p.fillRect(X(x), Y(y), font.metrics.horizontalAdvance(text), font.metrics.height(),
                       brush_);
        }
        // Only the caller's painter lives on between calls.
        const int index = static_cast<int>(&font - fonts_.data());
        if (painter_ == nullptr || textState_.font != index) p.setFont(font.font);
        if (painter_ == nullptr || textState_.font < 0 || textState_.pen != fontColor_) {
            p.setPen(fontColor_);
        }
        textState_ = {index, fontColor_};
        p.drawText(X(x), Y(y) + font.metrics.ascent(), text);
    });
}

double QtCanvas::TextWidth(const std::string& cp1250) {
    // A page's scale is chosen so that its legends stay legible at their full size.
    if (paper_) return 0;
    const QString text = FromCp1250(cp1250);
    double width = 0;
    WithPainter([&](QPainter& p) {
        const Font& font = CurrentFont(p);
        width = font.metricsF.horizontalAdvance(text) / zoom_;
    });
    return width;
}

void QtCanvas::PaperText(QPainter& p, int x, int y, const QString& text) {
    // Blanks on a clear brush leave no ink; on a page each text still costs a font, a state
    // saved and restored and a text object, thousands of them in a large grid of empty cells.
    if (brushClear_ && text.trimmed().isEmpty()) return;
    const Font& font = CurrentFont(p);
    ClipFor(QRectF(x, y, font.metricsF.horizontalAdvance(text) / TEXT_PRECISION,
                   font.metricsF.height() / TEXT_PRECISION));
    // The transform is put back by hand: a page engine writes out its whole state again at
    // every restore, which in a large grid costs more than the text itself.
    const QTransform before = p.transform();
    p.translate(x, y);
    p.scale(1 / TEXT_PRECISION, 1 / TEXT_PRECISION);
    if (!brushClear_) {
        p.fillRect(QRectF(0, 0, font.metricsF.horizontalAdvance(text), font.metricsF.height()),
                   brush_);
    } else if (hatchedArea_ && !text.trimmed().isEmpty()) {
        // Hatching lines through a letter would make it hard to read: it stands on white.
        const QRectF ink =
            font.metricsF.tightBoundingRect(text).translated(0, font.metricsF.ascent());
        const qreal pad = font.metricsF.height() / 8;
        const QRectF inCell = p.transform().inverted().mapRect(*hatchedArea_);
        p.fillRect(ink.adjusted(-pad, -pad, pad, pad).intersected(inCell), Qt::white);
    }
    const int index = static_cast<int>(&font - fonts_.data());
    if (textState_.font != index) p.setFont(font.font);
    if (textState_.font < 0 || textState_.pen != fontColor_) p.setPen(fontColor_);
    textState_ = {index, fontColor_};
    p.drawText(QPointF(0, font.metricsF.ascent()), text);
    p.setTransform(before);
}

void QtCanvas::Draw(int x, int y, const Image& image) {
    const QImage& source = ImageOf(image);
    WithPainter([&](QPainter& p) {
        if (zoom_ == 1.0) {
            p.drawImage(QPointF(x, y), source);
        } else {
            const QRect to(X(x), Y(y), X(x + image.Width()) - X(x), Y(y + image.Height()) - Y(y));
            p.drawImage(to, source);
        }
    });
}

void QtCanvas::DrawTransparent(int x, int y, const Image& image, Color transparent) {
    const QImage& source = ImageOf(image);
    if (source.isNull()) return;
    const QRgb key = ToQColor(transparent).rgb();
    WithPainter([&](QPainter& p) {
        if (paper_) {
            ClipFor(QRectF(x, y, source.width(), source.height()));
            p.drawImage(QPointF(x, y), Masked(source, key, source.size(), 1.0, true));
            return;
        }
        const double ratio = p.device() != nullptr ? p.device()->devicePixelRatioF() : 1.0;
        const int width = X(x + image.Width()) - X(x);
        const int height = Y(y + image.Height()) - Y(y);
        const QSize device(static_cast<int>(std::lround(width * ratio)),
                           static_cast<int>(std::lround(height * ratio)));
        if (device.isEmpty()) return;
        p.drawImage(QPointF(X(x), Y(y)), Masked(source, key, device, ratio, false));
    });
}

void QtCanvas::ClipTo(int x1, int y1, int x2, int y2) {
    Unclip();
    clip_ = Area(x1, y1, x2, y2);
    if (painter_ == nullptr) return;
    // A page engine writes out its whole state at every clip and restore, which for the
    // legends of a large grid costs more than drawing them; there most legends fit their cell.
    if (paper_) return;
    stateBeforeClip_ = textState_;
    painter_->save();
    painter_->setClipRect(clip_->toRect(), Qt::IntersectClip);
    clipOnPainter_ = true;
}

void QtCanvas::ClipFor(const QRectF& drawn) {
    if (!clip_ || clipOnPainter_ || clip_->contains(drawn)) return;
    stateBeforeClip_ = textState_;
    painter_->save();
    painter_->setClipRect(*clip_, Qt::IntersectClip);
    clipOnPainter_ = true;
}

void QtCanvas::Unclip() {
    if (!clip_) return;
    clip_.reset();
    if (!clipOnPainter_) return;
    clipOnPainter_ = false;
    painter_->restore();
    textState_ = stateBeforeClip_;
}

std::unique_ptr<Surface> QtCanvas::CreateSurface(int width, int height) {
    return std::make_unique<QtCanvas>(width, height);
}

Color QtCanvas::ButtonFaceColor() const {
    // Paper is white.
    if (paper_) return ColorOf(255, 255, 255);
    if (qGuiApp) return FromQColor(QGuiApplication::palette().color(QPalette::Window));
    return ColorOf(240, 240, 240);
}

const QImage& ImageOf(const Image& image) {
    if (const auto* loaded = dynamic_cast<const QtImage*>(&image)) return loaded->image();
    if (const auto* canvas = dynamic_cast<const QtCanvas*>(&image)) return canvas->image();
    static const QImage empty;
    return empty;
}
