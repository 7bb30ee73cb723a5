// A word's legend, the one rule for the grid's legend cells, the engine's keys and the dictionary.
#pragma once

#include <string>
#include <string_view>

// The consonants of a word, upper case, in the word's order. Everything that is not one of the
// program's vowels counts, the space of an unfinished word included.
std::string LegendConsonants(std::string_view word);

// The same consonants in the two orders they are needed in. Both hold the same letters; only
// here do they differ:
// - the key, by signed byte value (so the accented letters come first): what index
//   files store and lookups compare, so it must never change;
// - the text a legend cell shows, by the Slovak alphabet (Č after C), as a reader expects.
std::string ConsonantKey(std::string_view word);
std::string LegendText(std::string_view word);

// The key of a legend text the user typed ("KLŠ", "klš"): its letters upper case, in the key's
// order, spaces left out.
std::string KeyOfLegendText(std::string_view consonants);
