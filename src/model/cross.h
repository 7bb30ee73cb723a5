// The crossword model: cells, grid, letters and clues, file, drawing and every edit.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/canvas.h"

enum CellKind : std::uint8_t {
    ckSecret = 0,
    ckLetter = 1,
    ckLegendEmpty = 2,
    ckLegendAcross = 3,
    ckLegendDown = 4,
    ckLegendBoth = 5,
    ckLegend = 6,
};

inline bool IsLetterKind(CellKind kind) { return kind == ckSecret || kind == ckLetter; }
inline bool IsLegendKind(CellKind kind) { return !IsLetterKind(kind); }

constexpr std::int32_t CELL_WIDTH = 40;
constexpr std::int32_t CELL_HEIGHT = 32;

// Largest number of rows or columns a crossword may have. The reader refuses larger
// headers and the dimensions dialog offers no more, so every grid the program makes
// it can read back.
constexpr std::int32_t MAX_GRID_SIZE = 100;

constexpr std::uint8_t DIRECTION_ACROSS = 0;
constexpr std::uint8_t DIRECTION_DOWN = 1;

// "The vowels": everything else, the space included, is a consonant.
extern const char* const VOWELS;         // 19 Windows-1250 bytes
extern const char* const VARIANT_TABLE;  // 79 Windows-1250 bytes
extern const char* const SECRET_CLUE;    // "* * *"

bool IsVowel(char c);
bool IsConsonant(char c);
std::string SortLetters(std::string s);
char NextVariant(char c);

// Raised when a crossword file cannot be read or written; the shell reports it.
class CrosswordIoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Mouse state as the shell passes it on (the Windows shift state).
struct ShiftState {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
    bool left = false;
    bool right = false;
    bool middle = false;
    bool doubleClick = false;
};

// Asks the user for new grid dimensions; the dimensions dialog implements it.
class DimensionsAsker {
public:
    virtual ~DimensionsAsker() = default;
    virtual void SetWidth(int width) = 0;
    virtual void SetHeight(int height) = 0;
    // Shows the dialog modally; true when it was closed with OK.
    virtual bool ShowModalOk() = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

// One cell of the grid.
class policko {
public:
    policko(std::int32_t row, std::int32_t col);  // Create: letter a space, flags false

    bool cursor = false;
    bool highlighted = false;
    bool wrong = false;
    std::int32_t row;
    std::int32_t col;
    char solution = ' ';
    char letter = ' ';
    CellKind kind = ckLetter;
    std::uint8_t secretMark = 3;
    std::string clueAcross;
    std::string clueDown;

    bool HasCursor() const { return cursor; }
    bool IsLetter() const { return IsLetterKind(kind); }
    bool IsLegend() const { return IsLegendKind(kind); }
    void ClearHighlight() { highlighted = false; }
    void MakeLegend();
    void MakeLetter();
    std::int32_t Left() const { return col * CELL_WIDTH; }
    std::int32_t Top() const { return row * CELL_HEIGHT; }
    std::int32_t Right() const { return Left() + CELL_WIDTH; }
    std::int32_t Bottom() const { return Top() + CELL_HEIGHT; }

    void CycleDiacritic();

    // Drawing onto targetPicture.
    Color BackColor() const;
    Color TextColor() const;
    int FontSize() const;
    void Draw();
    void SetCursor();
    void ClearCursor();
    void FlipHighlight();
    void MarkIfWrong();
    void UnmarkWrong();
};

// One crossword.
class krizovka {
public:
    krizovka() = default;

    // Reads a crossword file from its start; throws CrosswordIoError on a bad file.
    static std::unique_ptr<krizovka> Create(std::istream& file, Canvas* picture);
    // Throws CrosswordIoError when the stream fails.
    void SaveTo(std::ostream& file) const;

    std::int32_t cols = 0;
    std::int32_t rows = 0;
    std::int32_t wordStart = 0;
    std::int32_t wordEnd = 0;
    bool wordMarking = true;
    bool differencesShown = false;
    std::uint8_t direction = DIRECTION_ACROSS;
    policko* currentCell = nullptr;
    std::vector<std::vector<std::unique_ptr<policko>>> grid;

    policko& At(std::int32_t row, std::int32_t col) { return *grid[row][col]; }
    const policko& At(std::int32_t row, std::int32_t col) const { return *grid[row][col]; }

    std::int32_t PixelWidth() const { return CELL_WIDTH * cols; }
    std::int32_t PixelHeight() const { return CELL_HEIGHT * rows; }
    void FreeCells();
    void SetMode(int mode);

    // Letters and clues.
    void DeriveClues();

    // Drawing.
    void DrawCells();
    void DrawGrid();

    // Cursor, direction and word marking.
    void CursorToFirst();
    void MouseAt(int x, int y, ShiftState state);
    void MoveCursor(policko* cell);
    void ToggleDirection();
    void FlipWordHighlight();
    void ToggleWordMarking();
    bool IsWordMarking() const { return wordMarking; }

    // Letter entry.
    void KeyDown(std::uint16_t key);
    void PutLetter(char ch);
    void EraseLetters();

    // Solving aids.
    void HintLetter();
    void Solve();
    void ShowDifferences();
    void HideDifferences();
    std::string Check() const;

    // Design editing.
    void BeginDesign();
    void EndDesign();
    void PrepareDesign();
    void ClearMarks();
    void ToggleLegend();
    void AllLegend();
    void AllLetters();
    void EraseSolution();
    void FillLegend();

    // Resizing, through dimensionsAsker.
    void Resize();

    void SecretPhrase();

    // Dictionary bridge.
    std::string DictionaryPattern();
    void InsertWord(const std::string& word);
};

// Module-level state shared by whatever crossword is open.
extern bool solvingMode;
extern Canvas* targetPicture;
extern DimensionsAsker* dimensionsAsker;
