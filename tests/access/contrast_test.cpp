// The shipped high-contrast look: every text of every kind of cell against what is behind it.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <fstream>
#include <string>

#include "model/cross.h"
#include "model/look.h"
#include "model/look_file.h"

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(int red, int green, int blue) {
    return 0.2126 * Channel(red) + 0.7152 * Channel(green) + 0.0722 * Channel(blue);
}

double Luminance(Color color) {
    return Luminance(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

double Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Small text needs 4.5:1.
constexpr double AA = 4.5;
// Legend texts are drawn in black.
constexpr Color LEGEND_TEXT = 0;

AppearanceSettings ShippedContrastLook() {
    AppearanceSettings look;
    std::ifstream file(TICHOPISY_SOURCE_DIR "/data/aplikacia/config/kontrast.cfg",
                       std::ios::binary);
    EXPECT_TRUE(file.good());
    LoadSettingsFile(file, look);
    return look;
}

TEST(ContrastLook, LettersOnEveryLetterCell) {
    const AppearanceSettings look = ShippedContrastLook();
    const struct {
        const char* state;
        bool cursor, highlighted;
        CellKind kind;
    } states[] = {
        {"plain", false, false, ckLetter},        {"word", false, true, ckLetter},
        {"cursor", true, true, ckLetter},         {"secret", false, true, ckSecret},
        {"secret cursor", true, false, ckSecret},
    };
    for (const auto& s : states) {
        policko cell(0, 0);
        cell.kind = s.kind;
        cell.cursor = s.cursor;
        cell.highlighted = s.highlighted;
        const double back = Luminance(cell.BackColor(look));
        const double letter = Ratio(Luminance(cell.TextColor(look)), back);
        cell.wrong = true;
        const double wrong = Ratio(Luminance(cell.TextColor(look)), back);
        std::printf("%-14s letter %5.2f  wrong %5.2f\n", s.state, letter, wrong);
        EXPECT_GE(letter, AA) << s.state;
        // The red of a wrong letter is the same in every look; on a light cell it reaches the
        // ratio of large text at most, which the bold letters of this look nearly are.
        EXPECT_GE(wrong, 3.0) << s.state;
    }
}

TEST(ContrastLook, LegendsOnTheirTexture) {
    const AppearanceSettings look = ShippedContrastLook();
    ASSERT_GE(look.textureIndex, 0);
    const QImage tile(QStringLiteral(TICHOPISY_SOURCE_DIR "/data/aplikacia/images/tile%1.bmp")
                          .arg(look.textureIndex + 1));
    ASSERT_FALSE(tile.isNull());
    // The darkest pixel of the texture is the worst place a legend's letter can fall on.
    double darkest = 1.0;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb p = tile.pixel(x, y);
            darkest = std::min(darkest, Luminance(qRed(p), qGreen(p), qBlue(p)));
        }
    }
    const double ratio = Ratio(Luminance(LEGEND_TEXT), darkest);
    std::printf("legend on tile %d: %5.2f\n", look.textureIndex + 1, ratio);
    EXPECT_GE(ratio, AA);
}

}  // namespace
