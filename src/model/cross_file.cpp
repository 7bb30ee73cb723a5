// Reading and writing crossword files.
#include <istream>
#include <limits>
#include <ostream>
#include <string>

#include "model/cross.h"
#include "model/secret_mark.h"
#include "model/text1250.h"

namespace {

constexpr int END_OF_FILE_CHAR = 26;

// The first line of a crossword file holds its rows and columns; anything else there means
// the file is something else, shown as far as it can be told in a line.
CrosswordIoError NotAHeader(const std::string& found) {
    constexpr std::size_t SHOWN = 20;
    std::string shown;
    for (const char c : found.substr(0, SHOWN)) {
        const auto byte = static_cast<unsigned char>(c);
        shown.push_back(byte < ' ' || byte == 127 ? '?' : c);
    }
    return CrosswordIoError(
        "nie je to krížovka: prvý riadok má začínať počtom riadkov a "
        "stĺpcov, nie „" +
        Cp1250ToUtf8(shown) + (found.size() > SHOWN ? "…" : "") + "“");
}

CrosswordIoError GridSizeOutOfRange() {
    return CrosswordIoError("počet riadkov alebo stĺpcov nie je od 0 do " +
                            std::to_string(MAX_GRID_SIZE));
}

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

    // Consumes the rest of the line, its line feed included; how many characters stood
    // before its line end.
    int SkipLine() {
        int skipped = 0;
        while (!AtEnd()) {
            const char c = Next();
            if (c == '\n') return skipped;
            if (c != '\r' || Peek() != '\n') ++skipped;
        }
        return skipped;
    }

    // At a line feed, or at a carriage return directly before one.
    bool AtLineEnd() {
        if (Peek() == '\n') return true;
        if (Peek() != '\r') return false;
        in_.get();
        Check();
        const bool end = Peek() == '\n';
        in_.unget();
        return end;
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
        if (i == run.size()) throw NotAHeader(run);
        long long value = 0;
        for (; i < run.size(); ++i) {
            if (run[i] < '0' || run[i] > '9') throw NotAHeader(run);
            value = value * 10 + (run[i] - '0');
            if (value > std::numeric_limits<std::int32_t>::max()) {
                throw GridSizeOutOfRange();
            }
        }
        return negative ? -value : value;
    }

private:
    bool Check() {
        if (in_.bad()) throw CrosswordIoError("súbor sa nedá prečítať");
        return true;
    }

    std::istream& in_;
};

std::int32_t GridDimension(CharReader& reader) {
    const long long n = reader.Integer();
    // Beyond the cap a file is refused rather than allowed to exhaust memory.
    if (n < 0 || n > MAX_GRID_SIZE) throw GridSizeOutOfRange();
    return static_cast<std::int32_t>(n);
}

void SetFromSolutionChar(policko& cell, char c) {
    cell.solution = UpperChar(c);
    cell.secretMark = SecretMarkOfMarker(cell.solution);
    cell.kind = IsLegendMarker(cell.solution) ? ckLegend : ckLetter;
}

// One row line of a block: up to cols characters, each handed to put. A line that ends
// early, or a file that does, leaves its remaining cells empty: the next line belongs to
// the next row. What is missing, skipped or not allowed is counted in damage.
template <typename Put>
void ReadRowLine(CharReader& reader, int cols, FileDamage& damage, Put put) {
    if (reader.AtEnd()) {
        ++damage.missingRows;
        for (int c = 0; c < cols; ++c) put(c, ' ');
        return;
    }
    int c = 0;
    for (; c < cols && !reader.AtEnd() && !reader.AtLineEnd(); ++c) {
        const char ch = reader.Next();
        if (IsForbiddenFileChar(ch)) {
            ++damage.badChars;
            put(c, ' ');
        } else {
            put(c, ch);
        }
    }
    damage.missingChars += cols - c;
    for (; c < cols; ++c) put(c, ' ');
    damage.extraChars += reader.SkipLine();
}

// What stands after the last row line, blanks, line ends and a final Ctrl+Z aside.
int CountTrailing(CharReader& reader) {
    int count = 0;
    while (!reader.AtEnd()) {
        const char c = reader.Next();
        if (c == END_OF_FILE_CHAR) break;
        if (static_cast<unsigned char>(c) > ' ') ++count;
    }
    return count;
}

}  // namespace

bool IsForbiddenFileChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127 || byte == 0x81 || byte == 0x83 || byte == 0x88 ||
           byte == 0x90 || byte == 0x98;
}

namespace {

// The cursor on the first letter cell and its word marked, as CursorToFirst puts them, with
// nothing drawn.
void PlaceFirstCursor(krizovka& k) {
    for (auto& line : k.grid) {
        for (auto& cell : line) {
            if (!cell->IsLetter()) continue;
            k.currentCell = cell.get();
            cell->cursor = true;
            if (!k.wordMarking) return;
            for (policko* marked : k.MarkedBeside(*cell, k.direction == DIRECTION_ACROSS)) {
                marked->highlighted = true;
            }
            return;
        }
    }
}

}  // namespace

std::unique_ptr<krizovka> krizovka::Create(std::istream& file, Canvas* picture,
                                           FileDamage* damage) {
    auto k = Read(file, damage);
    k->targetPicture = picture;
    k->DrawGrid();
    return k;
}

std::unique_ptr<krizovka> krizovka::Read(std::istream& file, FileDamage* damage) {
    auto k = std::make_unique<krizovka>();
    k->wordMarking = true;
    k->differencesShown = false;
    k->direction = DIRECTION_ACROSS;

    CharReader reader(file);
    k->rows = GridDimension(reader);
    k->cols = GridDimension(reader);
    reader.SkipLine();

    FileDamage found;
    found.rowLines = 2 * k->rows;
    k->grid.resize(k->rows);
    for (int r = 0; r < k->rows; ++r) {
        k->grid[r].reserve(k->cols);
        for (int c = 0; c < k->cols; ++c) k->grid[r].push_back(std::make_unique<policko>(r, c));
        ReadRowLine(reader, k->cols, found,
                    [&k, r](int c, char ch) { SetFromSolutionChar(k->At(r, c), ch); });
    }
    reader.SkipLine();
    for (int r = 0; r < k->rows; ++r) {
        ReadRowLine(reader, k->cols, found,
                    [&k, r](int c, char ch) { k->At(r, c).letter = ch == '_' ? ' ' : ch; });
    }
    found.trailingChars = CountTrailing(reader);
    if (damage != nullptr) *damage = found;

    k->MarkSecretWords();
    k->DeriveClues();
    PlaceFirstCursor(*k);
    return k;
}

std::string CrosswordFileText(int rows, int cols, std::string_view solution,
                              std::string_view entries) {
    const auto width = static_cast<std::size_t>(cols);
    std::string text = std::to_string(rows) + ' ' + std::to_string(cols) + "\r\n";
    for (std::size_t r = 0; r < static_cast<std::size_t>(rows); ++r) {
        text.append(solution.substr(r * width, width)).append("\r\n");
    }
    text.append("\r\n");
    for (std::size_t r = 0; r < static_cast<std::size_t>(rows); ++r) {
        text.append(entries.substr(r * width, width)).append("\r\n");
    }
    return text;
}

void krizovka::SaveTo(std::ostream& file) const {
    std::string solution;
    std::string entries;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const policko& cell = At(r, c);
            solution.push_back(cell.solution);
            // Legends keep their marker; in design the entries are the solution itself and
            // nothing is written for them.
            if (cell.IsLegend()) {
                entries.push_back(cell.solution);
            } else {
                entries.push_back(cell.letter == ' ' || !solvingMode ? '_' : cell.letter);
            }
        }
    }
    file << CrosswordFileText(rows, cols, solution, entries);
    file.flush();
    if (!file) throw CrosswordIoError("the crossword could not be written");
}
