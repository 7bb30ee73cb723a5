// Fuzzes the word-list search: the input's first line is the pattern, the rest the
// word list. The search must agree with a plain split of the list into lines.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/wordsearch.h"
#include "failing_stream.h"

namespace {

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "word search fuzzer: %s\n", what);
    std::abort();
}

// The list's lines: split at LF, one CR before it dropped, no line after a final LF.
std::vector<std::string> Lines(std::string_view list) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find('\n', start);
        const bool hasEnd = end != std::string_view::npos;
        if (!hasEnd) end = list.size();
        std::string line(list.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = hasEnd ? end + 1 : end;
    }
    return lines;
}

bool SlowMatch(std::string_view pattern, std::string_view word) {
    if (pattern.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (pattern[i] != '*' && pattern[i] != word[i]) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lf = input.find('\n');
    const std::string pattern(input.substr(0, lf == std::string_view::npos ? size : lf));
    const std::string list(lf == std::string_view::npos ? "" : input.substr(lf + 1));

    const std::vector<std::string> lines = Lines(list);

    std::vector<std::string> read;
    {
        std::istringstream in(list);
        std::string line;
        while (ReadWordLine(in, line)) read.push_back(line);
        Require(!in.bad(), "reading from memory reported a read error");
    }
    Require(read == lines, "the lines read differ from the list's lines");

    std::vector<std::string> expected;
    for (const std::string& line : lines) {
        Require(MatchesPattern(pattern, line) == SlowMatch(pattern, line),
                "MatchesPattern disagrees with the rule");
        Require(MatchesPattern(line, line), "a word does not match itself");
        if (SlowMatch(pattern, line) && expected.size() < kWordLimit) expected.push_back(line);
    }

    std::istringstream in(list);
    const SearchResult result = SearchWordList(in, pattern);
    Require(result.words == expected, "the search found other words than the list holds");
    const SearchOutcome outcome = result.words.empty()                ? SearchOutcome::NoMatch
                                  : result.words.size() >= kWordLimit ? SearchOutcome::AtLimit
                                                                      : SearchOutcome::Found;
    Require(result.outcome == outcome, "the search reported the wrong outcome");

    // A list that cannot be read to its end: the words found before the failure count
    // only when they already reached the limit.
    if (!list.empty()) {
        FailingBuf buf(list, list.size() / 2);
        std::istream failing(&buf);
        const SearchResult broken = SearchWordList(failing, pattern);
        if (broken.outcome == SearchOutcome::ReadError) {
            Require(broken.words.empty(), "a failed search listed words");
        } else {
            Require(broken.outcome == SearchOutcome::AtLimit && broken.words == expected,
                    "a failed read passed for a complete search");
        }
    }
    return 0;
}
