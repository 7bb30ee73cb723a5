// How cells and the grid are drawn, on a picture that keeps its pixels or through a view.
#include <algorithm>
#include <functional>

#include "model/cross.h"
#include "model/look.h"

namespace {
constexpr Color OUTLINE_GREY = 8421504;
constexpr Color WHITE = 16777215;
constexpr Color BLACK = 0;
constexpr Color WRONG_RED = 255;

std::size_t CluesHash(const std::string& across, const std::string& down) {
    const std::hash<std::string> hash;
    const std::size_t first = hash(across);
    return first ^ (hash(down) + 0x9E3779B97F4A7C15ull + (first << 6) + (first >> 2));
}

// Paints what lies right of and below the grid inside x1 <= x < x2, y1 <= y < y2, in the
// button-face colour. From just past the grid: the last column's right and the last row's
// bottom outline belong to their cells and stay.
void BlankBesideGrid(Canvas& canvas, int gridWidth, int gridHeight, int x1, int y1, int x2,
                     int y2) {
    const Color face = canvas.ButtonFaceColor();
    canvas.SetBrushColor(face);
    canvas.SetPenColor(face);
    canvas.Rectangle(std::max(x1, gridWidth), y1, x2, y2);
    canvas.Rectangle(x1, std::max(y1, gridHeight), x2, y2);
    canvas.SetPenColor(OUTLINE_GREY);
}
// A legend line wider than its cell is drawn smaller, so that it never reaches the next cell;
// below the floor it would no longer be legible, and the cell's clip cuts it instead.
void LegendLine(Canvas& canvas, int x, int y, int right, const std::string& text) {
    constexpr int LEGEND_POINTS = 8;
    constexpr int SMALLEST_POINTS = 5;
    const double room = right - x - 1;
    int points = LEGEND_POINTS;
    canvas.SetFontSize(points);
    while (points > SMALLEST_POINTS && canvas.TextWidth(text) > room) canvas.SetFontSize(--points);
    canvas.TextOut(x, y, text);
    canvas.SetFontSize(LEGEND_POINTS);
}
}  // namespace

Color policko::BackColor(const AppearanceSettings& s) const {
    if (cursor) return s.currentColor;
    if (kind == ckSecret) return s.secretColor;
    if (highlighted) return s.highlightColor;
    return s.backgroundColor;
}

Color policko::TextColor(const AppearanceSettings& look) const {
    return wrong ? WRONG_RED : look.letterColor;
}

int policko::FontSize() const { return IsLegend() ? 8 : 13; }

namespace {
// Hatching is a brush of its own, so that no colour of a look turns into it.
void SetBackBrush(Canvas& canvas, const policko& cell, const AppearanceSettings& s) {
    if (cell.kind == ckSecret && !cell.cursor && s.hatchedSecret) {
        canvas.SetBrushHatched();
    } else {
        canvas.SetBrushColor(cell.BackColor(s));
    }
}
}  // namespace

void policko::Paint(Canvas& canvas, const AppearanceSettings& s, bool solving) const {
    if (IsLegend()) {
        // The texture with its clues, kept inside the cell: a view repaints cells one by one,
        // so anything spilling over a neighbour would come and go with the repaints.
        const Image* texture = s.texture;
        const int width = texture ? std::min(texture->Width(), CELL_WIDTH) : CELL_WIDTH;
        const int height = texture ? std::min(texture->Height(), CELL_HEIGHT) : CELL_HEIGHT;
        canvas.ClipTo(Left(), Top(), Left() + width, Top() + height);
        if (texture) canvas.DrawTransparent(Left(), Top(), *texture, WHITE);
        if (solving) {
            canvas.SetDefaultFont();
            canvas.SetBrushClear();
            canvas.SetFontColor(BLACK);
            if (kind == ckLegendBoth) {
                LegendLine(canvas, Left() + 2, Top() + 1, Right(), clueAcross);
                LegendLine(canvas, Left() + 2, Top() + 15, Right(), clueDown);
            } else {
                LegendLine(canvas, Left() + 2, Top() + 10, Right(), clueDown + clueAcross);
            }
        }
        canvas.Unclip();
        return;
    }
    canvas.SetFont(s.letterFont);
    canvas.SetFontSize(FontSize());
    SetBackBrush(canvas, *this, s);
    canvas.Rectangle(Left(), Top(), Right(), Bottom());
    // The rectangle has just filled the letter's background.
    canvas.SetBrushClear();
    canvas.SetFontColor(TextColor(s));
    canvas.TextOut(Left() + 12, Top() + 5, std::string(1, letter));
}

bool policko::LooksAsDrawn(bool solvingMode) const {
    if (!drawn_.drawn || drawn_.kind != kind) return false;
    // A legend shows neither letter nor marks, and its clues only while solving.
    if (IsLegend()) {
        return drawn_.solving == solvingMode &&
               (!solvingMode || drawn_.clues == CluesHash(clueAcross, clueDown));
    }
    return drawn_.letter == letter && drawn_.cursor == cursor &&
           drawn_.highlighted == highlighted && drawn_.wrong == wrong;
}

void policko::Draw(const krizovka& owner) {
    NoteDrawn(owner.solvingMode);
    if (owner.targetView != nullptr) owner.targetView->Changed(Left(), Top(), Right(), Bottom());
    if (owner.targetPicture != nullptr) {
        Paint(*owner.targetPicture, owner.Look(), owner.solvingMode);
    }
}

void policko::NoteDrawn(bool solvingMode) {
    drawn_.drawn = true;
    drawn_.kind = kind;
    drawn_.letter = letter;
    drawn_.cursor = cursor;
    drawn_.highlighted = highlighted;
    drawn_.wrong = wrong;
    drawn_.solving = solvingMode;
    if (IsLegend() && solvingMode) drawn_.clues = CluesHash(clueAcross, clueDown);
}

void policko::SetCursor(const krizovka& owner) {
    cursor = true;
    Draw(owner);
}

void policko::ClearCursor(const krizovka& owner) {
    cursor = false;
    Draw(owner);
}

void policko::FlipHighlight(const krizovka& owner) {
    highlighted = !highlighted;
    Draw(owner);
}

void policko::MarkIfWrong(const krizovka& owner) {
    if (!IsLetter()) return;
    wrong = letter != solution;
    Draw(owner);
}

void policko::UnmarkWrong(const krizovka& owner) {
    if (!IsLetter() || !wrong) return;
    wrong = false;
    Draw(owner);
}

void krizovka::DrawCells() {
    // A picture keeps what was drawn on it, so it needs every cell; a view repaints from the
    // cells themselves and needs to hear only of those that changed.
    const bool everyCell = targetPicture != nullptr;
    for (auto& line : grid) {
        for (auto& cell : line) {
            if (everyCell || !cell->LooksAsDrawn(solvingMode)) cell->Draw(*this);
        }
    }
}

void krizovka::DrawGrid() {
    // The picture grows with large grids, so the blanked area reaches past any picture.
    const int far = std::max(1000, std::max(PixelWidth(), PixelHeight()) + 1000);
    if (targetView != nullptr) {
        for (auto& line : grid) {
            for (auto& cell : line) cell->NoteDrawn(solvingMode);
        }
        targetView->Changed(0, 0, far, far);
    }
    Canvas* canvas = targetPicture;
    if (canvas == nullptr) return;
    canvas->SetPenColor(OUTLINE_GREY);
    DrawCells();
    BlankBesideGrid(*canvas, PixelWidth(), PixelHeight(), -1, -1, far, far);
}

void krizovka::PaintArea(Canvas& canvas, int x1, int y1, int x2, int y2) const {
    PaintArea(canvas, Look(), solvingMode, x1, y1, x2, y2);
}

void krizovka::PaintArea(Canvas& canvas, const AppearanceSettings& look, bool solving, int x1,
                         int y1, int x2, int y2) const {
    if (x2 <= x1 || y2 <= y1) return;
    // What no cell covers (a texture's white, a small texture) shows the window's colour.
    const Color face = canvas.ButtonFaceColor();
    canvas.SetBrushColor(face);
    canvas.SetPenColor(face);
    canvas.Rectangle(x1, y1, x2, y2);
    canvas.SetPenColor(OUTLINE_GREY);
    const int firstRow = std::max(0, y1 / CELL_HEIGHT);
    const int lastRow = std::min(rows - 1, (y2 - 1) / CELL_HEIGHT);
    const int firstCol = std::max(0, x1 / CELL_WIDTH);
    const int lastCol = std::min(cols - 1, (x2 - 1) / CELL_WIDTH);
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstCol; c <= lastCol; ++c) At(r, c).Paint(canvas, look, solving);
    }
    BlankBesideGrid(canvas, PixelWidth(), PixelHeight(), x1, y1, x2, y2);
}
