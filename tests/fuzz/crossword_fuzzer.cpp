// Fuzzes the crossword reader and writer: any bytes either load or raise
// CrosswordIoError, what loads writes out to a file that reads back the same, and the
// loaded grid survives a run of commands chosen by the input's last bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "failing_stream.h"
#include "model/cross.h"
#include "model/look.h"
#include "model/text1250.h"
#include "model_driver.h"

namespace {

using fuzz::Require;

[[noreturn]] void Fail(const char* what) {
    Require(false, what);
    std::abort();
}

std::unique_ptr<krizovka> Read(const std::string& bytes, Canvas* picture = nullptr,
                               const AppearanceSettings* look = nullptr) {
    std::istringstream in(bytes);
    auto k = krizovka::Read(in);
    k->targetPicture = picture;
    k->look = look;
    k->DrawGrid();
    return k;
}

std::string Write(const krizovka& k) {
    std::ostringstream out;
    k.SaveTo(out);
    return out.str();
}

void Dump(const char* title, const std::string& text) {
    std::fprintf(stderr, "%s:\n", title);
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '\n') {
            std::fputs("\\n\n", stderr);
        } else if (byte < 32 || byte >= 127) {
            std::fprintf(stderr, "\\x%02x", byte);
        } else {
            std::fputc(byte, stderr);
        }
    }
    std::fputc('\n', stderr);
}

// Shows both files before failing, so a finding explains itself.
void RequireSameText(const std::string& expected, const std::string& actual, const char* what) {
    if (expected == actual) return;
    Dump("expected", expected);
    Dump("actual", actual);
    Fail(what);
}

// The shape every reader result must have, whatever the bytes were.
void CheckShape(const krizovka& k) {
    Require(k.rows >= 0 && k.rows <= MAX_GRID_SIZE, "rows out of range");
    Require(k.cols >= 0 && k.cols <= MAX_GRID_SIZE, "cols out of range");
    Require(k.grid.size() == static_cast<std::size_t>(k.rows), "grid has the wrong row count");
    const policko* firstLetter = nullptr;
    for (int r = 0; r < k.rows; ++r) {
        Require(k.grid[r].size() == static_cast<std::size_t>(k.cols), "row has the wrong length");
        for (int c = 0; c < k.cols; ++c) {
            const policko& cell = k.At(r, c);
            Require(cell.row == r && cell.col == c, "cell does not know its place");
            if (cell.IsLetter() && firstLetter == nullptr) firstLetter = &cell;
            if (cell.IsLegend()) {
                Require(cell.kind != ckLegend, "clues were not derived");
                Require(cell.secretMark <= 3, "secret mark out of range");
            }
            Require(cell.cursor == (&cell == k.currentCell), "cursor flag disagrees");
            Require(!IsForbiddenFileChar(cell.solution) && !IsForbiddenFileChar(cell.letter),
                    "a control byte reached a cell");
        }
    }
    Require(k.currentCell == firstLetter, "cursor is not on the first letter cell");
}

// Solutions, markers and the solver's entries survive a write and a read.
void CheckSameContent(const krizovka& a, const krizovka& b, bool lettersKept) {
    Require(a.rows == b.rows && a.cols == b.cols, "size changed on the round trip");
    for (int r = 0; r < a.rows; ++r) {
        for (int c = 0; c < a.cols; ++c) {
            const policko& x = a.At(r, c);
            const policko& y = b.At(r, c);
            Require(x.solution == y.solution, "solution changed on the round trip");
            Require(x.kind == y.kind, "kind changed on the round trip");
            Require(x.secretMark == y.secretMark, "secret mark changed on the round trip");
            Require(x.clueAcross == y.clueAcross && x.clueDown == y.clueDown,
                    "clues changed on the round trip");
            if (x.IsLetter()) {
                Require(y.letter == (lettersKept ? x.letter : ' '),
                        "entry changed on the round trip");
            }
        }
    }
}

bool IsMarker(char c) { return c == '*' || c == '-' || c == '+' || c == '|'; }

// The reading rules written out a second time, over the bytes directly, to compare the
// reader against: the header, the solution block and the letters block.
struct ReferenceCrossword {
    bool bad = false;
    int rows = 0;
    int cols = 0;
    std::vector<std::string> solutions;
    std::vector<std::string> letters;
};

ReferenceCrossword ReadByTheRules(const std::string& bytes) {
    ReferenceCrossword ref;
    std::size_t pos = 0;
    const auto next = [&]() -> char { return pos < bytes.size() ? bytes[pos++] : '\x1a'; };
    const auto skipLine = [&] {
        while (pos < bytes.size()) {
            if (bytes[pos++] == '\n') return;
        }
    };
    const auto number = [&]() -> long long {
        while (pos < bytes.size() && static_cast<unsigned char>(bytes[pos]) <= ' ') ++pos;
        std::string run;
        while (pos < bytes.size() && static_cast<unsigned char>(bytes[pos]) > ' ') {
            run.push_back(bytes[pos++]);
        }
        if (run.empty()) return 0;
        const std::size_t digits = run[0] == '+' || run[0] == '-' ? 1 : 0;
        if (digits == run.size()) return -1;
        long long value = 0;
        for (std::size_t i = digits; i < run.size(); ++i) {
            if (run[i] < '0' || run[i] > '9') return -1;
            // Saturates: leading zeros are fine, any overflow is out of range anyway.
            value = std::min(value * 10 + (run[i] - '0'), 1'000'000'000'000LL);
        }
        return run[0] == '-' ? -value : value;
    };
    const long long rows = number();
    const long long cols = number();
    if (rows < 0 || cols < 0 || rows > MAX_GRID_SIZE || cols > MAX_GRID_SIZE) {
        // "-0" is zero, not a bad number; everything else out of range is refused.
        ref.bad = true;
        return ref;
    }
    ref.rows = static_cast<int>(rows);
    ref.cols = static_cast<int>(cols);
    skipLine();
    // A row line ends at its line feed (a carriage return before it included) or at the end
    // of the file; cells it does not reach, and forbidden characters, are spaces.
    const auto atLineEnd = [&] {
        return bytes[pos] == '\n' ||
               (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n');
    };
    const auto rowLine = [&](bool solution) {
        std::string line(ref.cols, ' ');
        for (int c = 0; c < ref.cols && pos < bytes.size() && !atLineEnd(); ++c) {
            const char ch = next();
            if (IsForbiddenFileChar(ch)) continue;
            line[c] = solution ? UpperChar(ch) : ch == '_' ? ' ' : ch;
        }
        skipLine();
        return line;
    };
    for (int r = 0; r < ref.rows; ++r) ref.solutions.push_back(rowLine(true));
    skipLine();
    for (int r = 0; r < ref.rows; ++r) ref.letters.push_back(rowLine(false));
    return ref;
}

void CheckAgainstRules(const std::string& bytes, const krizovka* read) {
    const ReferenceCrossword ref = ReadByTheRules(bytes);
    Require(ref.bad == (read == nullptr), "the reader and the rules disagree on a bad file");
    if (read == nullptr) return;
    Require(read->rows == ref.rows && read->cols == ref.cols, "the reader read another size");
    for (int r = 0; r < ref.rows; ++r) {
        for (int c = 0; c < ref.cols; ++c) {
            const policko& cell = read->At(r, c);
            const char solution = ref.solutions[r][c];
            Require(cell.solution == solution, "the reader read another solution");
            Require(cell.letter == ref.letters[r][c], "the reader read another entry");
            const bool legend = IsMarker(solution);
            Require(cell.IsLegend() == legend, "the reader made another kind of cell");
            const int mark = solution == '-' ? 0 : solution == '+' ? 1 : solution == '|' ? 2 : 3;
            Require(cell.secretMark == mark, "the reader set another secret mark");
        }
    }
}

// A legend cell whose marker was overwritten (typing on a cursor left on a legend cell
// once did that) would be written with that character and come back as a letter cell.
bool TypedOverLegend(const krizovka& k) {
    for (const auto& line : k.grid) {
        for (const auto& cell : line) {
            if (cell->IsLegend() && !IsMarker(cell->solution)) return true;
        }
    }
    return false;
}

// Every cell comes back as it was written, legend cells without a marker as letters.
void CheckEditedReadBack(const krizovka& edited, const krizovka& reread) {
    Require(edited.rows == reread.rows && edited.cols == reread.cols,
            "size changed on the round trip after editing");
    for (int r = 0; r < edited.rows; ++r) {
        for (int c = 0; c < edited.cols; ++c) {
            const policko& x = edited.At(r, c);
            const policko& y = reread.At(r, c);
            Require(x.solution == y.solution, "solution changed on the round trip after editing");
            const bool legend = x.IsLegend() && IsMarker(x.solution);
            Require(y.IsLegend() == legend, "cell kind changed on the round trip after editing");
            if (legend) Require(x.secretMark == y.secretMark, "secret mark lost after editing");
            if (x.IsLetter()) {
                Require(y.letter == x.letter || (x.letter == '_' && y.letter == ' '),
                        "entry changed on the round trip after editing");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    std::unique_ptr<krizovka> first;
    try {
        first = Read(bytes);
    } catch (const CrosswordIoError&) {
        first.reset();
    }

    CheckAgainstRules(bytes, first.get());
    if (first) {
        Require(first->solvingMode, "reading did not switch to solving");
        CheckShape(*first);
        const std::string written = Write(*first);

        std::unique_ptr<krizovka> second;
        try {
            second = Read(written);
        } catch (const CrosswordIoError&) {
            Fail("a file the program wrote could not be read back");
        }
        CheckShape(*second);
        CheckSameContent(*first, *second, true);
        RequireSameText(written, Write(*second), "the second write differs from the first");

        // Written in design mode the file keeps the solution and no entries.
        second->SetMode(1);
        const std::string design = Write(*second);
        std::unique_ptr<krizovka> third;
        try {
            third = Read(design);
        } catch (const CrosswordIoError&) {
            Fail("a design written by the program could not be read back");
        }
        CheckSameContent(*first, *third, false);

        // The same file drawn on a picture and put through the commands.
        static fuzz::NullSurface picture(1000, 800);
        static fuzz::NullSurface tile(CELL_WIDTH, CELL_HEIGHT);
        static AppearanceSettings look;
        look.texture = &tile;
        fuzz::ScriptedAsker asker;
        std::unique_ptr<krizovka> played = Read(written, &picture, &look);
        fuzz::ByteSource commands(data, size);
        fuzz::PlayCommands(*played, commands, asker);
        const std::string afterPlay = Write(*played);
        std::unique_ptr<krizovka> reread;
        try {
            reread = Read(afterPlay);
        } catch (const CrosswordIoError&) {
            Fail("a file written after editing could not be read back");
        }
        CheckShape(*reread);
        CheckEditedReadBack(*played, *reread);
        const std::string again = Write(*reread);
        Require(!TypedOverLegend(*played), "editing overwrote the marker of a legend cell");
        RequireSameText(afterPlay, again, "an edited crossword does not write back the same");
        RequireSameText(again, Write(*Read(again)),
                        "a reread crossword does not write back the same");
    }

    // The same bytes from a medium that fails half-way: the reader may finish before
    // the failure or raise its error, nothing else.
    if (size > 1) {
        FailingBuf buf(bytes, size / 2);
        std::istream in(&buf);
        try {
            krizovka::Create(in, nullptr);
        } catch (const CrosswordIoError&) {
        }
    }
    return 0;
}
