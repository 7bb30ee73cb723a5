// Test helpers: word lists from short strings, grids from UTF-8 rows, the shipped list.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design/fill.h"
#include "design/grid.h"
#include "design/wordindex.h"
#include "model/text1250.h"

namespace design_support {

// One word a line, UTF-8 in the source, Windows-1250 in the list.
inline design::WordIndex IndexOf(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += Utf8ToCp1250(w) + "\r\n";
    std::istringstream in(text);
    return design::WordIndex::FromStream(in);
}

inline design::Grid GridOf(const std::vector<std::string>& utf8Rows) {
    std::vector<std::string> rows;
    for (const std::string& r : utf8Rows) rows.push_back(Utf8ToCp1250(r));
    return design::Grid::FromRows(rows);
}

// The Slovak list the build makes, read once for all tests.
inline const design::WordIndex& SlovakIndex() {
    static const auto index = std::make_unique<design::WordIndex>(
        design::WordIndex::FromFile("../aplikacia/dictionary/slovak"));
    return *index;
}

// The filler's words of that list, made once.
inline const design::FillWords& SlovakFillWords() {
    static const auto words = design::MakeFillWords(SlovakIndex(), {});
    return *words;
}

}  // namespace design_support
