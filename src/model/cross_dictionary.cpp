// The bridge to the dictionary: the marked word as a search pattern, and writing a chosen word.
#include "model/cross.h"
#include "model/text1250.h"

namespace {

WordSpan CurrentWord(const krizovka& k) {
    return k.WordThrough(*k.currentCell, k.direction == DIRECTION_ACROSS);
}

// The word's letters as a search pattern, lower case with '*' for an empty cell: the
// solution's letters (letter false) or the entered ones.
std::string PatternOf(const krizovka& k, const WordSpan& word, bool entered) {
    std::string pattern;
    for (int i = 0; i < word.length; ++i) {
        const policko& cell = k.CellOf(word, i);
        const char ch = entered ? cell.letter : cell.solution;
        pattern.push_back(ch == ' ' ? '*' : ch);
    }
    return LowerText(pattern);
}

}  // namespace

std::string krizovka::DictionaryPattern() {
    if (currentCell == nullptr || !currentCell->IsLetter()) return {};
    if (!wordMarking) {
        ShowMessage(Utf8ToCp1250("Nie je vyznačené žiadne slovo."));
        return {};
    }
    const WordSpan word = CurrentWord(*this);
    wordStart = word.Start();
    wordEnd = word.End();
    return PatternOf(*this, word, false);
}

krizovka::LegendQuery krizovka::LegendWordQuery() {
    LegendQuery query;
    if (currentCell == nullptr || !currentCell->IsLetter()) return query;
    if (!wordMarking) {
        query.refusal = LegendQuery::Refusal::NotMarked;
        return query;
    }
    const WordSpan word = CurrentWord(*this);
    if (!word.legend) {
        query.refusal = LegendQuery::Refusal::NoLegend;
        return query;
    }
    const policko& legend = CellOf(word, -1);
    query.legend = word.across ? legend.clueAcross : legend.clueDown;
    if (query.legend == SECRET_CLUE) {
        query.refusal = LegendQuery::Refusal::SecretWord;
        return query;
    }
    query.refusal = LegendQuery::Refusal::None;
    query.pattern = PatternOf(*this, word, true);
    // A word chosen in the dictionary goes into this word.
    wordStart = word.Start();
    wordEnd = word.End();
    return query;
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
    const WordSpan now = CurrentWord(*this);
    if (now.Start() != wordStart || now.End() != wordEnd) {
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
    for (int i = 0; i < now.length; ++i) {
        MoveCursor(&CellOf(now, i));
        PutLetter(upper[i]);
    }
}
