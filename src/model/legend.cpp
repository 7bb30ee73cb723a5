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

namespace {

// Keys are stored in index files and must sort alike on every machine: as signed bytes, which
// is how they have always sorted here, whether the compiler's char is signed or not.
bool KeyOrder(char a, char b) { return static_cast<signed char>(a) < static_cast<signed char>(b); }

}  // namespace

std::string ConsonantKey(std::string_view word) {
    std::string key = LegendConsonants(word);
    std::sort(key.begin(), key.end(), KeyOrder);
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
    std::sort(key.begin(), key.end(), KeyOrder);
    return key;
}
