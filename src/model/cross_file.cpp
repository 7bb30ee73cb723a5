// Reading and writing crossword files.
#include <istream>
#include <limits>
#include <ostream>
#include <string>

#include "model/cross.h"
#include "model/text1250.h"

namespace {

constexpr int END_OF_FILE_CHAR = 26;

// Hands out the file's bytes one at a time; past the end every character is 26.
class CharReader {
public:
    explicit CharReader(std::istream& in) : in_(in) {}

    bool AtEnd() { return in_.peek() == std::char_traits<char>::eof() && Check(); }

    char Next() {
        const int c = in_.get();
        if (c == std::char_traits<char>::eof()) {
            Check();
            return static_cast<char>(END_OF_FILE_CHAR);
        }
        return static_cast<char>(c);
    }

    char Peek() {
        const int c = in_.peek();
        return c == std::char_traits<char>::eof() ? static_cast<char>(END_OF_FILE_CHAR)
                                                  : static_cast<char>(c);
    }

    // Consumes the rest of the line, its line feed included.
    void SkipLine() {
        while (!AtEnd()) {
            if (Next() == '\n') return;
        }
    }

    // A header number: blanks and line ends are skipped, then the run of characters
    // above the space must be a decimal integer with an optional sign. At the end of
    // the file the number is 0.
    long long Integer() {
        while (!AtEnd() && static_cast<unsigned char>(Peek()) <= ' ') Next();
        if (AtEnd()) return 0;
        std::string run;
        while (!AtEnd() && static_cast<unsigned char>(Peek()) > ' ') run.push_back(Next());
        size_t i = 0;
        bool negative = false;
        if (run[0] == '+' || run[0] == '-') {
            negative = run[0] == '-';
            i = 1;
        }
        if (i == run.size()) throw CrosswordIoError("the header is not a number");
        long long value = 0;
        for (; i < run.size(); ++i) {
            if (run[i] < '0' || run[i] > '9') throw CrosswordIoError("the header is not a number");
            value = value * 10 + (run[i] - '0');
            if (value > std::numeric_limits<std::int32_t>::max()) {
                throw CrosswordIoError("the header number is too large");
            }
        }
        return negative ? -value : value;
    }

private:
    bool Check() {
        if (in_.bad()) throw CrosswordIoError("the file cannot be read");
        return true;
    }

    std::istream& in_;
};

std::int32_t GridDimension(CharReader& reader) {
    const long long n = reader.Integer();
    // Beyond the cap a file is refused rather than allowed to exhaust memory.
    if (n < 0 || n > MAX_GRID_SIZE) throw CrosswordIoError("the grid size is out of range");
    return static_cast<std::int32_t>(n);
}

void SetFromSolutionChar(policko& cell, char c) {
    cell.solution = UpperChar(c);
    cell.secretMark = 3;
    cell.kind = ckLegend;
    switch (cell.solution) {
        case '*':
            break;
        case '-':
            cell.secretMark = 0;
            break;
        case '+':
            cell.secretMark = 1;
            break;
        case '|':
            cell.secretMark = 2;
            break;
        default:
            cell.kind = ckLetter;
    }
}

}  // namespace

std::unique_ptr<krizovka> krizovka::Create(std::istream& file, Canvas* picture) {
    auto k = std::make_unique<krizovka>();
    solvingMode = true;
    k->wordMarking = true;
    k->differencesShown = false;
    k->direction = DIRECTION_ACROSS;

    CharReader reader(file);
    k->rows = GridDimension(reader);
    k->cols = GridDimension(reader);
    reader.SkipLine();

    k->grid.resize(k->rows);
    for (int r = 0; r < k->rows; ++r) {
        k->grid[r].reserve(k->cols);
        for (int c = 0; c < k->cols; ++c) {
            auto cell = std::make_unique<policko>(r, c);
            SetFromSolutionChar(*cell, reader.Next());
            k->grid[r].push_back(std::move(cell));
        }
        reader.SkipLine();
    }
    reader.SkipLine();
    for (int r = 0; r < k->rows; ++r) {
        for (int c = 0; c < k->cols; ++c) {
            const char ch = reader.Next();
            k->At(r, c).letter = ch == '_' ? ' ' : ch;
        }
        reader.SkipLine();
    }

    targetPicture = picture;
    k->DeriveClues();
    k->CursorToFirst();
    k->DrawGrid();
    return k;
}

void krizovka::SaveTo(std::ostream& file) const {
    file << rows << ' ' << cols << "\r\n";
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) file.put(At(r, c).solution);
        file << "\r\n";
    }
    file << "\r\n";
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const policko& cell = At(r, c);
            if (cell.IsLegend()) {
                file.put(cell.solution);
            } else {
                file.put(cell.letter == ' ' || !solvingMode ? '_' : cell.letter);
            }
        }
        file << "\r\n";
    }
    file.flush();
    if (!file) throw CrosswordIoError("the crossword could not be written");
}
