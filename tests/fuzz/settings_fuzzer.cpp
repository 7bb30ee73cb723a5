// Fuzzes the settings-file reader: any bytes either load or raise SettingsFileError,
// and what loads saves to a file that loads back to the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <sstream>
#include <string>

#include "failing_stream.h"
#include "settings/config_file.h"

namespace {

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "settings fuzzer: %s\n", what);
    std::abort();
}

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
    Require(s.letterFont.face.find('\n') == std::string::npos, "face name holds a line feed");
}

// Ten lines, each ended by CR LF, nothing after them.
void CheckTenLines(const std::string& text) {
    std::size_t lines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        Require(lf != std::string::npos, "last line has no line end");
        Require(lf > start && text[lf - 1] == '\r', "line end is not CR LF");
        ++lines;
        start = lf + 1;
    }
    Require(lines == 10, "the file does not hold ten lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    AppearanceSettings first;
    if (Load(bytes, first)) {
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
        FailingBuf buf(bytes, size / 2);
        std::istream in(&buf);
        Load(in, broken);
        CheckRange(broken);
    }
    return 0;
}
