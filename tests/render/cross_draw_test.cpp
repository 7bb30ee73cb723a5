// Drawing checked on the pixels of a real picture.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <optional>
#include <sstream>

#include "model/cross.h"
#include "model/look.h"
#include "model/text1250.h"
#include "render/export_render.h"
#include "render/qtcanvas.h"

namespace {

constexpr QRgb TEXTURE = qRgb(200, 220, 240);

class Drawing : public testing::Test {
protected:
    void SetUp() override {
        AppearanceSettings& s = look;
        QImage tile(CELL_WIDTH, CELL_HEIGHT, QImage::Format_RGB32);
        tile.fill(TEXTURE);
        // A white corner: the picture's earlier pixels must show through it.
        for (int x = 0; x < 4; ++x) tile.setPixel(x, 0, qRgb(255, 255, 255));
        s.textureTiles[0] = std::make_shared<QtImage>(tile);
        s.ApplyTexture();
        picture.fill(qRgb(1, 2, 3));
    }

    // The crossword drawn on the picture in the fixture's look, as Create draws it.
    std::unique_ptr<krizovka> Read(const std::string& file) {
        std::istringstream in(file);
        auto k = krizovka::Read(in);
        k->targetPicture = &canvas;
        k->look = &look;
        k->DrawGrid();
        return k;
    }

    // A pixel of the cell's background, away from its letter and its outline.
    QRgb Background(const policko& cell) {
        return picture.pixel(cell.Left() + 35, cell.Top() + 28);
    }

    bool CellHas(const policko& cell, QRgb colour) {
        for (int y = cell.Top() + 1; y < cell.Bottom() - 1; ++y) {
            for (int x = cell.Left() + 1; x < cell.Right() - 1; ++x) {
                if (picture.pixel(x, y) == colour) return true;
            }
        }
        return false;
    }

    AppearanceSettings look;
    QImage picture{800, 800, QImage::Format_RGB32};
    QtCanvas canvas{&picture};
};

QRgb Rgb(Color c) { return ToQColor(c).rgb(); }

TEST_F(Drawing, LetterCellBackgroundTellsItsState) {
    auto k = Read("3 4\r\n*AB*\r\n-KOS\r\n*C**\r\n");
    const AppearanceSettings& s = look;
    EXPECT_EQ(Background(k->At(0, 1)), Rgb(s.currentColor));    // cursor
    EXPECT_EQ(Background(k->At(0, 2)), Rgb(s.highlightColor));  // its word
    EXPECT_EQ(Background(k->At(1, 2)), Rgb(s.secretColor));     // secret
    EXPECT_EQ(Background(k->At(2, 1)), Rgb(s.backgroundColor));
    // The outline is grey on the cell's outer pixels.
    EXPECT_EQ(picture.pixel(k->At(2, 1).Left(), k->At(2, 1).Top() + 10), qRgb(128, 128, 128));
    EXPECT_EQ(picture.pixel(k->At(2, 1).Right() - 1, k->At(2, 1).Top() + 10), qRgb(128, 128, 128));

    // The cursor colour wins over the secret colour, and a highlighted secret cell stays secret.
    k->At(0, 1).ClearCursor(*k);
    k->At(1, 2).SetCursor(*k);
    EXPECT_EQ(Background(k->At(1, 2)), Rgb(s.currentColor));
    k->At(1, 2).ClearCursor(*k);
    k->At(1, 3).FlipHighlight(*k);
    EXPECT_EQ(Background(k->At(1, 3)), Rgb(s.secretColor));
}

TEST_F(Drawing, WrongLetterIsRedUntilUnmarked) {
    auto k = Read("1 2\r\n*A\r\n\r\n*X\r\n");
    policko& cell = k->At(0, 1);
    EXPECT_FALSE(CellHas(cell, qRgb(255, 0, 0)));
    cell.MarkIfWrong(*k);
    EXPECT_TRUE(cell.wrong);
    EXPECT_TRUE(CellHas(cell, qRgb(255, 0, 0)));

    look.letterColor = ColorOf(0, 0, 255);
    cell.UnmarkWrong(*k);
    EXPECT_FALSE(CellHas(cell, qRgb(255, 0, 0)));
    EXPECT_TRUE(CellHas(cell, qRgb(0, 0, 255)));

    // Marking a legend cell does nothing.
    k->At(0, 0).MarkIfWrong(*k);
    EXPECT_FALSE(k->At(0, 0).wrong);
}

TEST_F(Drawing, LegendTextShowsOnlyWhileSolving) {
    auto k = Read("2 3\r\n*BC\r\nD**\r\n");
    const policko& legend = k->At(0, 0);
    EXPECT_EQ(legend.kind, ckLegendBoth);
    EXPECT_TRUE(CellHas(legend, qRgb(0, 0, 0)));
    EXPECT_TRUE(CellHas(legend, TEXTURE));
    // The white corner of the texture lets the earlier pixels through.
    EXPECT_EQ(picture.pixel(0, 0), qRgb(1, 2, 3));

    k->solvingMode = false;
    k->At(0, 0).Draw(*k);
    EXPECT_FALSE(CellHas(legend, qRgb(0, 0, 0)));
    EXPECT_TRUE(CellHas(legend, TEXTURE));
}

// A long legend line is drawn smaller instead of running up to the next cell: the last
// columns of the legend cell stay free of text.
TEST_F(Drawing, LongLegendLinesStayOffTheCellsRightEdge) {
    struct Case {
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {"one line", "1 6\r\n*BRRST\r\n"},
        {"two lines", "2 7\r\n*BRRSTT\r\nVSTRNK*\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picture.fill(qRgb(1, 2, 3));
        auto k = Read(c.file);
        const policko& legend = k->At(0, 0);
        int rightmost = 0;
        for (int y = legend.Top(); y < legend.Bottom(); ++y) {
            for (int x = legend.Left(); x < legend.Right(); ++x) {
                if (qGray(picture.pixel(x, y)) < 100) rightmost = std::max(rightmost, x);
            }
        }
        ASSERT_GT(rightmost, legend.Left() + 10) << "no legend text";
        EXPECT_LT(rightmost, legend.Right() - 2) << "text reaches the cell's right edge";
    }
}

// On paper a black-and-white secret cell is hatched; its letter stands on white, no hatching
// line running through or along it.
TEST(PaperDrawing, ALetterInAHatchedCellStandsOnWhite) {
    const auto render = [](std::optional<Color> ground) {
        QImage page(4 * CELL_WIDTH, 4 * CELL_HEIGHT, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.scale(4, 4);
        QtCanvas canvas(&painter, QtCanvas::Medium::Paper);
        canvas.SetPenColor(0);
        if (ground) {
            canvas.SetBrushColor(*ground);
        } else {
            canvas.SetBrushHatched();
        }
        canvas.Rectangle(0, 0, CELL_WIDTH, CELL_HEIGHT);
        canvas.SetBrushClear();
        canvas.SetFontColor(0);
        canvas.SetFontSize(13);
        canvas.TextOut(12, 5, Utf8ToCp1250("W"));
        painter.end();
        return page;
    };
    const QImage plain = render(ColorOf(255, 255, 255));
    const QImage hatched = render(std::nullopt);
    const auto dark = [](const QImage& image, int x, int y) {
        return qGray(image.pixel(x, y)) < 160;
    };
    // The letter's ink, away from the outline.
    QRect ink;
    for (int y = 8; y < plain.height() - 8; ++y) {
        for (int x = 8; x < plain.width() - 8; ++x) {
            if (dark(plain, x, y)) ink |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(ink.isEmpty());
    int stray = 0;
    const QRect around = ink.adjusted(-3, -3, 3, 3);
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            if (dark(hatched, x, y) && !dark(plain, x, y)) ++stray;
        }
    }
    EXPECT_EQ(stray, 0) << "hatching pixels around the letter";
}

// Hatching is a brush of its own: every colour a look can hold is drawn as that colour, the
// grey that once stood for hatching included.
TEST(PaperDrawing, EveryColourFillsPlainlyOnPaperAndOnScreen) {
    for (const Color colour : {ColorOf(194, 193, 192), ColorOf(192, 192, 192), ColorOf(0, 0, 0)}) {
        for (const auto medium : {QtCanvas::Medium::Paper, QtCanvas::Medium::Screen}) {
            QImage page(2 * CELL_WIDTH, 2 * CELL_HEIGHT, QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter painter(&page);
            painter.scale(2, 2);
            QtCanvas canvas(&painter, medium);
            canvas.SetPenColor(colour);
            canvas.SetBrushColor(colour);
            canvas.Rectangle(0, 0, CELL_WIDTH, CELL_HEIGHT);
            painter.end();
            int other = 0;
            for (int y = 4; y < page.height() - 4; ++y) {
                for (int x = 4; x < page.width() - 4; ++x) other += page.pixel(x, y) != Rgb(colour);
            }
            EXPECT_EQ(other, 0) << std::hex << colour << " on "
                                << (medium == QtCanvas::Medium::Paper ? "paper" : "screen");
        }
    }
}

TEST_F(Drawing, AreaRightOfAndBelowTheGridIsButtonFaceAndTheLastFramesAreWhole) {
    std::string file = "4 5\r\n";
    for (int r = 0; r < 4; ++r) file += "*ABCD\r\n";
    auto k = Read(file);
    const QRgb face = QGuiApplication::palette().color(QPalette::Window).rgb();
    const QRgb outline = qRgb(128, 128, 128);
    // The last column's right outline and the last row's bottom outline stay.
    EXPECT_EQ(picture.pixel(200, 100), face);
    EXPECT_EQ(picture.pixel(199, 100), outline);
    EXPECT_EQ(picture.pixel(198, 100), Rgb(look.backgroundColor));
    EXPECT_EQ(picture.pixel(50, 128), face);
    EXPECT_EQ(picture.pixel(50, 127), outline);
    EXPECT_EQ(picture.pixel(50, 126), Rgb(look.backgroundColor));
    EXPECT_EQ(picture.pixel(799, 799), face);
}

TEST_F(Drawing, LargeGridsDrawBeyond800Pixels) {
    QImage large(4000, 3200, QImage::Format_RGB32);
    QtCanvas largeCanvas(&large);
    std::string file = "100 100\r\n";
    for (int r = 0; r < 100; ++r) file += std::string(100, 'A') + "\r\n";
    std::istringstream in(file);
    auto k = krizovka::Create(in, &largeCanvas);
    EXPECT_EQ(large.pixel(99 * 40 + 35, 99 * 32 + 28), Rgb(look.backgroundColor));
    // The grid fills the picture: its last pixel column is the last cells' right outline.
    EXPECT_EQ(large.pixel(3999, 100), qRgb(128, 128, 128));
    EXPECT_EQ(large.pixel(3998, 100), Rgb(look.backgroundColor));
}

}  // namespace

namespace {

// On paper a secret cell is hatched only for black-and-white printing; in colour it has the
// look's colour, the grey that once stood for hatching too.
TEST(PaperDrawing, SecretCellsAreHatchedOnlyInBlackAndWhite) {
    std::istringstream file(
        Utf8ToCp1250("3 4\r\n*|**\r\n-KOS\r\n*ÁNO\r\n\r\n*|**\r\n-___\r\n*___\r\n"));
    const auto grid = krizovka::Read(file);
    AppearanceSettings look = DefaultAppearance();
    look.secretColor = ColorOf(194, 193, 192);
    for (const bool blackAndWhite : {false, true}) {
        SCOPED_TRACE(blackAndWhite ? "black and white" : "colour");
        QImage page(4 * CELL_WIDTH * 2, 3 * CELL_HEIGHT * 2, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            PaintGridInBox(painter, *grid, look, blackAndWhite, QRectF(page.rect()), 2 * 96.0);
        }
        // The secret cell at row 1, column 3, away from its outline.
        int grey = 0, white = 0, dark = 0, all = 0;
        for (int y = 1 * 64 + 6; y < 2 * 64 - 6; ++y) {
            for (int x = 3 * 80 + 6; x < 4 * 80 - 6; ++x) {
                const QRgb pixel = page.pixel(x, y);
                ++all;
                grey += pixel == qRgb(194, 193, 192);
                white += pixel == qRgb(255, 255, 255);
                dark += qGray(pixel) < 100;
            }
        }
        if (blackAndWhite) {
            EXPECT_EQ(grey, 0);
            EXPECT_GT(white, all / 4);
            EXPECT_GT(dark, all / 50) << "hatching lines";
        } else {
            EXPECT_GT(grey, all * 9 / 10);
        }
    }
}

}  // namespace
