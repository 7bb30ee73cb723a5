// The bridge to the dictionary: the marked word as a search pattern, and writing a chosen word.
#include "model/cross.h"
#include "model/messages.h"
#include "model/text1250.h"

namespace {

struct WordBounds {
    int start;
    int end;
};

// The run of letter cells through the cursor along the writing direction, as indexes on
// that axis (columns across, rows down).
WordBounds CurrentWord(krizovka& k) {
    const bool across = k.direction == DIRECTION_ACROSS;
    const int row = k.currentCell->row;
    const int col = k.currentCell->col;
    const int limit = across ? k.cols : k.rows;
    auto isLetter = [&](int i) {
        return across ? k.At(row, i).IsLetter() : k.At(i, col).IsLetter();
    };
    const int here = across ? col : row;
    int start = here;
    while (start - 1 >= 0 && isLetter(start - 1)) --start;
    int end = here;
    while (end + 1 < limit && isLetter(end + 1)) ++end;
    return {start, end};
}

// Cell number i of the line through (row, col) along the writing direction.
policko& CellOnAxis(krizovka& k, int row, int col, int i) {
    return k.direction == DIRECTION_ACROSS ? k.At(row, i) : k.At(i, col);
}

}  // namespace

std::string krizovka::DictionaryPattern() {
    if (currentCell == nullptr || !currentCell->IsLetter()) return {};
    if (!wordMarking) {
        ShowMessage(Utf8ToCp1250("Nie je vyznačené žiadne slovo."));
        return {};
    }
    const WordBounds word = CurrentWord(*this);
    const int row = currentCell->row;
    const int col = currentCell->col;
    std::string pattern;
    for (int i = word.start; i <= word.end; ++i) {
        const char solution = CellOnAxis(*this, row, col, i).solution;
        pattern.push_back(solution == ' ' ? '*' : solution);
    }
    wordStart = word.start;
    wordEnd = word.end;
    return LowerText(pattern);
}

void krizovka::InsertWord(const std::string& word) {
    if (currentCell == nullptr) return;
    if (!wordMarking) {
        ShowMessage(Utf8ToCp1250("Nie je označené žiadne slovo."));
        return;
    }
    if (static_cast<int>(word.size()) != wordEnd - wordStart + 1) {
        ShowMessage(Utf8ToCp1250("Dĺžka slova je rôzna."));
        return;
    }
    // The dictionary window is modeless: since the lookup the cursor may have left the word
    // or the grid may have changed, and stale bounds would write outside the grid or over
    // legend cells. Only the word through the cursor now, with the same bounds, may be written.
    if (!currentCell->IsLetter()) {
        ShowMessage(Utf8ToCp1250("Nie je označené žiadne slovo."));
        return;
    }
    const WordBounds now = CurrentWord(*this);
    if (now.start != wordStart || now.end != wordEnd) {
        ShowMessage(Utf8ToCp1250("Nie je označené žiadne slovo."));
        return;
    }
    // A legend marker written into the solution would come back from the file as a legend
    // cell, silently changing the grid and its secret phrase; a hand-made word list may hold
    // words like "e-mail".
    if (word.find_first_of("*+-|") != std::string::npos) {
        ShowMessage(Utf8ToCp1250("Slovo obsahuje znak, ktorý nemôže byť v krížovke."));
        return;
    }
    const std::string upper = UpperText(word);
    const int row = currentCell->row;
    const int col = currentCell->col;
    for (int i = wordStart; i <= wordEnd; ++i) {
        MoveCursor(&CellOnAxis(*this, row, col, i));
        PutLetter(upper[i - wordStart]);
    }
}
