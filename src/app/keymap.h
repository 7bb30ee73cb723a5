// Qt keys as the Windows virtual-key codes the crossword expects.
#pragma once

#include <QString>
#include <Qt>
#include <cstdint>

// The virtual-key code of a Qt key, or 0 when Windows has none for it. Keypad keys map
// to their VK_NUMPAD codes when the keypad modifier is set.
std::uint16_t VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The upper-case Windows-1250 letter when text is one Slovak or Czech accented letter
// (á ä č ď é ě í ĺ ľ ň ó ô ŕ ř š ť ú ů ý ž, either case), else 0.
char AccentedLetterFromText(const QString& text);
