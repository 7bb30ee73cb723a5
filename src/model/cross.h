// The crossword model: cells, grid, letters and clues, file, drawing and every edit.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/canvas.h"
#include "model/messages.h"
#include "model/text1250.h"

struct AppearanceSettings;
class krizovka;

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

// Raised when a crossword file cannot be read or written; the shell reports it. It says so in
// the reader's own words (ASCII) or passes on the gate's reason, UTF-8 either way.
class CrosswordIoError : public TextError {
public:
    explicit CrosswordIoError(const std::string& utf8) : TextError(Utf8Text{utf8}) {}
};

// What the reader noticed in a file it could still read. Cells the file did not fill with an
// allowed character come out as empty letter cells, so no control byte reaches a legend,
// a drawing, an export or a save.
struct FileDamage {
    int missingRows = 0;    // row lines of either block that the file ends before
    int rowLines = 0;       // row lines both blocks should hold
    int missingChars = 0;   // cells of row lines that stop short
    int extraChars = 0;     // characters past the end of a row line, skipped
    int badChars = 0;       // control characters and bytes Windows-1250 leaves undefined
    int trailingChars = 0;  // after the last row line: another crossword appended, say
    bool Any() const {
        return missingRows + missingChars + extraChars + badChars + trailingChars > 0;
    }
};

// True for a byte no crossword file holds in a cell: a control character, or one of the
// five bytes Windows-1250 leaves undefined.
bool IsForbiddenFileChar(char c);

// The one writer of crossword files: "rows cols", the solution rows, a blank line and the
// entry rows, each line ending in CR LF. solution and entries hold rows * cols bytes, row by
// row.
std::string CrosswordFileText(int rows, int cols, std::string_view solution,
                              std::string_view entries);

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

    // The letter, and in design (solving false) the solution too, to its next variant.
    void CycleDiacritic(bool solving);

    // Drawing: Draw shows the cell's present look on the picture and view of the crossword it
    // belongs to, in that crossword's look and mode; a page passes its own.
    Color BackColor(const AppearanceSettings& look) const;
    Color TextColor(const AppearanceSettings& look) const;
    int FontSize() const;
    void Draw(const krizovka& owner);
    // Paints the cell on any canvas (a view, a page), with the pen colour as it is; legends
    // show their clues only when solving.
    void Paint(Canvas& canvas, const AppearanceSettings& look, bool solving) const;
    // Whether the cell still looks as it did when it was last drawn in the mode.
    bool LooksAsDrawn(bool solving) const;
    // Takes the present look as drawn, for a view that repaints the whole picture anyway.
    void NoteDrawn(bool solving);
    // Each changes a mark and draws the cell for its crossword.
    void SetCursor(const krizovka& owner);
    void ClearCursor(const krizovka& owner);
    void FlipHighlight(const krizovka& owner);
    void MarkIfWrong(const krizovka& owner);
    void UnmarkWrong(const krizovka& owner);

private:
    // What the cell showed when it was last drawn; a view repaints only cells that changed.
    struct Look {
        bool drawn = false;
        CellKind kind = ckLetter;
        char letter = ' ';
        bool cursor = false;
        bool highlighted = false;
        bool wrong = false;
        bool solving = false;
        // The clues shown, as one hash: a view needs to know only whether they changed, and
        // ten thousand copies of the strings would double the memory of a large grid.
        std::size_t clues = 0;
    };
    Look drawn_;
};

// A word: the run of letter cells through a cell along one direction, as the cursor marks it;
// a letter cell between two legend cells is a word of one letter. Positions, not cells, so a
// const crossword answers too and nothing dangles after an edit.
struct WordSpan {
    std::int32_t row = 0;  // the first letter cell
    std::int32_t col = 0;
    std::int32_t length = 0;  // 0: no word, the cell is a legend cell
    bool across = true;
    // Whether a legend cell stands before the first letter; a word at the grid's edge has none.
    bool legend = false;

    bool Empty() const { return length == 0; }
    // Where the word lies on its axis: columns across, rows down.
    std::int32_t Start() const { return across ? col : row; }
    std::int32_t End() const { return Start() + length - 1; }
    // The position of letter i of the word; i = -1 is the cell before it, the legend.
    std::int32_t RowOf(std::int32_t i) const { return across ? row : row + i; }
    std::int32_t ColOf(std::int32_t i) const { return across ? col + i : col; }
    bool Contains(const policko& cell) const;
};

// One crossword.
class krizovka {
public:
    krizovka() = default;

    // Reads a crossword file from its start; throws CrosswordIoError on a bad file. What a
    // readable file lacked goes to damage when given.
    static std::unique_ptr<krizovka> Create(std::istream& file, Canvas* picture,
                                            FileDamage* damage = nullptr);
    // The same reading for a crossword read aside (by the window before it puts the open one
    // away, or by the command line): no mode is set and nothing is drawn; the cursor stands on
    // the first letter cell with its word marked.
    static std::unique_ptr<krizovka> Read(std::istream& file, FileDamage* damage = nullptr);
    // Throws CrosswordIoError when the stream fails.
    void SaveTo(std::ostream& file) const;

    std::int32_t cols = 0;
    std::int32_t rows = 0;
    // True while solving, false in design: what a save writes for the letters, whether legends
    // show their clues, and whether typed letters are the solution too. Set by SetMode and the
    // design steps.
    bool solvingMode = true;
    // Where the edits are shown, both optional and not owned: a picture that keeps its pixels
    // and is drawn on cell by cell, and a view that hears only which cells look different.
    Canvas* targetPicture = nullptr;
    PictureView* targetView = nullptr;
    // The look the cells are drawn in (not owned); without one, the default look.
    const AppearanceSettings* look = nullptr;
    // Where the crossword tells the user why a command did nothing; without one, nowhere.
    MessageSink messageSink;
    void ShowMessage(const std::string& cp1250Text) const {
        if (messageSink) messageSink(cp1250Text);
    }
    std::int32_t wordStart = 0;
    std::int32_t wordEnd = 0;
    bool wordMarking = true;
    bool differencesShown = false;
    // Set by Solve: the check of such a grid says the letters were not the solver's own.
    bool solutionShown = false;
    std::uint8_t direction = DIRECTION_ACROSS;
    policko* currentCell = nullptr;
    std::vector<std::vector<std::unique_ptr<policko>>> grid;

    policko& At(std::int32_t row, std::int32_t col) { return *grid[row][col]; }
    const policko& At(std::int32_t row, std::int32_t col) const { return *grid[row][col]; }

    std::int32_t PixelWidth() const { return CELL_WIDTH * cols; }
    std::int32_t PixelHeight() const { return CELL_HEIGHT * rows; }
    void FreeCells();
    // 0: solving, 1: design; anything else leaves the mode as it is.
    void SetMode(int mode);
    const AppearanceSettings& Look() const;

    // Letters and clues. The words the legends' secret marks name become secret cells (never
    // the other way round); the legends' texts then come from the solution.
    void MarkSecretWords();
    void DeriveClues();

    // Drawing. A view (targetView) learns only of the cells that look different.
    void DrawCells();
    void DrawGrid();
    // Paints the part x1 <= x < x2, y1 <= y < y2 of the picture in the crossword's own look and
    // mode: the cells it touches and the plain area beside the grid. For views and pages;
    // draws nothing on targetPicture.
    void PaintArea(Canvas& canvas, int x1, int y1, int x2, int y2) const;
    // The same in a look and mode of the caller's, as a page shows the crossword.
    void PaintArea(Canvas& canvas, const AppearanceSettings& look, bool solving, int x1, int y1,
                   int x2, int y2) const;

    // A crossword of its own to print or export: the puzzle (letter cells empty) or the
    // solution, with no cursor or marks. A design gets its legends derived from its solution.
    // This crossword stays as it is.
    std::unique_ptr<krizovka> PrintCopy(bool withSolution) const;

    // The word through the cell along the direction; empty on a legend cell.
    WordSpan WordThrough(const policko& cell, bool across) const;
    // The word a legend cell leads to, the run that begins right after it; empty when a
    // legend cell or the grid's edge follows.
    WordSpan WordAfterLegend(const policko& legend, bool across) const;
    // Letter i of the word, -1 its legend cell.
    policko& CellOf(const WordSpan& word, std::int32_t i) {
        return At(word.RowOf(i), word.ColOf(i));
    }
    const policko& CellOf(const WordSpan& word, std::int32_t i) const {
        return At(word.RowOf(i), word.ColOf(i));
    }
    // The cells a word mark covers beside the cell, the cell itself left out, in the order the
    // mark is made: forward from the cell, then backward. On a letter cell they are the rest of
    // its word; on a legend cell (the cursor stands on one in design mode) the word after it
    // and the word before it.
    std::vector<policko*> MarkedBeside(const policko& cell, bool across);

    // Cursor, direction and word marking.
    void CursorToFirst();
    void MouseAt(int x, int y, ShiftState state);
    // The diacritic step on a cell ("Diakritika", a right double click): the next variant of
    // its letter, of its solution too in design, marked when differences are shown.
    void CycleDiacriticAt(policko& cell);
    void MoveCursor(policko* cell);
    void ToggleDirection();
    void FlipWordHighlight();
    void ToggleWordMarking();
    bool IsWordMarking() const { return wordMarking; }
    // The first and last cell of the current word, the run of letter cells through the cursor
    // in the direction (the cursor cell itself when it stands alone); null without a cursor on
    // a letter cell.
    policko* WordFirst();
    policko* WordLast();
    // Whether the cell lies in the current word.
    bool InCurrentWord(const policko& cell) const;

    // Moves to the first cell of the next (or previous) word in the direction, in reading
    // order, wrapping; a word has two letter cells at least.
    void JumpToWord(bool forward);
    // A letter typed at the cursor as PutLetter writes it; with nextWord, when it fills the
    // last empty cell of the marked word, the cursor goes on to the first empty cell of the
    // next word (in Tab's order) that has one, or else of the first such word the other way.
    void TypeLetter(char ch, bool nextWord);
    void CursorToWordFirst();
    void CursorToWordLast();
    // The first cell of the next word along the direction, in Tab's order after the cell at
    // index origin (row * cols + col) and wrapping, that fits; null when none does.
    policko* WordStartAfter(int origin, bool forward, bool across,
                            const std::function<bool(const WordSpan&)>& fits);
    // The index of the current word's first cell; the cursor's without a word.
    int CurrentWordOrigin();
    // Whether the cursor cell is empty and the only empty cell of its word.
    bool FillsLastEmptyCell() const;
    void JumpToUnfilledWord();
    // Erases the cursor cell's letter; on an empty cell, moves back in the direction to the
    // letter cell before it and erases that one.
    void EraseBackwards();

    // Letter entry.
    void KeyDown(std::uint16_t key);
    void PutLetter(char ch);
    void EraseLetters();

    // Solving aids.
    void HintLetter();
    // Every letter of the word through the cursor, as the solution has it; the cursor stays.
    void HintWord();
    void Solve();
    void ShowDifferences();
    void HideDifferences();
    std::string Check() const;
    // Whether every letter cell holds its solution; a grid without letter cells is not solved.
    bool IsSolved() const;
    // Marks the cells, by index row * cols + col, as wrong letters are marked, to point at them.
    void MarkCells(const std::vector<int>& cells);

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

    // A word of the secret phrase as it lies: its legend cell, direction and length.
    struct SecretWord {
        std::int32_t row;
        std::int32_t col;
        bool across;
        std::int32_t length;
    };
    std::vector<SecretWord> SecretWords() const;
    // After a structural change: drops the marks of the words it broke (the legend cell is
    // gone or the word's run changed) and shows the words still marked in the secret colour.
    void KeepSecretWords(const std::vector<SecretWord>& before);
    // Letter cells of marked words become secret, every other letter cell a plain one.
    void ShowSecretWords();

    // Resizing to the dimensions the asker returns; nothing without an asker or when it is
    // cancelled.
    void Resize(DimensionsAsker* dimensionsAsker);
    // Whether every cell of the top row (or of the first column) is a legend.
    bool EdgeAllLegend(bool topRow) const;
    // The cell the cursor keeps when the grid becomes width x height; the grid has cells.
    policko* KeptCursorCell(int width, int height);
    // Cuts or extends the rows and columns at the right and bottom edges, nothing else.
    void ResizeCells(int width, int height);

    void SecretPhrase();

    // Dictionary bridge.
    std::string DictionaryPattern();
    void InsertWord(const std::string& word);

    // What the dictionary is asked by legend for the marked word: its legend and the letters
    // entered so far (never the solution), or why it cannot be asked.
    struct LegendQuery {
        enum class Refusal : std::uint8_t {
            None,
            NoWord,      // the cursor is on no letter cell: nothing to ask, nothing to say
            NotMarked,   // word marking is off
            NoLegend,    // the word starts at the grid's edge
            SecretWord,  // the word belongs to the secret phrase
        };
        Refusal refusal = Refusal::NoWord;
        std::string legend;
        std::string pattern;  // lower case, '*' for an empty cell
    };
    // The query; the word's bounds are kept for InsertWord as DictionaryPattern keeps them.
    LegendQuery LegendWordQuery();
};
