// Marking and unmarking a word of the secret phrase in its legend cell.
#include "model/cross.h"
#include "model/secret_mark.h"
#include "model/text1250.h"

namespace {

// The mark of the other direction is kept; a mark outside 0..2 counts as none.
void SwitchMark(policko& legend, bool across) {
    const int mark = legend.secretMark <= smDown ? legend.secretMark : int{smNone};
    bool markAcross = MarksAcross(mark);
    bool markDown = MarksDown(mark);
    if (across) {
        markAcross = !markAcross;
    } else {
        markDown = !markDown;
    }
    const SecretMark switched = SecretMarkOf(markAcross, markDown);
    legend.secretMark = switched;
    legend.solution = MarkerOf(switched);
}

}  // namespace

void krizovka::SecretPhrase() {
    if (currentCell == nullptr || !currentCell->IsLetter()) return;
    if (!wordMarking) {
        ShowMessage(Utf8ToCp1250("Nie je vyznačené žiadne slovo."));
        return;
    }
    const bool across = direction == DIRECTION_ACROSS;
    const WordSpan word = WordThrough(*currentCell, across);
    if (!word.legend) {
        ShowMessage(Utf8ToCp1250("Chýba políčko s legendou."));
        return;
    }
    SwitchMark(CellOf(word, -1), across);
    // Marking only ever makes cells secret; starting from plain letters lets an
    // unmarked word lose the secret colour at once while cells of still-marked words regain it.
    for (auto& line : grid) {
        for (auto& c : line) {
            if (c->kind == ckSecret) c->kind = ckLetter;
        }
    }
    MarkSecretWords();
    DeriveClues();
    DrawCells();
}
