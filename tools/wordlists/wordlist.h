// Turns the Debian word sources into the program's word lists: filter, sort, write.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace wordlists {

enum class SourceKind {
    Hunspell,  // "stem/FLAGS morphology": only the stem counts
    // The same, only stems tagged as a part of speech: the plain words a grid is filled
    // from first (untagged stems include abbreviations and odd forms)
    HunspellTagged,
    Plain  // one word a line
};

// The candidate word of one UTF-8 source line, still in UTF-8.
std::string SourceWord(std::string_view line, SourceKind kind);

// The Windows-1250 bytes of a word fit for the list: letters only, all of them lower case
// (a capital marks a proper noun or an abbreviation), every one of them in Windows-1250.
// Nothing for any other word.
std::optional<std::string> ListWord(std::string_view utf8);

// Reads every line of a source and keeps the words fit for the list, once each, in the
// order of the Slovak alphabet.
std::vector<std::string> CollectWords(std::istream& source, SourceKind kind);

// Sorts Windows-1250 words by the Slovak collation and drops repeats.
void SortWords(std::vector<std::string>& words);

// One word a line, each line ended by CR LF.
void WriteWordList(std::ostream& out, const std::vector<std::string>& words);

}  // namespace wordlists
