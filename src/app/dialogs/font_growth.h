// Dialogs of fixed geometry at the desktop's font size: grown when the font is large.
#pragma once

#include <functional>

class QFont;
class QWidget;

// How many times the fixed geometries must grow for a font: 1 for a desktop font of the usual
// sizes, which the geometries hold as they are; the font's size against the small face they
// were drawn for when it is larger.
double FontGrowth(const QFont& font);
// Builds a window of fixed geometry for the desktop's font. At the usual sizes build runs as it
// is; for a large font it runs at the small face the geometry was drawn for, and then the
// window takes the desktop's font and its size and the places of the children that no layout
// manages grow by FontGrowth.
void BuildForFont(QWidget* window, const std::function<void()>& build);
