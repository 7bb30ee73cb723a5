// A word's legend: its consonants, and the orders the key and the legend cell show them in.
#include "model/legend.h"

#include <algorithm>

#include "model/cross.h"
#include "model/text1250.h"

std::string LegendConsonants(std::string_view word) {
    std::string consonants;
    for (const char c : word) {
        if (IsConsonant(c)) consonants.push_back(UpperChar(c));
    }
    return consonants;
}

std::string ConsonantKey(std::string_view word) {
    std::string key = LegendConsonants(word);
    std::sort(key.begin(), key.end());
    return key;
}

// Sorted from the consonants in the word's order, not from the key: bytes the alphabet ranks
// alike then come out as they always have, so no legend's text changes.
std::string LegendText(std::string_view word) { return SortLetters(LegendConsonants(word)); }

std::string KeyOfLegendText(std::string_view consonants) {
    std::string key;
    for (const char c : consonants) {
        if (c != ' ') key.push_back(UpperChar(c));
    }
    std::sort(key.begin(), key.end());
    return key;
}
