// Translation of Qt key codes into Windows virtual-key codes.
#include "app/keymap.h"

#include <string>

#include "io/qtext.h"
#include "model/text1250.h"

namespace {
// Turns Qt key codes into Windows virtual-key codes, and typed text into a single upper-case
// Windows-1250 letter. Digits, letters and function keys are computed by their offset within a
// range; other keys are looked up, in the keypad's table first when the modifier is set, then in
// the general one. Both conversions answer 0 when nothing matches.
struct KeyPair {
    int qt;
    std::uint16_t vk;
};

constexpr KeyPair KEY_TABLE[] = {
    {Qt::Key_Backspace, 8},      {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},        {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},        {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},         {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},           {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19},         {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},        {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},        {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},           {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},          {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},         {Qt::Key_Down, 40},
    {Qt::Key_Select, 41},        {Qt::Key_Printer, 42},
    {Qt::Key_Execute, 43},       {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},        {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},          {Qt::Key_Super_L, 91},
    {Qt::Key_Meta, 91},          {Qt::Key_Super_R, 92},
    {Qt::Key_Menu, 93},          {Qt::Key_Sleep, 95},
    {Qt::Key_NumLock, 144},      {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},    {Qt::Key_Plus, 187},
    {Qt::Key_Equal, 187},        {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},        {Qt::Key_Period, 190},
    {Qt::Key_Slash, 191},        {Qt::Key_QuoteLeft, 192},
    {Qt::Key_BracketLeft, 219},  {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_Apostrophe, 222},
};

// Plus, minus, comma, period and slash stand in both tables with different codes: plus is 107 here
// and 187 in the general one, so this table must be searched first.
constexpr KeyPair KEYPAD_TABLE[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

// The accented letters of a Slovak or Czech keyboard, upper case, Windows-1250.
const std::string& AccentedUpper() {
    static const std::string letters = Utf8ToCp1250("ÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ");
    return letters;
}
}  // namespace

std::uint16_t VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        // Keypad 5 gives 96 + 5 = 101, the main row's 5 gives 48 + 5 = 53.
        return static_cast<std::uint16_t>((keypad ? 96 : 48) + (qtKey - Qt::Key_0));
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return static_cast<std::uint16_t>(65 + (qtKey - Qt::Key_A));
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return static_cast<std::uint16_t>(112 + (qtKey - Qt::Key_F1));
    }
    // A keypad key without an entry here falls through to the general table: keypad Enter still
    // gives 13.
    if (keypad) {
        for (const KeyPair& pair : KEYPAD_TABLE) {
            if (pair.qt == qtKey) return pair.vk;
        }
    }
    for (const KeyPair& pair : KEY_TABLE) {
        if (pair.qt == qtKey) return pair.vk;
    }
    return 0;
}

char AccentedLetterFromText(const QString& text) {
    // A base letter followed by a combining mark is two UTF-16 units and gives 0.
    if (text.size() != 1) return 0;
    const std::string upper = ToCp1250(text.toUpper());
    // Upper-casing can lengthen the text: "ß" becomes "SS" and is turned down here.
    if (upper.size() != 1 || upper[0] == '?') return 0;
    // These letters lie above 127, so where char is signed the result is negative: compare it with
    // 0, not by sign.
    return AccentedUpper().find(upper[0]) == std::string::npos ? '\0' : upper[0];
}
