// Writing and reading the ten-line settings file.
#include "model/look_file.h"

#include <cstdint>
#include <optional>

namespace {

constexpr int END_OF_FILE_MARK = 26;  // Ctrl+Z ends a text file wherever it stands

// Reads the file byte by byte as the old text-file routines did: Ctrl+Z is the end.
class SettingsReader {
public:
    explicit SettingsReader(std::istream& in) : in_(in) {}

    // The next byte without taking it, or nothing at the end of the file.
    std::optional<unsigned char> Peek() {
        if (ended_) return std::nullopt;
        const auto c = in_.peek();
        if (c == std::istream::traits_type::eof()) {
            CheckStream();
            ended_ = true;
            return std::nullopt;
        }
        if (c == END_OF_FILE_MARK) {
            ended_ = true;
            return std::nullopt;
        }
        return static_cast<unsigned char>(c);
    }

    void Take() { in_.get(); }

    // Blanks and control characters, line ends included, come before a number.
    int ReadNumber() {
        std::optional<unsigned char> c;
        while ((c = Peek()) && *c <= 32) Take();
        if (!c) return 0;
        std::string token;
        while ((c = Peek()) && *c > 32) {
            token.push_back(static_cast<char>(*c));
            Take();
        }
        const auto value = ParseInteger(token);
        if (!value) throw SettingsFileError(Cp1250Text{"bad number: " + token});
        SkipLine();
        return *value;
    }

    // Everything up to LF, without a CR just before it.
    std::string ReadText() {
        std::string line;
        std::optional<unsigned char> c;
        while ((c = Peek()) && *c != '\n') {
            line.push_back(static_cast<char>(*c));
            Take();
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        SkipLine();
        return line;
    }

private:
    void SkipLine() {
        std::optional<unsigned char> c;
        while ((c = Peek())) {
            Take();
            if (*c == '\n') return;
        }
    }

    void CheckStream() {
        if (in_.bad()) throw SettingsFileError("read error");
    }

    static int DigitValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return 99;
    }

    // A signed decimal number in the int32 range, or a hexadecimal one after "$", "x",
    // "X", "0x" or "0X" of at most 32 bits, taken as the bit pattern (so $FFFFFFFF is -1).
    static std::optional<int> ParseInteger(const std::string& token) {
        std::size_t pos = 0;
        bool negative = false;
        if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) {
            negative = token[pos] == '-';
            ++pos;
        }
        int base = 10;
        if (pos < token.size() && (token[pos] == '$' || token[pos] == 'x' || token[pos] == 'X')) {
            base = 16;
            pos += 1;
        } else if (pos + 1 < token.size() && token[pos] == '0' &&
                   (token[pos + 1] == 'x' || token[pos + 1] == 'X')) {
            base = 16;
            pos += 2;
        }
        if (pos == token.size()) return std::nullopt;
        const std::uint64_t limit =
            base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
        std::uint64_t magnitude = 0;
        for (; pos < token.size(); ++pos) {
            const int digit = DigitValue(token[pos]);
            if (digit >= base) return std::nullopt;
            magnitude = magnitude * base + digit;
            if (magnitude > limit) return std::nullopt;
        }
        auto bits = static_cast<std::uint32_t>(magnitude);
        if (negative) bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }

    std::istream& in_;
    bool ended_ = false;
};

const char* Flag(bool on, const char* word) { return on ? word : "no"; }

}  // namespace

std::string FormatSettingsFile(const AppearanceSettings& s) {
    std::string text;
    const auto line = [&text](const std::string& value) { text += value + "\r\n"; };
    line(std::to_string(s.textureIndex));
    line(Flag(s.showStopwatch, "time"));
    line(s.letterFont.face);
    line(Flag(s.letterFont.bold, "bold"));
    line(Flag(s.letterFont.italic, "italic"));
    for (const Color color :
         {s.backgroundColor, s.highlightColor, s.currentColor, s.secretColor, s.letterColor}) {
        line(std::to_string(color));
    }
    return text;
}

void SaveSettingsFile(std::ostream& out, const AppearanceSettings& settings) {
    out << FormatSettingsFile(settings);
}

void LoadSettingsFile(std::istream& in, AppearanceSettings& s) {
    SettingsReader reader(in);
    const int index = reader.ReadNumber();
    s.textureIndex = index > TEXTURE_COUNT - 1 ? TEXTURE_COUNT - 1 : (index < -1 ? -1 : index);
    s.ApplyTexture();
    s.showStopwatch = reader.ReadText() == "time";
    std::string face = reader.ReadText();
    if (!face.empty()) s.letterFont.face = face.substr(0, MAX_FACE_NAME);
    s.letterFont.bold = reader.ReadText() == "bold";
    s.letterFont.italic = reader.ReadText() == "italic";
    for (Color* color :
         {&s.backgroundColor, &s.highlightColor, &s.currentColor, &s.secretColor, &s.letterColor}) {
        *color = reader.ReadNumber();
    }
}
