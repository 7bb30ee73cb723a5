// The model's canvas over any QPainter: paper, PDF, SVG or an image, with text kept as text.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <vector>

#include "model/canvas.h"

// Draws on a painter set up by its caller (scale, clip, origin at the grid's corner). Its
// off-screen surfaces record what is drawn on them and replay it, so a legend's text reaches
// a PDF as selectable text rather than as pixels.
class PainterCanvas : public Surface {
public:
    // A brush colour that paints hatching instead, for black-and-white paper.
    static constexpr Color HATCHED = 0x00C0C1C2;

    PainterCanvas(QPainter* painter, int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void SetPenColor(Color color) override { pen_ = color; }
    void SetBrushColor(Color color) override;
    void SetBrushClear() override { brushClear_ = true; }
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void SetFont(const FontSpec& font) override;
    void SetFontSize(int points) override { points_ = points; }
    void SetFontColor(Color color) override { fontColor_ = color; }
    void TextOut(int x, int y, const std::string& cp1250) override;
    void Draw(int x, int y, const Image& image) override;
    void DrawTransparent(int x, int y, const Image& image, Color transparent) override;
    void SetDefaultFont() override;
    void ClipTo(int x1, int y1, int x2, int y2) override;
    void Unclip() override;
    std::unique_ptr<Surface> CreateSurface(int width, int height) override;
    // Paper is white.
    Color ButtonFaceColor() const override { return ColorOf(255, 255, 255); }

private:
    // One drawing step, replayed on a painter; a step in the transparent colour is left out.
    using Step = std::function<void(QPainter& painter, const Color* transparent)>;
    // Masked copies of images already drawn transparently, shared with the surfaces.
    using MaskCache = QHash<QPair<qint64, Color>, QImage>;

    PainterCanvas(int width, int height, std::shared_ptr<MaskCache> masks);
    void Do(Step step);
    void Replay(QPainter& painter, int x, int y, const Color* transparent) const;
    // The image with the transparent colour's pixels cleared, made once per image and colour
    // so that a PDF holds each texture once.
    static QImage Masked(MaskCache& masks, const QImage& image, Color transparent);

    QPainter* painter_;  // null on a recording surface
    std::vector<Step> steps_;
    std::shared_ptr<MaskCache> masks_;
    int width_;
    int height_;
    Color pen_ = 0;
    Color brush_ = ColorOf(255, 255, 255);
    bool brushClear_ = false;
    QFont font_;
    int points_ = 8;
    Color fontColor_ = 0;
};
