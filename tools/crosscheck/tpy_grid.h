// A crossword file's grid as the checking tools see it: parsing, words, writing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crosscheck {

// One grid of a .tpy file. Text is Windows-1250 bytes, as in the program.
struct TpyGrid {
    int rows = 0;
    int cols = 0;
    std::vector<std::string> solution;  // rows lines of cols characters
    std::vector<std::string> letters;   // the entries block, same shape

    bool IsLegend(int row, int col) const;
    // The word to the right of / below a legend marker is secret.
    static bool SecretAcross(char marker) { return marker == '-' || marker == '+'; }
    static bool SecretDown(char marker) { return marker == '|' || marker == '+'; }
};

// A run of two or more letter cells between legend cells or the edge.
struct Word {
    int row = 0;
    int col = 0;
    bool across = true;
    std::string text;        // the solution letters, Windows-1250
    bool hasLegend = false;  // a legend cell stands right before it, to carry its clue
    bool secret = false;     // that legend cell marks it as part of the secret phrase
};

// Parses a whole file strictly: every line ends in CR LF, each row line holds exactly cols
// characters, the separator line is empty and nothing follows the entries block. Every
// departure is a message in problems; the grid is filled as far as it could be read.
TpyGrid ParseTpy(std::string_view bytes, std::vector<std::string>& problems);

// Every across word, row by row, then every down word, column by column.
std::vector<Word> WordsOf(const TpyGrid& grid);

// Letter cells that belong to no word of two or more letters.
std::vector<std::pair<int, int>> LoneLetters(const TpyGrid& grid);

// The file for a grid whose letters are all still to be found: entries "_", markers repeated.
std::string FormatTpy(const TpyGrid& grid);

// The legend text the program derives: the word's consonants, upper case, in the order of
// the Slovak alphabet; "* * *" for a secret word.
std::string ClueOf(const Word& word);

}  // namespace crosscheck
