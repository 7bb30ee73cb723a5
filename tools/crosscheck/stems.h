// The Slovak stems of Debian's hunspell-sk dictionary, as Windows-1250 words.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace crosscheck {

struct StemList {
    // Every stem written in lower-case letters only (a capital marks a name or an
    // abbreviation), Windows-1250.
    std::unordered_set<std::string> all;
    // The plainer part of it that a grid is filled from: stems tagged as a part of speech.
    // Untagged stems include abbreviations, odd forms and many rare verbs.
    std::vector<std::string> lexical;
};

// Reads a hunspell .dic file (UTF-8, "stem/FLAGS tags" a line). Throws std::runtime_error
// when the file cannot be read.
StemList LoadStems(const std::string& path);

// True for a lower-case letter of Windows-1250.
bool IsLowerLetter(char c);

}  // namespace crosscheck
