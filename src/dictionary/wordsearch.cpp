// The word-list scan: one pass over the lines, stopping at the word limit.
#include "dictionary/wordsearch.h"

bool MatchesPattern(std::string_view pattern, std::string_view word) {
    if (pattern.size() != word.size()) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '*' && pattern[i] != word[i]) return false;
    }
    return true;
}

bool ReadWordLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

SearchResult SearchWordList(std::istream& in, std::string_view pattern, std::size_t limit) {
    SearchResult result;
    std::string line;
    while (ReadWordLine(in, line)) {
        if (!MatchesPattern(pattern, line)) continue;
        result.words.push_back(line);
        if (result.words.size() >= limit) {
            result.outcome = SearchOutcome::AtLimit;
            return result;
        }
    }
    // A list cut short by a read error must not pass for a complete answer.
    if (in.bad()) {
        result.words.clear();
        result.outcome = SearchOutcome::ReadError;
        return result;
    }
    result.outcome = result.words.empty() ? SearchOutcome::NoMatch : SearchOutcome::Found;
    return result;
}
