// A canvas that takes every drawing call and keeps nothing, for tests of the model's logic.
#pragma once

#include <memory>
#include <string>

#include "model/canvas.h"

// Satisfies the Surface interface with no drawing behind it: the size given at construction is the
// only state, so calls may come in any order and none affects a later answer. Queries return that
// size or a constant, and CreateSurface hands out more surfaces of this kind.
class NullSurface : public Surface {
public:
    NullSurface(int width, int height) : width_(width), height_(height) {}
    void SetPenColor(Color) override {}
    void SetBrushColor(Color) override {}
    void SetBrushClear() override {}
    void SetBrushHatched() override {}
    void Rectangle(int, int, int, int) override {}
    void SetFont(const FontSpec&) override {}
    void SetFontSize(int) override {}
    void SetFontColor(Color) override {}
    void TextOut(int, int, const std::string&) override {}
    // Zero for any text and font, so measured text fits every non-negative limit; wrapping or
    // shrinking by width can't be exercised here.
    double TextWidth(const std::string&) override { return 0; }
    void Draw(int, int, const Image&) override {}
    void DrawTransparent(int, int, const Image&, Color) override {}
    void SetDefaultFont() override {}
    void ClipTo(int, int, int, int) override {}
    void Unclip() override {}
    // The caller owns the result, which keeps no link to this surface and may outlive it.
    std::unique_ptr<Surface> CreateSurface(int width, int height) override {
        return std::make_unique<NullSurface>(width, height);
    }
    // All three bytes are equal, so the grey is the same in RGB or BGR order.
    Color ButtonFaceColor() const override { return 0xF0F0F0; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }

private:
    int width_;
    int height_;
};
