// Test helpers: crosswords from ASCII art through the real reader, and grids back to ASCII.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/cross.h"
#include "model/look.h"
#include "model/messages.h"
#include "model/text1250.h"
#include "support/null_canvas.h"

namespace grid_fixture {

using Rows = std::vector<std::string>;

// The example of the file format: row 1 across and column 1 down are secret, so K, O, S
// and Á are secret cells; N and O of row 2 are ordinary letters.
inline const Rows kSecret = {
    "*|**",
    "-KOS",
    "*ÁNO",
};

// The file text of a crossword. Rows are UTF-8 art in the file's own characters, except
// that "." stands for a space (an unfilled solution) in the solution rows. Without entry
// rows every letter cell is empty ("_") and every legend cell repeats its marker.
inline std::string FileText(const Rows& solution, const Rows& entries = {}) {
    std::string text;
    const size_t cols = solution.empty() ? 0 : Utf8ToCp1250(solution[0]).size();
    text += std::to_string(solution.size()) + " " + std::to_string(cols) + "\r\n";
    Rows solutionCp;
    for (const std::string& row : solution) {
        std::string line = Utf8ToCp1250(row);
        for (char& c : line) {
            if (c == '.') c = ' ';
        }
        solutionCp.push_back(line);
        text += line + "\r\n";
    }
    text += "\r\n";
    for (size_t r = 0; r < solutionCp.size(); ++r) {
        std::string line;
        if (r < entries.size()) {
            line = Utf8ToCp1250(entries[r]);
        } else {
            for (char c : solutionCp[r]) {
                const bool marker = c == '*' || c == '-' || c == '+' || c == '|';
                line.push_back(marker ? c : '_');
            }
        }
        text += line + "\r\n";
    }
    return text;
}

// One character per cell, rows joined by "/" so that a whole grid fits one comparison.
template <typename CellChar>
std::string Render(const krizovka& k, CellChar cellChar) {
    std::string out;
    for (int r = 0; r < k.rows; ++r) {
        if (r > 0) out += "/";
        std::string line;
        for (int c = 0; c < k.cols; ++c) line.push_back(cellChar(k.At(r, c)));
        out += Cp1250ToUtf8(line);
    }
    return out;
}

// Solutions, with "." for a space.
inline std::string Solutions(const krizovka& k) {
    return Render(k, [](const policko& p) { return p.solution == ' ' ? '.' : p.solution; });
}

// Letter cells show their entry ("_" when empty), legend cells "#".
inline std::string Letters(const krizovka& k) {
    return Render(k, [](const policko& p) {
        if (p.IsLegend()) return '#';
        return p.letter == ' ' ? '_' : p.letter;
    });
}

// The kind of every cell as its number 0..6.
inline std::string Kinds(const krizovka& k) {
    return Render(k, [](const policko& p) { return static_cast<char>('0' + p.kind); });
}

// "@" the cursor, "h" a highlighted cell, "x" a cell marked wrong, "." anything else.
inline std::string Marks(const krizovka& k) {
    return Render(k, [](const policko& p) {
        if (p.cursor) return '@';
        if (p.highlighted) return 'h';
        if (p.wrong) return 'x';
        return '.';
    });
}

// A picture and a texture for the model to draw on, and the messages it shows. The model
// draws on a canvas of its own interface: these tests need no toolkit (the pixels are the
// render tests' concern).
class GridTest : public testing::Test {
protected:
    GridTest() : canvas_(800, 800) {
        texture_ = std::make_shared<NullSurface>(40, 32);
        look_.texture = texture_.get();
    }

    // Reads the crossword from its ASCII art through the file reader, drawn on the canvas in
    // the fixture's look.
    std::unique_ptr<krizovka> Read(const Rows& solution, const Rows& entries = {}) {
        std::istringstream file(FileText(solution, entries));
        auto k = krizovka::Read(file);
        k->targetPicture = &canvas_;
        k->look = &look_;
        k->messageSink = [this](const std::string& text) {
            messages.push_back(Cp1250ToUtf8(text));
        };
        k->DrawGrid();
        return k;
    }

    // The same, already switched to design mode as "Zmeň túto" does it.
    std::unique_ptr<krizovka> ReadForDesign(const Rows& solution) {
        auto k = Read(solution);
        k->Solve();
        k->SetMode(1);
        k->BeginDesign();
        return k;
    }

    std::vector<std::string> messages;  // UTF-8

    NullSurface canvas_;
    AppearanceSettings look_;

private:
    std::shared_ptr<NullSurface> texture_;
};

}  // namespace grid_fixture
