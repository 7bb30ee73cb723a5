// Draws the program's icon as PNGs in the sizes of the hicolor icon theme, after the
// hand-made SVG in packaging/icons.
//
// Usage: make_icons OUTPUT_FOLDER
// Writes OUTPUT_FOLDER/<size>x<size>/apps/io.github.tichopisy.Tichopisy.png. The PNGs are
// committed; run this only to change them, and change the SVG with them.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextStream>

namespace {

const QColor INK(0x28, 0x28, 0x30);
const QColor PAPER(0xfc, 0xfc, 0xf6);
const QColor LINE(0x80, 0x80, 0x88);
const QColor LEGEND(0x96, 0x6e, 0x46);
const QColor HIGHLIGHT(0xaa, 0xc8, 0xfa);

struct Cell {
    QColor fill;
    const char* text;
    bool legend;
};

// Row by row, as in the SVG: legends on the top row and the left column, the words TI and CH.
const Cell CELLS[9] = {
    {LEGEND, "", true},   {LEGEND, "CT", true},    {LEGEND, "H", true},
    {LEGEND, "T", true},  {HIGHLIGHT, "T", false}, {HIGHLIGHT, "I", false},
    {LEGEND, "CH", true}, {PAPER, "C", false},     {PAPER, "H", false},
};

void Text(QPainter& p, const QRectF& cell, const char* text, int pixelSize, const QColor& color,
          qreal baseline) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(color);
    const QString s = QString::fromLatin1(text);
    const qreal width = p.fontMetrics().horizontalAdvance(s);
    p.drawText(QPointF(cell.center().x() - width / 2, cell.top() + baseline), s);
}

// Drawn in the SVG's 256-unit space; below 48 pixels the legends' small letters would be
// a blur, so they are left out.
QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 256.0, size / 256.0);
    p.setPen(QPen(INK, 8));
    p.setBrush(PAPER);
    p.drawRoundedRect(QRectF(12, 12, 232, 232), 24, 24);
    for (int i = 0; i < 9; ++i) {
        const QRectF cell(20 + (i % 3) * 72, 20 + (i / 3) * 72, 72, 72);
        p.setPen(QPen(LINE, 4));
        p.setBrush(CELLS[i].fill);
        p.drawRect(cell);
        if (CELLS[i].legend) {
            if (size >= 48) Text(p, cell, CELLS[i].text, 24, PAPER, 44);
        } else {
            Text(p, cell, CELLS[i].text, 48, INK, 53);
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: make_icons OUTPUT_FOLDER\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = folder + QStringLiteral("/%1x%1/apps").arg(size);
        QDir().mkpath(dir);
        const QString path = dir + QStringLiteral("/io.github.tichopisy.Tichopisy.png");
        if (!Icon(size).save(path, "PNG")) {
            err << "could not write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
