// Fuzzes the settings-file reader: any bytes either load or raise SettingsFileError,
// and what loads saves to a file that loads back to the same settings.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <optional>
#include <sstream>
#include <string>

#include "failing_stream.h"
#include "model/look_file.h"

namespace {

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "settings fuzzer: %s\n", what);
    std::abort();
}

// Catches just the reader's own error. Another exception type escapes and ends the run as a crash,
// which is how the promise about bad files is tested.
bool Load(std::istream& in, AppearanceSettings& settings) {
    try {
        LoadSettingsFile(in, settings);
        return true;
    } catch (const SettingsFileError&) {
        return false;
    }
}

bool Load(const std::string& bytes, AppearanceSettings& settings) {
    std::istringstream in(bytes);
    return Load(in, settings);
}

// The stored values; texture and the tiles are not part of the file.
bool SameValues(const AppearanceSettings& a, const AppearanceSettings& b) {
    return a.textureIndex == b.textureIndex && a.showStopwatch == b.showStopwatch &&
           a.letterFont.face == b.letterFont.face && a.letterFont.bold == b.letterFont.bold &&
           a.letterFont.italic == b.letterFont.italic && a.backgroundColor == b.backgroundColor &&
           a.highlightColor == b.highlightColor && a.currentColor == b.currentColor &&
           a.secretColor == b.secretColor && a.letterColor == b.letterColor &&
           a.appliedTextureNumber == b.appliedTextureNumber;
}

void CheckRange(const AppearanceSettings& s) {
    Require(s.textureIndex >= -1 && s.textureIndex <= TEXTURE_COUNT - 1,
            "texture index not clamped");
    Require(s.appliedTextureNumber >= 0 && s.appliedTextureNumber <= TEXTURE_COUNT,
            "applied texture number out of range");
    Require(!s.letterFont.face.empty(), "face name became empty");
    Require(s.letterFont.face.size() <= MAX_FACE_NAME, "face name longer than allowed");
    // A line feed in the name would split its line on saving and shift the values after it.
    Require(s.letterFont.face.find('\n') == std::string::npos, "face name holds a line feed");
}

// Ten lines, each ended by CR LF, nothing after them.
void CheckTenLines(const std::string& text) {
    std::size_t lines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        Require(lf != std::string::npos, "last line has no line end");
        // Testing lf > start first keeps the look-back inside this line: a bare line feed fails,
        // while an empty line of CR LF passes.
        Require(lf > start && text[lf - 1] == '\r', "line end is not CR LF");
        ++lines;
        start = lf + 1;
    }
    Require(lines == 10, "the file does not hold ten lines");
}

// The reading rules written out a second time, over the bytes directly: what a load
// into a fresh record must leave, and whether it must fail. A file that fails leaves the
// record as it was: an end of the file before the tenth value fails too.
struct Expected {
    bool bad = false;
    AppearanceSettings settings;
};

// Takes one sign, then one prefix, then digits up to the end of the token: "-$10" is -16. A second
// sign fails, because the unsigned parse accepts none.
std::optional<std::int32_t> NumberByTheRules(std::string token) {
    bool negative = false;
    if (!token.empty() && (token[0] == '+' || token[0] == '-')) {
        negative = token[0] == '-';
        token.erase(0, 1);
    }
    int base = 10;
    for (const char* prefix : {"0x", "0X", "$", "x", "X"}) {
        if (token.rfind(prefix, 0) == 0) {
            base = 16;
            token.erase(0, std::strlen(prefix));
            break;
        }
    }
    std::uint64_t magnitude = 0;
    const char* end = token.data() + token.size();
    const auto [stop, error] = std::from_chars(token.data(), end, magnitude, base);
    // The parse stops quietly at a foreign character, so "12a" is refused by stop != end, and a
    // lone "0x" by the empty token.
    if (token.empty() || error != std::errc() || stop != end) return std::nullopt;
    if (base == 16) {
        if (magnitude > 0xFFFFFFFFull) return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(magnitude);
        // Hexadecimal is taken as 32 raw bits, so "$FFFFFFFF" is -1. Negating while unsigned wraps
        // instead of overflowing, and "-$1" is -1 as well.
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    // The magnitude is tested too, since a huge one can wrap in the cast: 18446744073709551615
    // would look like -1. So -2147483648 is accepted and 2147483648 is not.
    if (magnitude > 0x80000000ull || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Reads one number, four text lines and five colours, in that order. The lambdas share pos, so the
// order of the calls is the file's format.
Expected LoadByTheRules(const std::string& bytes) {
    // Ctrl+Z ends the file wherever it stands.
    const std::string text = bytes.substr(0, bytes.find('\x1a'));
    std::size_t pos = 0;
    const auto skipLine = [&] {
        const std::size_t lf = text.find('\n', pos);
        pos = lf == std::string::npos ? text.size() : lf + 1;
    };
    Expected expected;
    // Blanks skipped before the token include line ends, so empty lines before a number do not
    // count. Whatever follows it on its line is dropped: "12 abc" reads as 12.
    const auto number = [&]() -> std::optional<std::int32_t> {
        while (pos < text.size() && static_cast<unsigned char>(text[pos]) <= 32) ++pos;
        if (pos == text.size()) return std::nullopt;
        const std::size_t start = pos;
        while (pos < text.size() && static_cast<unsigned char>(text[pos]) > 32) ++pos;
        const auto value = NumberByTheRules(text.substr(start, pos - start));
        skipLine();
        return value;
    };
    bool ended = false;
    const auto line = [&] {
        // Remembers that a line was asked for when no text was left. Once set it stays set, even
        // though the call returns an ordinary empty string.
        ended = ended || pos == text.size();
        const std::size_t lf = std::min(text.find('\n', pos), text.size());
        std::string value = text.substr(pos, lf - pos);
        if (!value.empty() && value.back() == '\r') value.pop_back();
        pos = lf;
        skipLine();
        return value;
    };
    AppearanceSettings s;
    // Carries default settings, so values read before the failure are not expected in the record.
    const Expected refused{true, AppearanceSettings{}};
    const auto index = number();
    if (!index) return refused;
    // Clamped before ApplyTexture, which therefore sees no index outside the range.
    s.textureIndex = std::clamp(*index, -1, TEXTURE_COUNT - 1);
    s.ApplyTexture();
    s.showStopwatch = line() == "time";
    const std::string face = line();
    // An empty line keeps the default face, and a longer name is cut to 31 bytes.
    if (!face.empty()) s.letterFont.face = face.substr(0, 31);
    s.letterFont.bold = line() == "bold";
    s.letterFont.italic = line() == "italic";
    // Needed because a missing line looks like an empty one, which is allowed. The colours need no
    // such test: number() gives nothing at the end.
    if (ended) return refused;
    for (Color* color :
         {&s.backgroundColor, &s.highlightColor, &s.currentColor, &s.secretColor, &s.letterColor}) {
        const auto value = number();
        if (!value) return refused;
        *color = *value;
    }
    expected.settings = s;
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    AppearanceSettings first;
    const bool loaded = Load(bytes, first);
    const Expected expected = LoadByTheRules(bytes);
    Require(loaded != expected.bad, "the reader and the rules disagree on a bad file");
    // Runs for refused files too, where both sides must still hold the defaults.
    Require(SameValues(first, expected.settings), "the reader and the rules read other values");
    if (loaded) {
        CheckRange(first);
        const std::string text = FormatSettingsFile(first);
        CheckTenLines(text);
        AppearanceSettings second;
        Require(Load(text, second), "a file the program wrote could not be read back");
        Require(SameValues(first, second), "values changed on the round trip");
        Require(FormatSettingsFile(second) == text, "the second save differs from the first");
    } else {
        // A failed load still leaves every value it set in range.
        CheckRange(first);
    }

    if (size > 1) {
        AppearanceSettings broken;
        // The stream breaks after half the bytes, at least one: 3 bytes give one good read. The
        // result of Load is ignored, because the ten values may already be complete by then.
        FailingBuf buf(bytes, size / 2);
        std::istream in(&buf);
        Load(in, broken);
        CheckRange(broken);
    }
    return 0;
}
