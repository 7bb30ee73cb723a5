// Fuzzes a word list read from its files with the ones beside it: the input is the list, then
// after each NUL byte "LIST.skore", "LIST.vynechat" and "LIST.prednost". Each is read or refused
// with the list's own error, every score is within 0–100 and no preference is an empty word.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "design/fill.h"
#include "design/wordindex.h"
#include "model_driver.h"

namespace {

const char* const kSides[] = {".skore", ".vynechat", ".prednost"};

std::string ScratchFolder() {
    static const std::string folder = [] {
        char name[] = "/tmp/wordlist_fuzzer.XXXXXX";
        fuzz::Require(mkdtemp(name) != nullptr, "no scratch folder");
        return std::string(name);
    }();
    return folder;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    fuzz::Require(static_cast<bool>(out), "no scratch file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string list = ScratchFolder() + "/zoznam";
    std::vector<std::string_view> parts;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (;;) {
        const std::size_t nul = rest.find('\0');
        parts.push_back(rest.substr(0, nul));
        if (nul == std::string_view::npos || parts.size() == 4) break;
        rest.remove_prefix(nul + 1);
    }
    WriteFile(list, parts[0]);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string side = list + kSides[i];
        if (i + 1 < parts.size()) {
            WriteFile(side, parts[i + 1]);
        } else {
            unlink(side.c_str());
        }
    }

    try {
        const design::WordIndex index = design::WordIndex::FromFile(list);
        for (std::uint32_t id = 0; id < index.Size(); ++id) {
            fuzz::Require(index.Score(id) <= 100, "a score over 100");
        }
    } catch (const design::WordListError&) {
    } catch (const design::WordScoreError&) {
    }
    try {
        const design::FillPreferences preferences = design::LoadFillPreferences(list);
        for (const std::string& word : preferences.avoided) {
            fuzz::Require(!word.empty(), "an empty word to avoid");
        }
    } catch (const design::WordListError&) {
    }
    return 0;
}
