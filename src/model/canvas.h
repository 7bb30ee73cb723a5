// The drawing surface the crossword paints itself on, independent of any toolkit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// 0x00BBGGRR: red in the low byte, then green, then blue.
using Color = std::int32_t;

constexpr Color ColorOf(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

struct FontSpec {
    std::string face;  // Windows-1250 bytes
    bool bold = false;
    bool italic = false;
};

// A bitmap that can be drawn onto a canvas.
class Image {
public:
    virtual ~Image() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

class Surface;

// Whatever the crossword paints on: a picture that keeps its pixels, one paint of a window's
// view, a printed page.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetPenColor(Color color) = 0;
    // A solid brush in the given colour.
    virtual void SetBrushColor(Color color) = 0;
    // No fill: rectangles are outlined only and text leaves the background untouched.
    virtual void SetBrushClear() = 0;
    // Black lines on white, for a black-and-white page; a canvas that cannot hatch fills white.
    // Not a colour, so that no colour of a look can turn into hatching.
    virtual void SetBrushHatched() = 0;
    // Outlined with the pen on its outermost pixels and filled with the brush,
    // covering x1 <= x < x2 and y1 <= y < y2.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;

    // Takes over face, bold and italic; size and colour stay.
    virtual void SetFont(const FontSpec& font) = 0;
    virtual void SetFontSize(int points) = 0;
    virtual void SetFontColor(Color color) = 0;
    // Text with its top-left corner at (x, y); with a solid brush its background is filled.
    virtual void TextOut(int x, int y, const std::string& cp1250) = 0;
    // How wide TextOut would draw the text in the current font, in the crossword's pixels.
    virtual double TextWidth(const std::string& cp1250) = 0;

    virtual void Draw(int x, int y, const Image& image) = 0;
    // Pixels of the transparent colour leave the canvas's earlier pixels visible.
    virtual void DrawTransparent(int x, int y, const Image& image, Color transparent) = 0;

    // The platform's default sans-serif face at 8 points, as on a fresh surface.
    virtual void SetDefaultFont() = 0;
    // Nothing is drawn outside x1 <= x < x2, y1 <= y < y2 until Unclip.
    virtual void ClipTo(int x1, int y1, int x2, int y2) = 0;
    virtual void Unclip() = 0;

    // An off-screen bitmap with a canvas of its own: clear brush and the platform's
    // default sans-serif face at 8 points, black.
    virtual std::unique_ptr<Surface> CreateSurface(int width, int height) = 0;

    // The system's colour of dialog backgrounds, for the area around the grid.
    virtual Color ButtonFaceColor() const = 0;
};

class Surface : public Canvas, public Image {};

// A window's view of the crossword paints the cells again whenever it needs them; the model
// only tells it which area now looks different.
class PictureView {
public:
    virtual ~PictureView() = default;
    // The area x1 <= x < x2, y1 <= y < y2, in the crossword's own pixels.
    virtual void Changed(int x1, int y1, int x2, int y2) = 0;
};
