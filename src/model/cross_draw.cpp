// How cells and the grid are drawn on the target picture.
#include <algorithm>

#include "model/cross.h"
#include "settings/config.h"

namespace {
constexpr Color OUTLINE_GREY = 8421504;
constexpr Color WHITE = 16777215;
constexpr Color BLACK = 0;
constexpr Color WRONG_RED = 255;
}  // namespace

Color policko::BackColor() const {
    const AppearanceSettings& s = Appearance();
    if (cursor) return s.currentColor;
    if (kind == ckSecret) return s.secretColor;
    if (highlighted) return s.highlightColor;
    return s.backgroundColor;
}

Color policko::TextColor() const { return wrong ? WRONG_RED : Appearance().letterColor; }

int policko::FontSize() const { return IsLegend() ? 8 : 13; }

void policko::Draw() {
    Canvas* canvas = targetPicture;
    if (canvas == nullptr) return;
    const AppearanceSettings& s = Appearance();
    if (IsLegend()) {
        const Image* texture = s.texture;
        auto bitmap = canvas->CreateSurface(texture ? texture->Width() : CELL_WIDTH,
                                            texture ? texture->Height() : CELL_HEIGHT);
        if (texture) bitmap->Draw(0, 0, *texture);
        bitmap->SetBrushClear();
        if (solvingMode) {
            bitmap->SetFontColor(BLACK);
            if (kind == ckLegendBoth) {
                bitmap->TextOut(2, 1, clueAcross);
                bitmap->TextOut(2, 15, clueDown);
            } else {
                bitmap->TextOut(2, 10, clueDown + clueAcross);
            }
        }
        canvas->DrawTransparent(Left(), Top(), *bitmap, WHITE);
        return;
    }
    canvas->SetFont(s.letterFont);
    canvas->SetFontSize(FontSize());
    canvas->SetBrushColor(BackColor());
    canvas->Rectangle(Left(), Top(), Right(), Bottom());
    canvas->SetFontColor(TextColor());
    canvas->TextOut(Left() + 12, Top() + 5, std::string(1, letter));
}

void policko::SetCursor() {
    cursor = true;
    Draw();
}

void policko::ClearCursor() {
    cursor = false;
    Draw();
}

void policko::FlipHighlight() {
    highlighted = !highlighted;
    Draw();
}

void policko::MarkIfWrong() {
    if (!IsLetter()) return;
    wrong = letter != solution;
    Draw();
}

void policko::UnmarkWrong() {
    if (!IsLetter() || !wrong) return;
    wrong = false;
    Draw();
}

void krizovka::DrawCells() {
    for (auto& line : grid) {
        for (auto& cell : line) cell->Draw();
    }
}

void krizovka::DrawGrid() {
    Canvas* canvas = targetPicture;
    if (canvas == nullptr) return;
    canvas->SetPenColor(OUTLINE_GREY);
    DrawCells();
    // The picture grows with large grids, so the blanked area reaches past any picture.
    const int far = std::max(1000, std::max(PixelWidth(), PixelHeight()) + 1000);
    const Color face = canvas->ButtonFaceColor();
    canvas->SetBrushColor(face);
    canvas->SetPenColor(face);
    // From just past the grid: the last column's right and the last row's bottom outline
    // belong to their cells and stay.
    canvas->Rectangle(PixelWidth(), -1, far, far);
    canvas->Rectangle(-1, PixelHeight(), far, far);
    canvas->SetPenColor(OUTLINE_GREY);
}
