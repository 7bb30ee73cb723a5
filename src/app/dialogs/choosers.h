// The font and colour choosers of the settings dialog, replaceable by tests.
#pragma once

#include <functional>
#include <optional>

#include "model/canvas.h"

class QWidget;

// A font chooser started on the current font that offers what the letters keep: the face,
// bold and italic. The chosen ones, or nothing when cancelled.
std::optional<FontSpec> RunFontChooser(QWidget* parent, const FontSpec& current);
// The system's colour chooser started on the current colour; nothing when cancelled.
std::optional<Color> RunColorChooser(QWidget* parent, Color current);

// Tests answer the choosers instead of a user; an empty hook restores the real ones.
using FontChooserHook = std::function<std::optional<FontSpec>(const FontSpec& current)>;
using ColorChooserHook = std::function<std::optional<Color>(Color current)>;
void SetFontChooserHook(FontChooserHook hook);
void SetColorChooserHook(ColorChooserHook hook);
