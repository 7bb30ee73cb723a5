// The small pictures of the menu items, drawn in code so they need no image files.
#include "app/menu_icons.h"

#include <QFont>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

namespace {
using Painter = std::function<void(QPainter&)>;

// The shared palette. The colours are read when a picture is drawn, so changing one recolours each
// picture that uses it.
const QColor INK(40, 40, 48);
const QColor PAPER(252, 252, 246);
const QColor FOLDER(236, 186, 60);
const QColor BLUE(52, 108, 196);
const QColor GREEN(46, 150, 72);
const QColor RED(204, 52, 44);
const QColor GREY(128, 128, 136);
const QColor LEGEND(150, 112, 70);

// Replaces the pen alone and leaves the brush, so the next shape is still filled with whatever
// brush was set last. Round caps reach half the pen width past the ends of a line: at width 2, a
// line ending at 14 is inked up to 15.
void Pen(QPainter& p, const QColor& color, qreal width = 1.2) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Coordinates count in a square of 16 units. The half units lay a pen of width 1 exactly over one
// row or column of pixels: an edge at 3.5 inks from 3 to 4 and stays sharp. The upper right corner
// is cut off by 3 units.
void Document(QPainter& p) {
    Pen(p, INK, 1);
    p.setBrush(PAPER);
    QPainterPath path;
    path.moveTo(3.5, 1.5);
    path.lineTo(9.5, 1.5);
    path.lineTo(12.5, 4.5);
    path.lineTo(12.5, 14.5);
    path.lineTo(3.5, 14.5);
    // Closing the path strokes the left edge, from (3.5, 14.5) back to the start; without it that
    // side would be filled but have no outline.
    path.closeSubpath();
    p.drawPath(path);
}

// Draws inside the square of side s whose upper left corner is (x, y). The body is set in by half
// a unit to keep its outline inside: for 1, 1, 14 it runs from 1.5 to 14.5, its ink from 1 to 15.
// The two light panels are fractions of s and scale with it; the corner radius stays 1.5.
void Floppy(QPainter& p, qreal x, qreal y, qreal s) {
    Pen(p, INK, 1);
    p.setBrush(BLUE);
    p.drawRoundedRect(QRectF(x + 0.5, y + 0.5, s - 1, s - 1), 1.5, 1.5);
    p.setBrush(PAPER);
    p.drawRect(QRectF(x + s * 0.22, y + 0.5, s * 0.56, s * 0.36));
    p.setBrush(QColor(220, 226, 236));
    p.drawRect(QRectF(x + s * 0.2, y + s * 0.58, s * 0.6, s * 0.36));
}

// Saving and restoring keeps the shift, the pen and the brush from leaking into the caller's
// drawing. With a shift of 3, 0 the corner (13, 7) lands on x = 16, the edge of the picture, so a
// larger dx would cut the pencil off.
void Pencil(QPainter& p, qreal dx, qreal dy) {
    p.save();
    p.translate(dx, dy);
    Pen(p, INK, 0.9);
    p.setBrush(QColor(240, 196, 64));
    QPolygonF body({{3, 13}, {11, 5}, {13, 7}, {5, 15}});
    p.drawPolygon(body);
    p.setBrush(QColor(250, 220, 180));
    // The tip shares the edge from (3, 13) to (5, 15) with the body, so the two polygons have to
    // be changed together.
    p.drawPolygon(QPolygonF({{3, 13}, {5, 15}, {1.5, 16}}));
    p.restore();
}

void Gear(QPainter& p, QPointF c, qreal r) {
    Pen(p, INK, 1);
    p.setBrush(QColor(160, 168, 184));
    QPainterPath path;
    for (int i = 0; i < 16; ++i) {
        const qreal angle = i * 3.14159265 / 8;
        const qreal radius = (i % 2 == 0) ? r : r * 0.72;
        const QPointF pt(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        if (i == 0) {
            path.moveTo(pt);
        } else {
            path.lineTo(pt);
        }
    }
    path.closeSubpath();
    p.drawPath(path);
    p.setBrush(PAPER);
    p.drawEllipse(c, r * 0.3, r * 0.3);
}

// The two ends must differ, because the direction is their difference divided by its length. The
// head reaches 1.5 past the given end: from (6, 8) to (14, 8) the tip is at (15.5, 8) and the base
// corners are at (11.5, 5.5) and (11.5, 10.5).
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
    Pen(p, color, 1.8);
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    p.setBrush(color);
    // At the shaft's width of 1.8 the outline would swell and blunt the small head.
    Pen(p, color, 1);
    p.drawPolygon(QPolygonF({to + u * 1.5, to - u * 2.5 + n * 2.5, to - u * 2.5 - n * 2.5}));
}

// A small grid of cells; fill says which are legend (dark) cells.
void Grid(QPainter& p, const char* cells, const QColor& letterColor = PAPER) {
    // The string is read row by row and must hold at least nine characters: '#' is a legend cell,
    // 'h' a highlighted one, anything else a letter cell. Character 5 is row 1, column 2, drawn at
    // (10.5, 7). The grid spans 1.5 to 15 across and 2.5 to 16 down, and pictures that draw over
    // single rows rely on these numbers.
    Pen(p, GREY, 1);
    for (int i = 0; i < 9; ++i) {
        const int row = i / 3;
        const int col = i % 3;
        const QRectF cell(1.5 + col * 4.5, 2.5 + row * 4.5, 4.5, 4.5);
        p.setBrush(cells[i] == '#'   ? LEGEND
                   : cells[i] == 'h' ? QColor(170, 200, 250)
                                     : letterColor);
        p.drawRect(cell);
    }
}

void Letter(QPainter& p, const QString& text, const QColor& color, int pixelSize, QRectF box,
            bool bold = true) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels follows the picture's own units instead of the screen's DPI, so the glyph
    // keeps its proportion to the shapes around it at both densities.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.setFont(font);
    // Text takes its colour from the pen, not the brush. This pen stays set afterwards, so a shape
    // drawn after a letter needs its own Pen call.
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

// The circle is centred on (8, 8), as is the 16 by 16 box its callers pass to Letter, so the sign
// sits in the middle.
void Disc(QPainter& p, const QColor& color) {
    Pen(p, color.darker(130), 1);
    p.setBrush(color);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
}

void Cross(QPainter& p, QRectF r) {
    Pen(p, RED, 2);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void Eraser(QPainter& p, qreal dx, qreal dy) {
    p.save();
    p.translate(dx, dy);
    Pen(p, INK, 1);
    p.setBrush(QColor(240, 140, 160));
    p.drawPolygon(QPolygonF({{2, 10}, {8, 4}, {13, 9}, {7, 15}}));
    p.setBrush(QColor(120, 150, 220));
    // Painted over the lower left part of the first polygon, whose edge from (2, 10) to (7, 15) it
    // shares; in the other order it would be hidden.
    p.drawPolygon(QPolygonF({{2, 10}, {4.5, 7.5}, {9.5, 12.5}, {7, 15}}));
    p.restore();
}

void Book(QPainter& p) {
    Pen(p, INK, 1);
    p.setBrush(QColor(170, 60, 60));
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1, 1);
    p.setBrush(PAPER);
    // The page edges reach the right and bottom sides of the cover but start 2 units in from the
    // left, which leaves the spine visible.
    p.drawRect(QRectF(4.5, 11.5, 9, 3));
    Pen(p, QColor(250, 220, 120), 1);
    p.drawLine(QPointF(5.5, 4.5), QPointF(10.5, 4.5));
    p.drawLine(QPointF(5.5, 6.5), QPointF(9.5, 6.5));
}

// The lens is centred on (6, 6) with radius 4.5; the zoom pictures place their plus and minus by
// that centre.
void Magnifier(QPainter& p) {
    Pen(p, INK, 1.4);
    p.setBrush(QColor(200, 230, 250));
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    Pen(p, INK, 2.6);
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
}

void Stopwatch(QPainter& p) {
    Pen(p, INK, 1);
    p.setBrush(QColor(210, 210, 220));
    p.drawRect(QRectF(6.5, 0.5, 3, 2));
    p.setBrush(PAPER);
    p.drawEllipse(QRectF(1.5, 2.5, 13, 13));
    Pen(p, RED, 1.4);
    // Both hands start at (8, 9), the centre of the face, which lies one unit below the middle of
    // the picture to make room for the button.
    p.drawLine(QPointF(8, 9), QPointF(8, 4.5));
    Pen(p, INK, 1.4);
    p.drawLine(QPointF(8, 9), QPointF(11, 10.5));
}

void Bulb(QPainter& p) {
    Pen(p, QColor(170, 130, 20), 1);
    p.setBrush(QColor(255, 222, 80));
    p.drawEllipse(QRectF(3, 1, 10, 10));
    Pen(p, INK, 1);
    p.setBrush(QColor(180, 180, 190));
    // Drawn after the glass and overlapping it by half a unit, so no gap shows between the two.
    p.drawRect(QRectF(5.5, 10.5, 5, 4));
}

// Each knob is 4 high and centred on its track: the tracks lie at 3.5, 8 and 12.5, the knobs start
// 2 higher. The tracks end at x = 10 to leave the right side free for the arrow that callers add
// at x = 12.5.
void Sliders(QPainter& p) {
    Pen(p, GREY, 1.2);
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(2, 3.5 + i * 4.5), QPointF(10, 3.5 + i * 4.5));
    Pen(p, INK, 1);
    p.setBrush(BLUE);
    p.drawRect(QRectF(3, 1.5, 2.5, 4));
    p.drawRect(QRectF(6.5, 6, 2.5, 4));
    p.drawRect(QRectF(4, 10.5, 2.5, 4));
}

void Flag(QPainter& p) {
    Pen(p, INK, 1.4);
    p.drawLine(QPointF(3, 1.5), QPointF(3, 15));
    Pen(p, INK, 0.8);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Neighbouring squares differ in the parity of row plus column; the upper left one has
            // sum 0 and is light.
            p.setBrush((r + c) % 2 ? INK : PAPER);
            p.drawRect(QRectF(3.5 + c * 2.8, 1.5 + r * 2.6, 2.8, 2.6));
        }
    }
}

// A curved arrow turning back (mirrored: going on), for undo and redo.
void TurnArrow(QPainter& p, bool mirrored) {
    p.save();
    if (mirrored) {
        // Together these map x to 16 - x, so the tip at x = 1 moves to x = 15. The order matters:
        // scaling first would give -16 - x and put the arrow outside the picture.
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    Pen(p, BLUE, 2);
    // A path is filled even when it is open, so a brush left set would colour the inside of the
    // bend.
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(5, 6);
    path.lineTo(10, 6);
    // With both control points at x = 16 the bend reaches only x = 14.5, which leaves room for the
    // thick pen.
    path.cubicTo(16, 6, 16, 14, 10, 14);
    path.lineTo(6, 14);
    p.drawPath(path);
    Pen(p, BLUE, 1);
    p.setBrush(BLUE);
    p.drawPolygon(QPolygonF({{1, 6}, {6, 2}, {6, 10}}));
    p.restore();
}

// A full word of three cells and an arrow on to the next one.
void NextWord(QPainter& p) {
    Pen(p, GREY, 1);
    p.setBrush(PAPER);
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(0.5 + 4 * i, 1.5, 4, 5));
    Pen(p, BLUE, 1.6);
    p.drawLine(QPointF(2, 12), QPointF(13, 12));
    p.drawLine(QPointF(10, 9), QPointF(13.5, 12));
    p.drawLine(QPointF(10, 15), QPointF(13.5, 12));
}

// The grid between four corners drawn outwards: as large as the window allows.
void FitWindow(QPainter& p) {
    Pen(p, GREY, 1);
    p.setBrush(PAPER);
    p.drawRect(QRectF(4.5, 4.5, 7, 7));
    Pen(p, INK, 1.4);
    for (const QPointF& corner : {QPointF(1, 1), QPointF(15, 1), QPointF(1, 15), QPointF(15, 15)}) {
        // The arms point from each corner towards the middle: at (15, 1) dx is -3 and dy is 3, so
        // the lines end at (12, 1) and (15, 4).
        const qreal dx = corner.x() < 8 ? 3 : -3;
        const qreal dy = corner.y() < 8 ? 3 : -3;
        p.drawLine(corner, corner + QPointF(dx, 0));
        p.drawLine(corner, corner + QPointF(0, dy));
    }
}

// Builds the table that MenuIcon searches; the keys must equal the items' object names exactly,
// case included. Nothing is drawn here. A function may leave the painter in any state, since it
// gets a fresh one for each pixmap, and within a picture later shapes cover earlier ones.
QHash<QString, Painter> Painters() {
    QHash<QString, Painter> painters;
    painters[QStringLiteral("read")] = [](QPainter& p) {
        Pen(p, INK, 1);
        p.setBrush(FOLDER.darker(115));
        p.drawRoundedRect(QRectF(1.5, 3.5, 12, 10), 1, 1);
        p.setBrush(FOLDER);
        p.drawPolygon(QPolygonF({{1.5, 13.5}, {4, 7}, {15, 7}, {12.5, 13.5}}));
    };
    // A folder with a clock face: the crosswords opened last.
    painters[QStringLiteral("recent")] = [](QPainter& p) {
        Pen(p, INK, 1);
        p.setBrush(FOLDER);
        p.drawRoundedRect(QRectF(0.5, 4.5, 10, 9), 1, 1);
        p.setBrush(PAPER);
        // The face covers the folder's upper right corner and so must come after it. Its centre is
        // (11.5, 5.5), where both hands begin.
        p.drawEllipse(QRectF(7.5, 1.5, 8, 8));
        p.drawLine(QPointF(11.5, 5.5), QPointF(11.5, 3));
        p.drawLine(QPointF(11.5, 5.5), QPointF(13.5, 5.5));
    };
    // A fresh grid with a green plus: a new puzzle to solve; a grid with its code; two sheets
    // of a code, the code copied.
    painters[QStringLiteral("newpuzzle")] = [](QPainter& p) {
        Grid(p, "###.#.#..");
        Pen(p, GREEN, 2.2);
        p.drawLine(QPointF(12.5, 9), QPointF(12.5, 15));
        p.drawLine(QPointF(9.5, 12), QPointF(15.5, 12));
    };
    painters[QStringLiteral("openbycode")] = [](QPainter& p) {
        Grid(p, "##.#.....");
        Letter(p, QStringLiteral("#"), BLUE, 10, QRectF(7, 6, 9, 10));
    };
    painters[QStringLiteral("copycode")] = [](QPainter& p) {
        Pen(p, INK, 1);
        p.setBrush(PAPER);
        p.drawRect(QRectF(1.5, 1.5, 8, 10));
        // The front sheet hides part of the one behind, and the sign below uses the same rectangle
        // to be centred on it.
        p.drawRect(QRectF(6.5, 4.5, 8, 10));
        Letter(p, QStringLiteral("#"), BLUE, 8, QRectF(6.5, 4.5, 8, 10));
    };
    // The window's own icon: a corner of a tichopis.
    painters[QStringLiteral("Form1")] = [](QPainter& p) { Grid(p, "##.#hh#.."); };
    painters[QStringLiteral("save")] = [](QPainter& p) { Floppy(p, 1, 1, 14); };
    painters[QStringLiteral("saveas")] = [](QPainter& p) {
        Floppy(p, 0, 0, 12);
        Pencil(p, 3, 0);
    };
    painters[QStringLiteral("print1")] = [](QPainter& p) {
        Pen(p, INK, 1);
        p.setBrush(PAPER);
        p.drawRect(QRectF(4.5, 1.5, 7, 6));
        // The body is painted over the foot of the upper sheet and then itself covered by the
        // lower one, so the paper seems to pass through it.
        p.setBrush(GREY);
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
        p.setBrush(PAPER);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
    };
    painters[QStringLiteral("export1")] = [](QPainter& p) {
        Document(p);
        Arrow(p, {5, 9}, {15, 9}, GREEN);
    };
    painters[QStringLiteral("Nastavenie1")] = [](QPainter& p) { Gear(p, {8, 8}, 7); };
    // Shares its sliders with the next picture; only the direction and colour of the arrow tell
    // the two apart.
    painters[QStringLiteral("taj1")] = [](QPainter& p) {
        Sliders(p);
        Arrow(p, {12.5, 3}, {12.5, 13}, GREEN);
    };
    painters[QStringLiteral("Ulodosboru1")] = [](QPainter& p) {
        Sliders(p);
        Arrow(p, {12.5, 13}, {12.5, 3}, BLUE);
    };
    painters[QStringLiteral("close1")] = [](QPainter& p) {
        Document(p);
        Cross(p, QRectF(8, 8, 6, 6));
    };
    painters[QStringLiteral("exit1")] = [](QPainter& p) {
        Pen(p, INK, 1);
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(QRectF(1.5, 1.5, 8, 13));
        Arrow(p, {6, 8}, {14, 8}, RED);
    };
    painters[QStringLiteral("select")] = [](QPainter& p) {
        Grid(p, ".........");
        Pen(p, GREY, 1);
        p.setBrush(QColor(170, 200, 250));
        // Covers the middle row of the grid: y = 7 is Grid's 2.5 plus one cell of 4.5. If Grid's
        // cell size or origin changes, these numbers must follow.
        for (int i = 0; i < 3; ++i) p.drawRect(QRectF(1.5 + i * 4.5, 7, 4.5, 4.5));
    };
    painters[QStringLiteral("way")] = [](QPainter& p) {
        Arrow(p, {2, 3}, {13, 3}, BLUE);
        Arrow(p, {3, 3}, {3, 14}, GREEN);
    };
    painters[QStringLiteral("Diakritika1")] = [](QPainter& p) {
        Letter(p, QStringLiteral("á"), INK, 15, QRectF(0, -1, 16, 17));
    };
    painters[QStringLiteral("erase")] = [](QPainter& p) { Eraser(p, 0, 0); };
    painters[QStringLiteral("eraseall")] = [](QPainter& p) {
        Grid(p, "..#.#..#.");
        Cross(p, QRectF(3, 4, 10, 10));
    };
    painters[QStringLiteral("checkall")] = [](QPainter& p) {
        Pen(p, GREEN, 2.6);
        p.drawPolyline(QPolygonF({{2, 8.5}, {6, 12.5}, {14, 3}}));
    };
    painters[QStringLiteral("dodiff")] = [](QPainter& p) {
        Letter(p, QStringLiteral("A"), INK, 11, QRectF(0, 0, 8, 14));
        // The second letter's box starts 2 units lower and overlaps the first by one, which lets
        // two letters of size 11 fit side by side.
        Letter(p, QStringLiteral("B"), RED, 11, QRectF(7, 2, 9, 14));
    };
    painters[QStringLiteral("hint")] = [](QPainter& p) { Bulb(p); };
    painters[QStringLiteral("hintword")] = [](QPainter& p) {
        // The whole marked row gets its letters.
        Grid(p, "hhh#.#..#");
        // The box is exactly the grid's top row, three cells of 4.5 by 4.5, and the spaces in the
        // text spread the letters over the cells.
        Letter(p, QStringLiteral("A B C"), GREEN, 5, QRectF(1.5, 2.5, 13.5, 4.5));
    };
    // A speech bubble: the aid that says why.
    painters[QStringLiteral("why")] = [](QPainter& p) {
        Pen(p, INK, 1);
        p.setBrush(PAPER);
        // The tail comes first so that the bubble, whose lower edge is at y = 11, hides the tail's
        // top edge at y = 10.
        p.drawPolygon(QPolygonF({{4, 10}, {4, 15}, {9, 10}}));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 9.5), 2.5, 2.5);
        Letter(p, QStringLiteral("?"), GREEN, 9, QRectF(1.5, 1.5, 13, 9.5));
    };
    painters[QStringLiteral("solve")] = [](QPainter& p) {
        Pen(p, INK, 2);
        p.drawLine(QPointF(2, 14), QPointF(10, 6));
        Pen(p, QColor(220, 170, 0), 1);
        p.setBrush(QColor(255, 214, 40));
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Starting at -90 degrees puts the first point straight above the centre, at (11, 0).
            // Ten steps of 36 degrees alternate between radius 5 and 2, which makes five points.
            // The star covers the end of the stick drawn before it.
            const qreal a = -3.14159265 / 2 + i * 3.14159265 / 5;
            const qreal r = i % 2 ? 2 : 5;
            star << QPointF(11 + r * std::cos(a), 5 + r * std::sin(a));
        }
        p.drawPolygon(star);
    };
    painters[QStringLiteral("Vynulstopky1")] = [](QPainter& p) { Stopwatch(p); };
    painters[QStringLiteral("undo")] = [](QPainter& p) { TurnArrow(p, false); };
    painters[QStringLiteral("redo")] = [](QPainter& p) { TurnArrow(p, true); };
    painters[QStringLiteral("create")] = [](QPainter& p) {
        Document(p);
        Pen(p, GREEN, 2);
        p.drawLine(QPointF(8, 9), QPointF(14, 9));
        p.drawLine(QPointF(11, 6), QPointF(11, 12));
    };
    painters[QStringLiteral("collection")] = [](QPainter& p) {
        // A stack of puzzles: the one behind peeks out above and to the right.
        p.translate(2, -1);
        Document(p);
        // Shifts add up: after (2, -1) this one leaves the front sheet at (-1, 1) from its usual
        // place, 3 left of and 2 below the one behind.
        p.translate(-3, 2);
        Document(p);
    };
    painters[QStringLiteral("edit")] = [](QPainter& p) {
        Grid(p, "#..#..#..");
        Pencil(p, 1, -1);
    };
    painters[QStringLiteral("enddesign")] = [](QPainter& p) { Flag(p); };
    painters[QStringLiteral("dictionary")] = [](QPainter& p) { Book(p); };
    painters[QStringLiteral("searchdict")] = [](QPainter& p) { Magnifier(p); };
    painters[QStringLiteral("Vyznaovanieslova1")] = painters[QStringLiteral("select")];
    painters[QStringLiteral("size")] = [](QPainter& p) {
        Pen(p, GREY, 1);
        p.setBrush(PAPER);
        p.drawRect(QRectF(1.5, 1.5, 8, 8));
        Arrow(p, {6, 6}, {14, 14}, BLUE);
    };
    painters[QStringLiteral("legenda")] = [](QPainter& p) {
        Pen(p, GREY, 1);
        p.setBrush(LEGEND);
        p.drawRect(QRectF(1.5, 3.5, 6, 9));
        p.setBrush(PAPER);
        p.drawRect(QRectF(8.5, 3.5, 6, 9));
    };
    painters[QStringLiteral("legendaAll")] = [](QPainter& p) { Grid(p, "#########"); };
    painters[QStringLiteral("crossAll")] = [](QPainter& p) { Grid(p, "........."); };
    painters[QStringLiteral("erasechar")] = [](QPainter& p) {
        Letter(p, QStringLiteral("A"), GREY, 10, QRectF(0, 0, 9, 10));
        Eraser(p, 1, 1);
    };
    painters[QStringLiteral("eraseall2")] = [](QPainter& p) {
        Grid(p, "#..#..#..");
        Eraser(p, 3, 1);
    };
    painters[QStringLiteral("doplnlegendu")] = [](QPainter& p) { Grid(p, "#.#..##.#"); };
    painters[QStringLiteral("secret")] = [](QPainter& p) {
        Pen(p, QColor(200, 120, 40), 1);
        p.setBrush(QColor(255, 232, 200));
        p.drawRoundedRect(QRectF(0.5, 3.5, 15, 9), 2, 2);
        // The box is centred at y = 9, one unit below the middle of the frame, because asterisks
        // sit high in their line.
        Letter(p, QStringLiteral("***"), INK, 11, QRectF(0, 4, 16, 10));
    };
    painters[QStringLiteral("helpindex")] = [](QPainter& p) {
        Disc(p, BLUE);
        Letter(p, QStringLiteral("?"), Qt::white, 12, QRectF(0, 0, 16, 16));
    };
    painters[QStringLiteral("whatis")] = [](QPainter& p) {
        Grid(p, "#.#...#..");
        Letter(p, QStringLiteral("?"), BLUE, 12, QRectF(4, 2, 12, 14));
    };
    painters[QStringLiteral("howto")] = [](QPainter& p) {
        Disc(p, GREEN);
        Letter(p, QStringLiteral("?"), Qt::white, 12, QRectF(0, 0, 16, 16));
    };
    painters[QStringLiteral("tips")] = [](QPainter& p) {
        Pen(p, INK, 1);
        p.setBrush(QColor(220, 222, 228));
        p.drawRoundedRect(QRectF(0.5, 4.5, 15, 8), 1.5, 1.5);
        p.setBrush(PAPER);
        for (int i = 0; i < 4; ++i) p.drawRect(QRectF(2 + i * 3.2, 6, 2, 2));
        p.drawRect(QRectF(4, 9.5, 8, 1.5));
    };
    painters[QStringLiteral("Rieenie1")] = [](QPainter& p) {
        Grid(p, "#.#.hhh..");
        Letter(p, QStringLiteral("?"), RED, 9, QRectF(8, 7, 8, 9));
    };
    painters[QStringLiteral("Navrhovanie1")] = [](QPainter& p) {
        Pen(p, INK, 1);
        p.setBrush(QColor(120, 190, 230));
        p.drawPolygon(QPolygonF({{1.5, 14.5}, {1.5, 1.5}, {14.5, 14.5}}));
        p.setBrush(PAPER);
        // The hole is painted in the paper colour, not cut out, so it does not show the menu's
        // background.
        p.drawPolygon(QPolygonF({{4.5, 11.5}, {4.5, 8}, {8, 11.5}}));
    };
    painters[QStringLiteral("autofill")] = [](QPainter& p) {
        Grid(p, "#..#.#..#");
        Letter(p, QStringLiteral("A"), GREEN, 9, QRectF(8, 7, 8, 9));
    };
    // The check appears in two menus under one name and one picture.
    const Painter unique = [](QPainter& p) {
        Grid(p, "#...#...#");
        Letter(p, QStringLiteral("1"), BLUE, 9, QRectF(8, 7, 8, 9));
    };
    painters[QStringLiteral("unique")] = unique;
    painters[QStringLiteral("unique2")] = unique;
    painters[QStringLiteral("legendwords")] = [](QPainter& p) {
        Pen(p, GREY, 1);
        p.setBrush(LEGEND);
        p.drawRect(QRectF(0.5, 0.5, 11, 8));
        Letter(p, QStringLiteral("KL"), Qt::white, 7, QRectF(0.5, 0.5, 11, 8));
        Pen(p, INK, 1.2);
        p.setBrush(QColor(200, 230, 250));
        // A smaller lens with its own coordinates, since Magnifier draws at one fixed size and
        // place.
        p.drawEllipse(QRectF(6.5, 7.5, 6, 6));
        Pen(p, INK, 2);
        p.drawLine(QPointF(11.5, 12.5), QPointF(15, 15));
    };
    painters[QStringLiteral("about")] = [](QPainter& p) {
        Disc(p, BLUE);
        Letter(p, QStringLiteral("i"), Qt::white, 12, QRectF(0, 0, 16, 16));
    };
    painters[QStringLiteral("zoomin")] = [](QPainter& p) {
        Magnifier(p);
        Pen(p, INK, 1.4);
        // The stroke runs 2.5 units to either side of the lens centre (6, 6); the vertical one
        // below is all that sets this picture apart from "zoomout".
        p.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
        p.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
    };
    painters[QStringLiteral("zoomout")] = [](QPainter& p) {
        Magnifier(p);
        Pen(p, INK, 1.4);
        p.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
    };
    painters[QStringLiteral("actualsize")] = [](QPainter& p) {
        Pen(p, GREY, 1);
        p.setBrush(PAPER);
        p.drawRect(QRectF(0.5, 2.5, 15, 11));
        Letter(p, QStringLiteral("1:1"), INK, 8, QRectF(0, 3, 16, 10));
    };
    // These two are plain functions with the signature of Painter, so they are stored without a
    // lambda.
    painters[QStringLiteral("nextword")] = NextWord;
    painters[QStringLiteral("fitwindow")] = FitWindow;
    return painters;
}
}  // namespace

namespace {
// Draws its picture only when a menu first shows it: most menus of a session are never opened,
// and each picture holds pixmaps and a painter of its own.
class DrawnOnDemand : public QIconEngine {
public:
    // Keeps only the address, so the function must outlive this engine and its clones.
    explicit DrawnOnDemand(const Painter* paint) : paint_(paint) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Like the queries below, this goes through Icon(), so whichever is called first causes
        // the drawing. The mode is passed on, which lets the inner icon supply the look of a
        // disabled item.
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Even a question about sizes draws the picture, because the answer comes from the
        // finished pixmaps.
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // Answered without Icon(), so that merely testing the icon for null does not draw it.
    bool isNull() override { return false; }
    // The copy shares the function pointer and takes over the pixmaps if they are already drawn;
    // otherwise it draws its own when needed. The caller owns it.
    QIconEngine* clone() const override { return new DrawnOnDemand(*this); }

private:
    // The picture at 16 x 16 and for screens of twice the density.
    const QIcon& Icon() {
        // Once filled, the icon is reused, so the drawing function runs just once per scale for
        // this engine.
        if (!icon_.isNull()) return icon_;
        for (int scale : {1, 2}) {
            QPixmap pixmap(16 * scale, 16 * scale);
            // Must be set before the painter is opened: the painter then works in 16 by 16 units
            // on the 32 pixel pixmap too, and the same drawing code fills both.
            pixmap.setDevicePixelRatio(scale);
            // A new pixmap has undefined contents; the parts a picture leaves bare must let the
            // menu show through.
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            (*paint_)(painter);
            // The painter has to release the pixmap before the icon takes its copy.
            painter.end();
            icon_.addPixmap(pixmap);
        }
        return icon_;
    }

    const Painter* paint_;
    // Null until the first call of Icon(), which uses that as the sign that nothing has been drawn
    // yet.
    QIcon icon_;
};
}  // namespace

QIcon MenuIcon(const QString& itemName) {
    // Built on the first call and never changed afterwards, so the addresses of its values stay
    // valid for the engines that hold them.
    static const QHash<QString, Painter> painters = Painters();
    const auto found = painters.constFind(itemName);
    if (found == painters.constEnd()) return QIcon();
    // The QIcon takes ownership of the engine. Each call creates a new one, so two icons requested
    // under one name are drawn separately.
    return QIcon(new DrawnOnDemand(&*found));
}
