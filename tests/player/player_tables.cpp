// Prints the window's own letter tables and default colours as JSON, for the page's tests to
// compare with its copies: every character of Windows-1250 with the letter a key of it types
// (null when none) and the next form in the diacritic cycle, and the colours as "#rrggbb".
#include <QString>
#include <cstdio>
#include <string>

#include "app/keymap.h"
#include "model/cross.h"
#include "model/look.h"
#include "model/text1250.h"

namespace {

std::string Quoted(const std::string& utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A colour of the settings is a Windows COLORREF: red in the low byte.
std::string Css(Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color & 0xff, (color >> 8) & 0xff,
                  (color >> 16) & 0xff);
    return text;
}

// The letter a key with this text types in the window: A to Z by their keys, the accented
// letters by their text.
std::string Typed(char c) {
    const char upper = UpperChar(c);
    if (upper >= 'A' && upper <= 'Z') return Quoted(std::string(1, upper));
    const char accented = AccentedLetterFromText(QString::fromStdString(Cp1250ToUtf8({&c, 1})));
    return accented == '\0' ? "null" : Quoted(Cp1250ToUtf8({&accented, 1}));
}

}  // namespace

int main() {
    std::string json = "{\"characters\": [";
    for (int byte = 0x20; byte < 0x100; ++byte) {
        const char c = static_cast<char>(byte);
        const char next = NextVariant(c);
        const std::string text = Cp1250ToUtf8({&c, 1});
        // Windows-1250 leaves a few bytes without a character.
        if (text == "?" && c != '?') continue;
        if (byte > 0x20) json += ",";
        json += "\n  {\"text\": " + Quoted(text) + ", \"typed\": " + Typed(c) +
                ", \"next\": " + Quoted(Cp1250ToUtf8({&next, 1})) + "}";
    }
    const AppearanceSettings look;
    json += "\n], \"colours\": {\"background\": " + Quoted(Css(look.backgroundColor)) +
            ", \"highlight\": " + Quoted(Css(look.highlightColor)) +
            ", \"current\": " + Quoted(Css(look.currentColor)) +
            ", \"secret\": " + Quoted(Css(look.secretColor)) +
            ", \"letter\": " + Quoted(Css(look.letterColor)) + "}}\n";
    std::fputs(json.c_str(), stdout);
    return 0;
}
