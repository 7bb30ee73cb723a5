// The model's canvas painted into QImages with QPainter.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include "model/canvas.h"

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

// Paints on a QImage it does not own (the picture), or on its own (an off-screen bitmap).
class QtCanvas : public Surface {
public:
    explicit QtCanvas(QImage* target);
    QtCanvas(int width, int height);

    QImage& image() { return *target_; }
    const QImage& image() const { return *target_; }

    int Width() const override { return target_->width(); }
    int Height() const override { return target_->height(); }

    void SetPenColor(Color color) override { pen_ = ToQColor(color); }
    void SetBrushColor(Color color) override;
    void SetBrushClear() override { brushClear_ = true; }
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void SetFont(const FontSpec& font) override;
    void SetFontSize(int points) override { font_.setPointSize(points); }
    void SetFontColor(Color color) override { fontColor_ = ToQColor(color); }
    void TextOut(int x, int y, const std::string& cp1250) override;
    void Draw(int x, int y, const Image& image) override;
    void DrawTransparent(int x, int y, const Image& image, Color transparent) override;
    std::unique_ptr<Surface> CreateSurface(int width, int height) override;
    Color ButtonFaceColor() const override;

private:
    QImage own_;
    QImage* target_;
    QColor pen_{Qt::black};
    QColor brush_{Qt::white};
    bool brushClear_ = false;
    QFont font_;
    QColor fontColor_{Qt::black};
};

// The pixels of any image the model may hand back to us.
const QImage& ImageOf(const Image& image);
