// The word-list search without any window: line reading, the wildcard test and the scan.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// A search lists at most this many words; the designer narrows the pattern instead.
inline constexpr std::size_t kWordLimit = 10;

// True when the word has the pattern's length and equals it byte for byte wherever the
// pattern holds anything but "*"; "*" stands for exactly one byte.
bool MatchesPattern(std::string_view pattern, std::string_view word);

// Reads the next line without its CR LF or LF. False at the end of the stream or on a
// read error (the stream's bad() tells which).
bool ReadWordLine(std::istream& in, std::string& line);

enum class SearchOutcome {
    Found,     // the whole list was read; 1 to limit - 1 words matched
    NoMatch,   // the whole list was read and nothing matched
    AtLimit,   // the limit was reached and the scan stopped there
    ReadError  // the list could not be read to its end; words is empty
};

struct SearchResult {
    SearchOutcome outcome = SearchOutcome::NoMatch;
    // The matching lines in list order, with their exact bytes.
    std::vector<std::string> words;
};

// Scans the list from the stream's current position.
SearchResult SearchWordList(std::istream& in, std::string_view pattern,
                            std::size_t limit = kWordLimit);
