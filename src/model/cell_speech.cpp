// The grid in words: what a screen reader says of each cell and of the word at the cursor.
#include "model/cell_speech.h"

#include "model/cross.h"
#include "model/text1250.h"

namespace {

std::string Words(const char* utf8) { return Utf8ToCp1250(utf8); }

// Letters one by one, so that a reader spells them instead of reading a word.
std::string Spelled(const std::string& letters) {
    std::string spelled;
    for (const char c : letters) {
        if (c == ' ') continue;
        if (!spelled.empty()) spelled.push_back(' ');
        spelled.push_back(c);
    }
    return spelled;
}

// "1 písmeno", "3 písmená", "5 písmen": Slovak counts take three forms.
std::string LetterCount(int n) {
    const char* noun = n == 1 ? "písmeno" : n >= 2 && n <= 4 ? "písmená" : "písmen";
    return std::to_string(n) + ' ' + Words(noun);
}

std::string ClueWords(const std::string& clue, bool spelled) {
    if (clue == SECRET_CLUE) return Words("tajnička");
    return spelled ? Spelled(clue) : clue;
}

// The legend of a word: the clue its legend cell gives in its direction.
std::string WordLegend(const krizovka& k, const WordSpan& word) {
    if (!word.legend) return Words("bez legendy");
    const policko& legend = k.CellOf(word, -1);
    const std::string& clue = word.across ? legend.clueAcross : legend.clueDown;
    // A word of vowels alone has a legend cell with nothing on it.
    if (clue.empty()) return Words("legenda bez textu");
    return Words("legenda ") + ClueWords(clue, false);
}

std::string Direction(bool across) { return Words(across ? "vodorovne" : "zvisle"); }

}  // namespace

std::string LegendSpeech(const policko& legend) {
    std::string speech;
    if (!legend.clueAcross.empty()) {
        speech = Direction(true) + ' ' + ClueWords(legend.clueAcross, true);
    }
    if (!legend.clueDown.empty()) {
        if (!speech.empty()) speech += ", ";
        speech += Direction(false) + ' ' + ClueWords(legend.clueDown, true);
    }
    return speech.empty() ? Words("legenda bez textu") : speech;
}

std::string CellSpeech(const krizovka& k, const policko& cell) {
    if (cell.IsLegend()) return k.solvingMode ? LegendSpeech(cell) : Words("legenda");
    std::string speech = cell.letter == ' ' ? Words("prázdne") : std::string(1, cell.letter);
    if (cell.wrong) speech += Words(", chybné");
    if (cell.kind == ckSecret) speech += Words(", tajnička");
    return speech;
}

std::string CursorCellSpeech(const krizovka& k, const policko& cell) {
    std::string speech = CellSpeech(k, cell);
    if (cell.IsLegend()) return speech;
    const bool across = k.direction == DIRECTION_ACROSS;
    const WordSpan word = k.WordThrough(cell, across);
    const int place = (across ? cell.col : cell.row) - word.Start() + 1;
    speech += ", " + Direction(across) + ", " + WordLegend(k, word) + ", " +
              LetterCount(word.length) + ", " + std::to_string(place) + ". " + Words("písmeno");
    return speech;
}

std::string WordSpeech(const krizovka& k) {
    if (k.currentCell == nullptr || !k.currentCell->IsLetter()) return {};
    const WordSpan word = k.WordThrough(*k.currentCell, k.direction == DIRECTION_ACROSS);
    std::string letters;
    for (int i = 0; i < word.length; ++i) {
        if (i > 0) letters.push_back(' ');
        const char letter = k.CellOf(word, i).letter;
        letters.push_back(letter == ' ' ? '_' : letter);
    }
    return Words("slovo: ") + letters + ", " + WordLegend(k, word) + ", " +
           LetterCount(word.length);
}
