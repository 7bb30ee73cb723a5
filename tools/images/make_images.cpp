// Draws the program's bitmaps: the seven legend textures, tile.bmp and the intro picture.
//
// Usage: make_images OUTPUT_FOLDER [PREVIEW_FOLDER]
// The bitmaps are committed; run this only to change them. With a preview folder it also
// writes each picture as PNG there, for looking at them.

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

constexpr int kCellWidth = 40;
constexpr int kCellHeight = 32;

// Same sequence on every run, so regenerating an unchanged picture gives the same bytes.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    // A value in [-1, 1].
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    uint32_t state_;
};

// Pure white is the transparent colour of a legend cell, so texture pixels stop just short.
QRgb Shade(double r, double g, double b) {
    auto clamp = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 250); };
    return qRgb(clamp(r), clamp(g), clamp(b));
}

using PixelFn = std::function<QRgb(int x, int y)>;

QImage Texture(const PixelFn& pixel) {
    QImage image(kCellWidth, kCellHeight, QImage::Format_RGB32);
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) image.setPixel(x, y, pixel(x, y));
    }
    return image;
}

QImage Paper() {
    Noise noise(11);
    return Texture([&](int, int) {
        double n = noise.Next() * 4.0;
        return Shade(246 + n, 241 + n, 226 + n);
    });
}

QImage Linen() {
    Noise rows(23), cols(29), grain(31);
    double rowShade[kCellHeight], colShade[kCellWidth];
    for (double& v : rowShade) v = rows.Next() * 5.0;
    for (double& v : colShade) v = cols.Next() * 5.0;
    return Texture([&](int x, int y) {
        // Threads alternate over and under, so the weave shows as a faint checker of threads.
        double thread = ((x + y) % 2 == 0) ? rowShade[y] : colShade[x];
        double n = thread + grain.Next() * 1.5;
        return Shade(236 + n, 231 + n, 216 + n);
    });
}

QImage Stripes() {
    return Texture([](int x, int y) {
        int band = (x + y) % 8;
        double t = band < 4 ? 0.0 : 1.0;
        // One soft pixel at each edge of a stripe.
        if (band == 0 || band == 4) t = 0.5;
        return Shade(238 - 12 * t, 244 - 9 * t, 250 - 4 * t);
    });
}

QImage Dots() {
    QImage image = Texture([](int, int) { return Shade(248, 245, 233); });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(226, 214, 192));
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            double x = col * 8 + (row % 2 ? 6.0 : 2.0);
            double y = row * 8 + 4.0;
            painter.drawEllipse(QPointF(x, y), 1.3, 1.3);
        }
    }
    return image;
}

QImage Gradient() {
    return Texture([](int, int y) {
        double t = static_cast<double>(y) / (kCellHeight - 1);
        return Shade(240 - 18 * t, 249 - 12 * t, 236 - 20 * t);
    });
}

QImage Wood() {
    Noise noise(47);
    return Texture([&](int x, int y) {
        // Growth rings: bands along x that bend slowly, with a fine fibre noise on top.
        double ring = std::sin((y + 2.5 * std::sin(x * 0.16) + 0.9 * std::sin(x * 0.57)) * 0.9);
        double n = ring * 7.0 + noise.Next() * 2.0;
        return Shade(238 + n, 222 + n, 192 + n * 1.2);
    });
}

QImage Check() {
    return Texture([](int x, int y) {
        bool dark = ((x / 4) + (y / 4)) % 2 == 1;
        return dark ? Shade(231, 223, 238) : Shade(243, 238, 246);
    });
}

// Not read by the program; a plain framed cell keeps it meaningful if anyone looks.
QImage PlainTile() {
    QImage image = Texture([](int, int) { return Shade(228, 232, 238); });
    QPainter painter(&image);
    painter.setPen(QColor(150, 158, 170));
    painter.drawRect(0, 0, kCellWidth - 1, kCellHeight - 1);
    return image;
}

QFont Font(const QString& family, int pixelSize, QFont::Weight weight, bool italic = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// One legend cell of the motif: a texture with its consonants in small black type.
void DrawLegendCell(QPainter& painter, const QRect& cell, const QImage& texture,
                    const QStringList& lines) {
    painter.drawImage(cell.topLeft(), texture);
    if (lines.isEmpty()) return;
    painter.setPen(Qt::black);
    painter.setFont(Font(QStringLiteral("DejaVu Sans"), 10, QFont::Normal));
    if (lines.size() == 1) {
        painter.drawText(cell.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, lines[0]);
    } else {
        painter.drawText(QRect(cell.left() + 2, cell.top() + 1, cell.width() - 2, 14),
                         Qt::AlignLeft | Qt::AlignVCenter, lines[0]);
        painter.drawText(QRect(cell.left() + 2, cell.top() + 15, cell.width() - 2, 14),
                         Qt::AlignLeft | Qt::AlignVCenter, lines[1]);
    }
}

void DrawLetterCell(QPainter& painter, const QRect& cell, const QColor& back,
                    const QString& letter) {
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(back);
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(20, 30, 60));
    painter.setFont(Font(QStringLiteral("DejaVu Sans"), 18, QFont::Normal));
    painter.drawText(cell, Qt::AlignCenter, letter);
}

// The intro: a small tichopis at the left, the name and subtitle at the right. The main
// window is only 35 pixels wider than this picture and shows it from x = 41, so the right
// edge stays plain background that may be cut off.
QImage Intro(const QImage& paper, const QImage& linen, int ratio) {
    QImage image(400 * ratio, 250 * ratio, QImage::Format_RGB32);
    // Drawn in the same coordinates at every ratio: a sharp screen gets the same picture.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, 250);
    sky.setColorAt(0.0, QColor(246, 240, 226));
    sky.setColorAt(1.0, QColor(222, 230, 240));
    painter.fillRect(image.rect(), sky);

    // A small real grid, half solved: BOD, OKO, DOM both ways, OKO across secret.
    const int left = 14, top = 62;
    auto cell = [&](int row, int col) {
        return QRect(left + col * kCellWidth, top + row * kCellHeight, kCellWidth, kCellHeight);
    };
    painter.setRenderHint(QPainter::Antialiasing, false);
    QRect frame = cell(0, 0).united(cell(3, 3)).adjusted(-3, -3, 3, 3);
    painter.fillRect(frame.translated(4, 4), QColor(0, 0, 0, 40));
    painter.fillRect(frame, QColor(128, 128, 128));
    DrawLegendCell(painter, cell(0, 0), linen, {});
    DrawLegendCell(painter, cell(0, 1), paper, {QStringLiteral("BD")});
    DrawLegendCell(painter, cell(0, 2), paper, {QStringLiteral("K")});
    DrawLegendCell(painter, cell(0, 3), paper, {QStringLiteral("DM")});
    DrawLegendCell(painter, cell(1, 0), paper, {QStringLiteral("BD")});
    DrawLegendCell(painter, cell(2, 0), paper, {QStringLiteral("* * *")});
    DrawLegendCell(painter, cell(3, 0), paper, {QStringLiteral("DM")});
    const QColor plain(252, 252, 246), secret(255, 236, 170), current(176, 214, 255);
    const char* solved[3] = {"BOD", "OK ", "D  "};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            QColor back = row == 1 ? secret : plain;
            if (row == 1 && col == 2) back = current;
            const char letter = solved[row][col];
            DrawLetterCell(painter, cell(row + 1, col + 1), back,
                           letter == ' ' ? QString() : QString(QChar::fromLatin1(letter)));
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);

    // The name, with a soft shadow.
    const QString name = QStringLiteral("Tichopisy");
    QFont title = Font(QStringLiteral("P052"), 50, QFont::Bold, true);
    const QRect titleBox(178, 48, 196, 70);
    painter.setFont(title);
    QFontMetrics metrics(title);
    int fitted = 50;
    while (metrics.horizontalAdvance(name) > titleBox.width() - 8 && fitted > 20) {
        title.setPixelSize(--fitted);
        metrics = QFontMetrics(title);
    }
    painter.setFont(title);
    painter.setPen(QColor(0, 0, 0, 50));
    painter.drawText(titleBox.translated(2, 3), Qt::AlignCenter, name);
    painter.setPen(QColor(40, 62, 110));
    painter.drawText(titleBox, Qt::AlignCenter, name);

    painter.setPen(QPen(QColor(190, 150, 80), 1.5));
    painter.drawLine(QPointF(204, 122), QPointF(348, 122));

    painter.setPen(QColor(70, 70, 80));
    painter.setFont(Font(QStringLiteral("P052"), 17, QFont::Normal, true));
    painter.drawText(QRect(178, 128, 196, 26), Qt::AlignCenter,
                     QString::fromUtf8("tichá krížovka"));
    painter.setFont(Font(QStringLiteral("DejaVu Sans"), 12, QFont::Normal));
    painter.drawText(QRect(178, 158, 196, 20), Qt::AlignCenter,
                     QString::fromUtf8("lúštenie a tvorba tichopisov"));

    painter.setPen(QColor(120, 120, 130));
    painter.setFont(Font(QStringLiteral("DejaVu Sans"), 10, QFont::Normal));
    painter.drawText(QRect(178, 196, 196, 16), Qt::AlignCenter, QStringLiteral("verzia 1.0"));
    painter.drawText(QRect(4, 222, 370, 16), Qt::AlignCenter,
                     QString::fromUtf8("Čítaj krížovku klávesom F3, novú vytvoríš klávesom F6."));
    painter.end();
    return image;
}

// A 24-bit BMP: the format the program and its textures have always used.
bool Save(const QImage& image, const QString& folder, const QString& name, const QString& preview) {
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (!rgb.save(QDir(folder).filePath(name + QStringLiteral(".bmp")), "BMP")) return false;
    if (!preview.isEmpty()) {
        return rgb.save(QDir(preview).filePath(name + QStringLiteral(".png")), "PNG");
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: make_images OUTPUT_FOLDER [PREVIEW_FOLDER]\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString preview = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(folder);
    if (!preview.isEmpty()) QDir().mkpath(preview);

    const QImage textures[] = {Paper(), Linen(), Stripes(), Dots(), Gradient(), Wood(), Check()};
    bool ok = true;
    for (int i = 0; i < 7; ++i) {
        ok = Save(textures[i], folder, QStringLiteral("tile%1").arg(i + 1), preview) && ok;
    }
    ok = Save(PlainTile(), folder, QStringLiteral("tile"), preview) && ok;
    ok = Save(Intro(textures[0], textures[1], 1), folder, QStringLiteral("intro"), preview) && ok;
    ok =
        Save(Intro(textures[0], textures[1], 2), folder, QStringLiteral("intro@2x"), preview) && ok;
    if (!ok) {
        err << "could not write the pictures into " << folder << "\n";
        return 1;
    }
    return 0;
}
