// Plays a crossword through a run of commands chosen by fuzz bytes, in the order the
// shell's menus allow, and checks the grid's invariants after every one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/canvas.h"
#include "model/cross.h"
#include "support/null_canvas.h"

namespace fuzz {

// Aborting instead of throwing means that no handler can swallow a broken rule, and the fuzzing
// engine sees a crash and keeps the input.
inline void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "crossword fuzzer: %s\n", what);
    std::abort();
}

// Accepts every drawing call as the tests' canvas does, and refuses what no model call
// should ask for; the sanitizers watch the rest of what the model passes it.
class NullSurface : public ::NullSurface {
public:
    using ::NullSurface::NullSurface;
    // Equal edges pass, so an empty clip is allowed; just a reversed pair is refused.
    void ClipTo(int x1, int y1, int x2, int y2) override {
        Require(x1 <= x2 && y1 <= y2, "a clip turned inside out");
    }
    // Hands back this checking class, not the tests' plain canvas, so drawing into an off-screen
    // bitmap is held to the same rules.
    std::unique_ptr<Surface> CreateSurface(int width, int height) override {
        Require(width > 0 && height > 0 && width <= 4096 && height <= 4096,
                "off-screen bitmap of an absurd size");
        return std::make_unique<NullSurface>(width, height);
    }
};

// The dimensions dialog, answering with sizes taken from the fuzz bytes.
class ScriptedAsker : public DimensionsAsker {
public:
    void SetWidth(int width) override { width_ = width; }
    void SetHeight(int height) override { height_ = height; }
    bool ShowModalOk() override { return ok_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // Sets the reply before Resize is given the asker. The sizes are stored unchecked, so that
    // out-of-range ones reach the model.
    void Answer(bool ok, int width, int height) {
        ok_ = ok;
        width_ = width;
        height_ = height;
    }

private:
    bool ok_ = false;
    int width_ = 0;
    int height_ = 0;
};

// Bytes handed out from the end of the input backwards; zero once they run out.
class ByteSource {
public:
    // Keeps the pointer without copying, so the input must outlive this object.
    ByteSource(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}
    bool Empty() const { return left_ == 0; }
    // Counts down before reading: with 3 bytes left it gives data_[2], then data_[1] and data_[0],
    // and from then on 0 without touching the buffer.
    std::uint8_t Next() { return left_ == 0 ? 0 : data_[--left_]; }

private:
    const std::uint8_t* data_;
    std::size_t left_;
};

inline void CheckInvariants(const krizovka& k) {
    Require(k.rows >= 0 && k.rows <= MAX_GRID_SIZE && k.cols >= 0 && k.cols <= MAX_GRID_SIZE,
            "grid size out of range");
    Require(k.grid.size() == static_cast<std::size_t>(k.rows), "grid has the wrong row count");
    bool cursorSeen = false;
    // With no current cell there is nothing to look for. Otherwise the loop must meet that very
    // address, which catches a pointer kept from a grid that has since been rebuilt.
    bool currentInGrid = k.currentCell == nullptr;
    for (int r = 0; r < k.rows; ++r) {
        Require(k.grid[r].size() == static_cast<std::size_t>(k.cols), "row has the wrong length");
        for (int c = 0; c < k.cols; ++c) {
            const policko& cell = k.At(r, c);
            Require(cell.row == r && cell.col == c, "cell does not know its place");
            Require(cell.secretMark <= 3, "secret mark out of range");
            if (&cell == k.currentCell) currentInGrid = true;
            if (cell.cursor) {
                Require(!cursorSeen, "two cells hold the cursor");
                // With a null current cell this refuses a cursor flag anywhere. The reverse is
                // allowed: a current cell may be without the flag.
                Require(&cell == k.currentCell, "the cursor flag is off the current cell");
                cursorSeen = true;
            }
        }
    }
    Require(currentInGrid, "the current cell is not in the grid");
    Require(k.direction == DIRECTION_ACROSS || k.direction == DIRECTION_DOWN,
            "direction out of range");
}

// Runs up to 24 commands on k, switching modes as "Zmeň túto" and "Koniec zmien" do.
inline void PlayCommands(krizovka& k, ByteSource& bytes, ScriptedAsker& asker) {
    // Follows the mode the commands below put k into. It starts as false, so the caller must hand
    // over a crossword that is not being designed.
    bool designing = false;
    for (int step = 0; step < 24 && !bytes.Empty(); ++step) {
        const std::uint8_t op = bytes.Next();
        switch (op % 16) {
            case 0:
                k.ToggleWordMarking();
                break;
            case 1:
                k.ToggleDirection();
                break;
            case 2: {
                static const std::uint16_t keys[] = {13, 32, 37, 38, 39, 40, 8, 46, 65, 90};
                const std::uint8_t b = bytes.Next();
                // The keys that work by words: Tab, Shift+Tab, Home, End, Backspace.
                if (b == 251) k.JumpToWord(true);
                if (b == 252) k.JumpToWord(false);
                if (b == 253) k.CursorToWordFirst();
                if (b == 254) k.CursorToWordLast();
                if (b == 255) k.EraseBackwards();
                // Low bytes are folded onto the listed keys so that these come up often: 23 gives
                // keys[3], which is 38. Bytes 64 to 250 go through as they are.
                if (b < 251) k.KeyDown(b < 64 ? keys[b % 10] : static_cast<std::uint16_t>(b));
                break;
            }
            case 3: {
                // Reaches 40 pixels past either side, so clicks beside the grid are tried too. For
                // a width of 100 the byte 200 gives 3400 % 180 - 40 = 120, which lies right of the
                // grid.
                const int x = bytes.Next() * 17 % (k.PixelWidth() + 80) - 40;
                const int y = bytes.Next() * 13 % (k.PixelHeight() + 64) - 32;
                const std::uint8_t b = bytes.Next();
                ShiftState state;
                // The bits are independent, so odd mixtures occur: 5 is a left double click, 3 is
                // both buttons at once.
                state.left = b & 1;
                state.right = b & 2;
                state.doubleClick = b & 4;
                state.shift = b & 8;
                k.MouseAt(x, y, state);
                break;
            }
            case 4:
                if (k.currentCell != nullptr) {
                    k.CycleDiacriticAt(*k.currentCell);
                }
                break;
            case 5: {
                // Only the keys A to Z and the erase commands reach PutLetter.
                const std::uint8_t b = bytes.Next() % 27;
                k.PutLetter(b == 26 ? ' ' : static_cast<char>('A' + b));
                break;
            }
            case 6:
                if (designing) {
                    // The same three calls in the same order close the design after the loop; keep
                    // the two places alike.
                    k.SetMode(0);
                    k.EraseLetters();
                    k.EndDesign();
                    designing = false;
                } else {
                    k.EraseLetters();
                }
                break;
            case 7:
                // Solve comes before the switch of mode. Nothing here asks whether a design is
                // already open, so this sequence can also run twice in a row.
                k.Solve();
                k.SetMode(1);
                k.BeginDesign();
                designing = true;
                break;
            case 8:
                // From here to case 11 one command number has two meanings, chosen by the mode, as
                // the design calls are made just while designing.
                if (designing) {
                    k.ToggleLegend();
                } else {
                    (void)k.Check();
                }
                break;
            case 9:
                if (designing) {
                    k.AllLegend();
                } else if (k.differencesShown) {
                    k.HideDifferences();
                } else {
                    k.ShowDifferences();
                }
                break;
            case 10:
                if (designing) {
                    k.AllLetters();
                } else {
                    k.HintLetter();
                }
                break;
            case 11:
                if (designing) {
                    k.EraseSolution();
                } else {
                    k.Solve();
                }
                break;
            case 12:
                if (designing) k.FillLegend();
                break;
            case 13:
                if (designing) k.SecretPhrase();
                break;
            case 14:
                if (designing) {
                    const std::string pattern = k.DictionaryPattern();
                    // The word chosen later may fit or not, and the cursor may have moved.
                    std::string word = pattern;
                    // Fills the stars and keeps the given letters, so the word fits the pattern it
                    // was made from. A byte of 27 turns a star into 'b'.
                    for (char& ch : word) {
                        if (ch == '*') ch = static_cast<char>('a' + bytes.Next() % 26);
                    }
                    // One byte value in four makes the word a letter too long. Spent input reads
                    // as 0, so then both this and the key press below happen.
                    if (bytes.Next() % 4 == 0) word.push_back('x');
                    if (bytes.Next() % 4 == 0) k.KeyDown(39);
                    k.InsertWord(word);
                }
                break;
            case 15:
                if (designing) {
                    // Gives -2 to 101, so zero and negative sizes are asked for as well; the byte
                    // 255 becomes 45.
                    const int width = bytes.Next() % 104 - 2;
                    const int height = bytes.Next() % 104 - 2;
                    // One answer in eight is a cancel, as is the answer once the bytes have run
                    // out.
                    asker.Answer(bytes.Next() % 8 != 0, width, height);
                    k.Resize(&asker);
                    k.DrawCells();
                }
                break;
        }
        // Checking after each command makes the failure point at the command that broke the grid,
        // not at a later one.
        CheckInvariants(k);
    }
    // The bytes or the 24 steps may run out in the middle of a design; closing it returns k to the
    // mode it came in.
    if (designing) {
        k.SetMode(0);
        k.EraseLetters();
        k.EndDesign();
        CheckInvariants(k);
    }
}

}  // namespace fuzz
