// Recording a crossword's changes as compact bytes and applying them backwards and forwards.
#include "model/grid_history.h"

#include <stdexcept>

namespace {

// A change is: the place before, the place after, then either the cells that changed (index,
// content before, content after) or, when the size changed, every cell before and after.
// Numbers are base-128 varints, so a typed letter costs a few dozen bytes.
constexpr std::uint8_t CHANGED_CELLS = 0;
// A change starts with two places, so this kind byte is read only after both of them.
constexpr std::uint8_t WHOLE_GRIDS = 1;

class Writer {
public:
    void Byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
    // Seven bits go out per byte, lowest first, and the top bit says that more follow: 300 becomes
    // 0xAC 0x02, and a number under 128 takes one byte.
    void Number(std::uint32_t n) {
        while (n >= 0x80) {
            Byte(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        Byte(static_cast<std::uint8_t>(n));
    }
    void Text(const std::string& s) {
        // The length goes first because a text may hold any byte, so no end mark could be told
        // from its content.
        Number(static_cast<std::uint32_t>(s.size()));
        out_ += s;
    }
    void Place(const GridPlace& p) {
        Number(static_cast<std::uint32_t>(p.rows));
        Number(static_cast<std::uint32_t>(p.cols));
        // Adding one turns the -1 of a missing cursor into 0, a single byte; cast as it stands, it
        // would take five. Reader::Place takes the one off again.
        Number(static_cast<std::uint32_t>(p.cursorRow + 1));
        Number(static_cast<std::uint32_t>(p.cursorCol + 1));
        Byte(p.direction);
        Byte(p.solving ? 1 : 0);
    }
    void Content(const CellContent& c) {
        Byte(c.kind);
        Byte(static_cast<std::uint8_t>(c.solution));
        Byte(static_cast<std::uint8_t>(c.letter));
        Byte(c.secretMark);
        Text(c.clueAcross);
        Text(c.clueDown);
    }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// This comparison, ContentOf, Store, Writer::Content and Reader::Content must cover the same
// fields: one left out here could change without being recorded, and one left out of Store would
// not come back on undo.
bool SameContent(const policko& cell, const CellContent& c) {
    return cell.kind == c.kind && cell.solution == c.solution && cell.letter == c.letter &&
           cell.secretMark == c.secretMark && cell.clueAcross == c.clueAcross &&
           cell.clueDown == c.clueDown;
}

CellContent ContentOf(const policko& cell) {
    return {cell.kind, cell.solution, cell.letter, cell.secretMark, cell.clueAcross, cell.clueDown};
}

void Store(policko& cell, const CellContent& c) {
    cell.kind = c.kind;
    cell.solution = c.solution;
    cell.letter = c.letter;
    cell.secretMark = c.secretMark;
    cell.clueAcross = c.clueAcross;
    cell.clueDown = c.clueDown;
}

}  // namespace

// Reads a change as Writer wrote it; a change cut short or out of shape is a fault of ours.
class GridShadow::Reader {
public:
    explicit Reader(const std::string& in) : in_(in) {}

    std::uint8_t Byte() {
        if (at_ >= in_.size()) throw std::logic_error("a recorded change is cut short");
        return static_cast<std::uint8_t>(in_[at_++]);
    }
    std::uint32_t Number() {
        std::uint32_t n = 0;
        // Five bytes of seven bits cover 32 bits, so the shifts are 0, 7, 14, 21 and 28; a fifth
        // byte that still announces another is refused.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t b = Byte();
            n |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return n;
        }
        throw std::logic_error("a recorded change holds a bad number");
    }
    std::string Text() {
        const std::uint32_t size = Number();
        // at_ never passes the end, so this subtraction cannot wrap, whereas at_ + size could
        // where size_t has 32 bits.
        if (size > in_.size() - at_) throw std::logic_error("a recorded change is cut short");
        std::string s = in_.substr(at_, size);
        at_ += size;
        return s;
    }
    GridPlace Place() {
        GridPlace p;
        p.rows = static_cast<std::int32_t>(Number());
        p.cols = static_cast<std::int32_t>(Number());
        p.cursorRow = static_cast<std::int32_t>(Number()) - 1;
        p.cursorCol = static_cast<std::int32_t>(Number()) - 1;
        p.direction = Byte();
        p.solving = Byte() != 0;
        return p;
    }
    CellContent Content() {
        CellContent c;
        c.kind = static_cast<CellKind>(Byte());
        c.solution = static_cast<char>(Byte());
        c.letter = static_cast<char>(Byte());
        c.secretMark = Byte();
        c.clueAcross = Text();
        c.clueDown = Text();
        return c;
    }
    // A cell's length depends on its two clues, so it has to be read through to find where the
    // next one starts.
    void SkipContent() { (void)Content(); }

private:
    const std::string& in_;
    size_t at_ = 0;
};

GridPlace PlaceOf(const krizovka& k) {
    GridPlace p;
    p.rows = k.rows;
    p.cols = k.cols;
    if (k.currentCell != nullptr) {
        p.cursorRow = k.currentCell->row;
        p.cursorCol = k.currentCell->col;
    }
    p.direction = k.direction;
    p.solving = k.solvingMode;
    return p;
}

void GridShadow::Take(const krizovka& k) {
    rows_ = k.rows;
    cols_ = k.cols;
    cells_.clear();
    cells_.reserve(static_cast<size_t>(k.rows) * static_cast<size_t>(k.cols));
    // Row by row, so the cell at row r, column c lands at index r * cols + c; Record and
    // ApplyChangedCells number cells the same way.
    for (const auto& line : k.grid) {
        for (const auto& cell : line) cells_.push_back(ContentOf(*cell));
    }
}

bool GridShadow::Matches(const krizovka& k) const {
    // Checked first because the loop below steps through cells_ without a bound of its own.
    if (k.rows != rows_ || k.cols != cols_) return false;
    size_t i = 0;
    for (const auto& line : k.grid) {
        for (const auto& cell : line) {
            if (!SameContent(*cell, cells_[i++])) return false;
        }
    }
    return true;
}

// The place passed as before must carry the size the shadow holds, since ApplyWholeGrids works out
// from it how many old cells to expect.
std::string GridShadow::Record(const krizovka& k, const GridPlace& before) {
    const GridPlace after = PlaceOf(k);
    Writer out;
    out.Place(before);
    out.Place(after);
    if (k.rows != rows_ || k.cols != cols_) {
        out.Byte(WHOLE_GRIDS);
        for (const CellContent& c : cells_) out.Content(c);
        // Between the two loops cells_ turns from the old grid into the new one, so Take can run
        // neither earlier nor later.
        Take(k);
        for (const CellContent& c : cells_) out.Content(c);
        return out.Take();
    }
    out.Byte(CHANGED_CELLS);
    // The count stands ahead of the cells but is known only after the scan, so the cells collect
    // in a writer of their own.
    Writer cells;
    std::uint32_t changed = 0;
    std::uint32_t index = 0;
    for (const auto& line : k.grid) {
        for (const auto& cell : line) {
            CellContent& shadow = cells_[index];
            if (!SameContent(*cell, shadow)) {
                cells.Number(index);
                cells.Content(shadow);
                // The old content must be written before this overwrites it; from here on the
                // shadow agrees with the crossword for this cell.
                shadow = ContentOf(*cell);
                cells.Content(shadow);
                ++changed;
            }
            ++index;
        }
    }
    // A switch of mode alone is still recorded, with a count of 0; a new direction alone is not.
    if (changed == 0 && before.solving == after.solving) return {};
    out.Number(changed);
    return out.Take() + cells.Take();
}

namespace {

// The old cursor and highlight are taken off without drawing; the cells are drawn once, by
// the caller, when everything is in place.
void TakeOffCursor(krizovka& k, std::vector<std::int32_t>& dirty) {
    for (int r = 0; r < k.rows; ++r) {
        for (int c = 0; c < k.cols; ++c) {
            policko& cell = k.At(r, c);
            if (!cell.cursor && !cell.highlighted) continue;
            cell.cursor = false;
            cell.highlighted = false;
            dirty.push_back(r * k.cols + c);
        }
    }
    // ApplyWholeGrids may free the cells next, and PutCursorBack may set no cursor, so no old
    // pointer can stay behind.
    k.currentCell = nullptr;
}

void StoreShown(const krizovka& k, policko& cell, const CellContent& content) {
    Store(cell, content);
    // The wrong mark is not part of the recorded content, so it is worked out anew, after Store,
    // from the restored letter and solution.
    cell.wrong = k.differencesShown && cell.IsLetter() && cell.letter != cell.solution;
}

// The word through the cursor, as FlipWordHighlight marks it, without drawing.
void HighlightWord(krizovka& k, const policko& cursor, std::vector<std::int32_t>& dirty) {
    for (policko* cell : k.MarkedBeside(cursor, k.direction == DIRECTION_ACROSS)) {
        cell->highlighted = true;
        dirty.push_back(cell->row * k.cols + cell->col);
    }
}

// Direction, cursor and the word highlight of the restored place.
void PutCursorBack(krizovka& k, const GridPlace& place, std::vector<std::int32_t>& dirty) {
    // Set before HighlightWord, which chooses by it the word to mark, and set even when the place
    // has no cursor.
    k.direction = place.direction;
    if (place.cursorRow < 0 || place.cursorRow >= k.rows || place.cursorCol < 0 ||
        place.cursorCol >= k.cols) {
        return;
    }
    policko& cursor = k.At(place.cursorRow, place.cursorCol);
    cursor.cursor = true;
    k.currentCell = &cursor;
    dirty.push_back(place.cursorRow * k.cols + place.cursorCol);
    if (k.wordMarking) HighlightWord(k, cursor, dirty);
}

}  // namespace

// Every cell before and after: the grid is made anew in the size of the place.
void GridShadow::ApplyWholeGrids(krizovka& k, Reader& in, const GridPlace& before,
                                 const GridPlace& place, bool forward,
                                 std::vector<std::int32_t>& dirty) {
    // TakeOffCursor numbered its cells by the old width; the loop below lists every cell of the
    // new grid instead.
    dirty.clear();
    const std::int32_t oldCells = before.rows * before.cols;
    // The old cells come first in the bytes. For a change from 2 x 3 to 3 x 3, forward skips 6
    // cells and reads 9; backward reads the first 6 and leaves the other 9 unread.
    if (forward) {
        for (std::int32_t i = 0; i < oldCells; ++i) in.SkipContent();
    }
    k.FreeCells();
    k.grid.clear();
    k.grid.resize(static_cast<size_t>(place.rows));
    for (int r = 0; r < place.rows; ++r) {
        auto& line = k.grid[static_cast<size_t>(r)];
        line.reserve(static_cast<size_t>(place.cols));
        for (int c = 0; c < place.cols; ++c) {
            auto cell = std::make_unique<policko>(r, c);
            StoreShown(k, *cell, in.Content());
            line.push_back(std::move(cell));
            dirty.push_back(r * place.cols + c);
        }
    }
    k.rows = place.rows;
    k.cols = place.cols;
    // Needs k.rows and k.cols already set, since Take copies the size as well as the cells.
    Take(k);
}

// The cells that changed, each with its content before and after.
void GridShadow::ApplyChangedCells(krizovka& k, Reader& in, bool forward,
                                   std::vector<std::int32_t>& dirty) {
    if (k.rows != rows_ || k.cols != cols_) {
        throw std::logic_error("the grid changed size outside the recorded changes");
    }
    const std::uint32_t changed = in.Number();
    for (std::uint32_t n = 0; n < changed; ++n) {
        const std::uint32_t index = in.Number();
        if (index >= cells_.size()) throw std::logic_error("a recorded change is out of grid");
        CellContent first = in.Content();
        CellContent second = in.Content();
        CellContent& target = forward ? second : first;
        // With 10 columns, index 23 is row 2, column 3.
        const auto row = static_cast<int>(index) / k.cols;
        const auto col = static_cast<int>(index) % k.cols;
        StoreShown(k, k.At(row, col), target);
        // Moved from only after StoreShown has read it. The shadow takes the same content, or the
        // next Record would report this step as a fresh change.
        cells_[index] = std::move(target);
        dirty.push_back(static_cast<std::int32_t>(index));
    }
}

AppliedChange GridShadow::Apply(krizovka& k, const std::string& change, bool forward) {
    Reader in(change);
    const GridPlace before = in.Place();
    const GridPlace after = in.Place();
    AppliedChange applied;
    applied.place = forward ? after : before;
    TakeOffCursor(k, applied.dirty);
    if (in.Byte() == WHOLE_GRIDS) {
        applied.resized = true;
        ApplyWholeGrids(k, in, before, applied.place, forward, applied.dirty);
    } else {
        ApplyChangedCells(k, in, forward, applied.dirty);
    }
    // Comes last: the cursor pointer must lead into the grid as rebuilt, and the cell numbers use
    // the restored width.
    PutCursorBack(k, applied.place, applied.dirty);
    return applied;
}
