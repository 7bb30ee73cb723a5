// Loads the hunspell-sk stems for the crossword tools.
#include "stems.h"

#include <fstream>
#include <stdexcept>

#include "model/text1250.h"

namespace crosscheck {

bool IsLowerLetter(char c) { return UpperChar(c) != c; }

StemList LoadStems(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    StemList stems;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The first line of a .dic file is the number of entries.
        if (first) {
            first = false;
            continue;
        }
        const size_t end = line.find_first_of("/ \t");
        const std::string word = Utf8ToCp1250(line.substr(0, end));
        if (word.empty() || word.find('?') != std::string::npos) continue;
        bool lower = true;
        for (char c : word) lower = lower && IsLowerLetter(c);
        if (!lower) continue;
        stems.all.insert(word);
        // Inflecting infinitives would be welcome too, but most of them are rare verbs.
        if (line.find(" po:") != std::string::npos) stems.lexical.push_back(word);
    }
    return stems;
}

}  // namespace crosscheck
