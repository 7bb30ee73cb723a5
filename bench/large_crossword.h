// The 100 x 100 crossword the benchmarks share: rows of words between legend rows and a legend
// column, with every entry filled in wrongly, so "Vyrieš" changes nearly every cell.
#pragma once

#include <string>

inline std::string LargeCrossword() {
    std::string text = "100 100\r\n";
    std::string entries;
    for (int r = 0; r < 100; ++r) {
        std::string solution;
        std::string entry;
        for (int c = 0; c < 100; ++c) {
            const bool legend = c == 0 || r % 5 == 0;
            solution.push_back(legend ? '*' : static_cast<char>('A' + (r * 7 + c * 3) % 26));
            entry.push_back(legend ? '*' : 'X');
        }
        text += solution + "\r\n";
        entries += entry + "\r\n";
    }
    return text + "\r\n" + entries;
}
