// Parsing, word listing and writing of crossword files for the checking tools.
#include "tpy_grid.h"

#include <algorithm>

#include "model/text1250.h"

namespace crosscheck {

namespace {

// Turns the bytes of a crossword file into a grid, lists the words and stray letters in it, and
// writes a grid back as a file. Parsing gathers faults as messages instead of stopping at the
// first, so a caller has to look at that list before relying on the grid. Word listing and writing
// then work from the solution block alone. A cell counts as a legend when its solution character
// is one of four markers, and the parser, the word scan and the writer all go by that one test.
bool IsMarker(char c) { return c == '*' || c == '-' || c == '+' || c == '|'; }

// Splits at CR LF; a line that ends in a bare LF or not at all is reported.
std::vector<std::string> SplitLines(std::string_view bytes, std::vector<std::string>& problems) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t lf = bytes.find('\n', start);
        if (lf == std::string_view::npos) {
            problems.push_back("line " + std::to_string(lines.size() + 1) +
                               ": no line end after the last line");
            // The unfinished last line is still kept, so its content gets parsed. A file that does
            // end in a line end adds no extra empty line, because the loop stops once start
            // reaches the size.
            lines.emplace_back(bytes.substr(start));
            break;
        }
        size_t end = lf;
        // The end > start test covers an empty line: with LF as the very first byte, end - 1 would
        // index before the buffer.
        if (end > start && bytes[end - 1] == '\r') {
            --end;
        } else {
            problems.push_back("line " + std::to_string(lines.size() + 1) +
                               ": ends in LF without CR");
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = lf + 1;
    }
    return lines;
}

const char* kVowels = "AEIUOYÁÄÉĚËÍÓÔÖÚÜŮÝ";

bool IsVowel(char upper) {
    // Converted once, on the first call, so that each vowel is a single byte and can be searched
    // by char. The table holds capitals only; callers must pass upper case.
    static const std::string vowels = Utf8ToCp1250(kVowels);
    return vowels.find(upper) != std::string::npos;
}

}  // namespace

bool TpyGrid::IsLegend(int row, int col) const { return IsMarker(solution[row][col]); }

TpyGrid ParseTpy(std::string_view bytes, std::vector<std::string>& problems) {
    TpyGrid grid;
    std::vector<std::string> lines = SplitLines(bytes, problems);
    if (lines.empty()) {
        problems.push_back("empty file");
        return grid;
    }
    const std::string& header = lines[0];
    size_t space = header.find(' ');
    try {
        // Joins the exceptions std::stoi throws for non-numbers and overflow, so every bad header
        // ends in the one message below. The used checks refuse trailing characters: "12x 9"
        // converts 12 with used 2, but the space is at 3.
        if (space == std::string::npos) throw 0;
        size_t used = 0;
        grid.rows = std::stoi(header.substr(0, space), &used);
        if (used != space) throw 0;
        grid.cols = std::stoi(header.substr(space + 1), &used);
        if (used != header.size() - space - 1) throw 0;
    } catch (...) {
        problems.push_back("line 1: header is not \"ROWS COLS\"");
        // A fresh grid, since rows may already be set when cols fails.
        return TpyGrid{};
    }
    if (grid.rows < 0 || grid.cols < 0) {
        problems.push_back("line 1: negative size");
        return TpyGrid{};
    }
    // Header, solution rows, separator, entry rows: 3 rows make 8 lines. A wrong count is only
    // reported, and parsing goes on.
    const size_t expected = 2 * static_cast<size_t>(grid.rows) + 2;
    if (lines.size() != expected) {
        problems.push_back(std::to_string(lines.size()) + " lines, expected " +
                           std::to_string(expected));
    }
    // Cuts or pads each line to cols characters, and a missing line becomes all '?'. This keeps
    // both blocks rows by cols, which the unchecked indexing below and in IsLegend depends on. A
    // padded entry cell also draws a message of its own in the cell checks.
    auto row_line = [&](size_t index) {
        std::string line = index < lines.size() ? lines[index] : std::string();
        if (line.size() != static_cast<size_t>(grid.cols)) {
            problems.push_back("line " + std::to_string(index + 1) + ": " +
                               std::to_string(line.size()) + " characters, expected " +
                               std::to_string(grid.cols));
            line.resize(grid.cols, '?');
        }
        return line;
    };
    for (int r = 0; r < grid.rows; ++r) grid.solution.push_back(row_line(1 + r));
    const size_t separator = 1 + grid.rows;
    if (separator < lines.size() && !lines[separator].empty()) {
        problems.push_back("line " + std::to_string(separator + 1) + ": separator is not empty");
    }
    for (int r = 0; r < grid.rows; ++r) grid.letters.push_back(row_line(separator + 1 + r));

    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            const char s = grid.solution[r][c];
            const char l = grid.letters[r][c];
            const std::string where = "row " + std::to_string(r) + ", column " + std::to_string(c);
            if (IsMarker(s)) {
                if (l != s) problems.push_back(where + ": legend entry differs from its marker");
            } else {
                if (l != '_') problems.push_back(where + ": entry is not \"_\"");
                if (s == ' ' || s == '_') problems.push_back(where + ": letter not filled in");
                if (UpperChar(s) != s) problems.push_back(where + ": solution not upper case");
            }
        }
    }
    return grid;
}

std::vector<Word> WordsOf(const TpyGrid& grid) {
    std::vector<Word> words;
    // One scan serves both directions by swapping the roles of line and position. In the row
    // "*AB-C" it yields AB, starting at column 1, and drops the single C.
    for (int pass = 0; pass < 2; ++pass) {
        const bool across = pass == 0;
        const int lines = across ? grid.rows : grid.cols;
        const int length = across ? grid.cols : grid.rows;
        for (int line = 0; line < lines; ++line) {
            int i = 0;
            while (i < length) {
                auto legend = [&](int k) {
                    return across ? grid.IsLegend(line, k) : grid.IsLegend(k, line);
                };
                if (legend(i)) {
                    ++i;
                    continue;
                }
                int start = i;
                Word word;
                word.across = across;
                word.row = across ? line : start;
                word.col = across ? start : line;
                while (i < length && !legend(i)) {
                    word.text += across ? grid.solution[line][i] : grid.solution[i][line];
                    ++i;
                }
                if (word.text.size() < 2) continue;
                // A run starts at the edge or right after a legend, so past position 0 the cell
                // before it must be a marker. Words at the edge keep hasLegend and secret false.
                if (start > 0) {
                    const char marker =
                        across ? grid.solution[line][start - 1] : grid.solution[start - 1][line];
                    word.hasLegend = true;
                    word.secret =
                        across ? TpyGrid::SecretAcross(marker) : TpyGrid::SecretDown(marker);
                }
                words.push_back(word);
            }
        }
    }
    return words;
}

std::vector<std::pair<int, int>> LoneLetters(const TpyGrid& grid) {
    // Marks the cells of words in both directions first, so a letter is lone only if neither its
    // across run nor its down run reaches two.
    std::vector<std::vector<bool>> inWord(grid.rows, std::vector<bool>(grid.cols, false));
    for (const Word& w : WordsOf(grid)) {
        for (size_t k = 0; k < w.text.size(); ++k) {
            if (w.across) {
                inWord[w.row][w.col + k] = true;
            } else {
                inWord[w.row + k][w.col] = true;
            }
        }
    }
    std::vector<std::pair<int, int>> lone;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            if (!grid.IsLegend(r, c) && !inWord[r][c]) lone.emplace_back(r, c);
        }
    }
    return lone;
}

std::string FormatTpy(const TpyGrid& grid) {
    std::string out = std::to_string(grid.rows) + " " + std::to_string(grid.cols) + "\r\n";
    for (const std::string& line : grid.solution) out += line + "\r\n";
    out += "\r\n";
    // The entries block is derived from the solution; grid.letters is not used.
    for (const std::string& line : grid.solution) {
        for (char c : line) out += IsMarker(c) ? c : '_';
        out += "\r\n";
    }
    return out;
}

std::string ClueOf(const Word& word) {
    if (word.secret) return "* * *";
    std::string consonants;
    for (char c : UpperText(word.text)) {
        if (!IsVowel(c)) consonants += c;
    }
    // Repeated consonants stay, so MAMA gives MM, and a word of vowels alone gives an empty text.
    std::stable_sort(consonants.begin(), consonants.end(),
                     [](char a, char b) { return CompareChars(a, b) < 0; });
    return consonants;
}

}  // namespace crosscheck
