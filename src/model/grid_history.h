// Undo's view of a crossword: its content as of the last recorded change, and each change as bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/cross.h"

// Everything a change restores besides the cells: the size, the cursor, the direction, the mode.
struct GridPlace {
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    // -1 when the grid has no cursor cell.
    std::int32_t cursorRow = -1;
    std::int32_t cursorCol = -1;
    std::uint8_t direction = DIRECTION_ACROSS;
    bool solving = true;

    bool operator==(const GridPlace&) const = default;
};

// The place of the crossword now; the mode is the model's own flag.
GridPlace PlaceOf(const krizovka& k);

// What a cell holds that a file or a change must keep; cursor, highlight and wrong marks are
// display state and follow from it.
struct CellContent {
    CellKind kind = ckLetter;
    char solution = ' ';
    char letter = ' ';
    std::uint8_t secretMark = 3;
    std::string clueAcross;
    std::string clueDown;

    bool operator==(const CellContent&) const = default;
};

// What applying a change did, for the caller to redraw and to follow the mode.
struct AppliedChange {
    GridPlace place;
    bool resized = false;
    // Cells whose content or look changed, row by row (row * cols + col); all when resized.
    std::vector<std::int32_t> dirty;
};

// The content of every cell as of the last recorded change. Comparing the crossword with it
// finds what a command changed without copying the whole grid before every command.
class GridShadow {
public:
    // Starts over from the crossword as it is.
    void Take(const krizovka& k);

    // The change from the shadow, standing at `before`, to the crossword as it is now, as bytes;
    // empty when no cell, the size and the mode stayed as they were (a cursor move alone is no
    // change). The shadow follows the crossword.
    std::string Record(const krizovka& k, const GridPlace& before);

    // Puts the crossword and the shadow into the state before the change (forward false) or
    // after it. Cursor and word highlight are set again for the restored place; nothing is
    // drawn and the mode is left to the caller (the place says which it should be).
    AppliedChange Apply(krizovka& k, const std::string& change, bool forward);

    // True when the crossword holds what the shadow holds: every change went through Record.
    bool Matches(const krizovka& k) const;

private:
    class Reader;
    void ApplyWholeGrids(krizovka& k, Reader& in, const GridPlace& before, const GridPlace& place,
                         bool forward, std::vector<std::int32_t>& dirty);
    void ApplyChangedCells(krizovka& k, Reader& in, bool forward, std::vector<std::int32_t>& dirty);

    std::int32_t rows_ = 0;
    std::int32_t cols_ = 0;
    std::vector<CellContent> cells_;
};
