// Fuzzes the index-file reader: any bytes, as they are and with their checksum made to fit,
// give either no index or one whose every answer stays inside the image.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "design/indexfile.h"
#include "design/wordindex.h"

namespace {

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "index file fuzzer: %s\n", what);
    std::abort();
}

// Asks the index everything the program asks, and checks what a reader of the list would.
void AskEverything(const design::WordIndex& index) {
    const std::size_t count = index.Size();
    for (std::size_t length = 0; length <= design::WordIndex::kIndexedLength + 1; ++length) {
        for (std::uint32_t id : index.OfLength(length)) {
            Require(id < count && index.Word(id).size() == length, "a bucket's word");
        }
    }
    for (std::uint32_t id = 0; id < count && id < 64; ++id) {
        const std::string_view word = index.Word(id);
        Require(index.Score(id) <= 100, "a score");
        for (std::uint32_t other : index.WithKey(design::ConsonantKey(word), word.size())) {
            Require(other < count && index.Word(other).size() == word.size(), "a key's word");
        }
        std::string pattern(word);
        if (!pattern.empty()) pattern[0] = '*';
        for (std::uint32_t found : index.Match(pattern, 50)) {
            Require(found < count && index.Word(found).size() == pattern.size(), "a match");
        }
        index.MatchKey(design::ConsonantKey(word), pattern, 50);
    }
    index.Match(std::string(design::WordIndex::kIndexedLength + 3, '*'), 10);
}

void ReadImage(std::vector<std::uint64_t>& words, std::size_t size, bool seal) {
    auto bytes = std::as_writable_bytes(std::span(words)).first(size);
    if (seal) design::SealIndexImage(bytes);
    // An image of the other byte order is turned around first, as the reader of a file does.
    design::ToNativeOrder(bytes);
    const auto index = design::WordIndex::FromImage(nullptr, bytes);
    if (index) AskEverything(*index);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A mapped file starts on a page; the copy starts on 8 bytes, as the reader requires.
    std::vector<std::uint64_t> words((size + 7) / 8);
    if (size != 0) std::memcpy(words.data(), data, size);
    ReadImage(words, size, false);
    ReadImage(words, size, true);
    return 0;
}
