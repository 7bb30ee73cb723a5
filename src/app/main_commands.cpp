// What the window does for its other windows: the look changed in the settings, the dictionary's
// word.
#include "app/kept_look.h"
#include "app/main.h"
#include "app/view/picture.h"
#include "io/qtext.h"
#include "model/text1250.h"

void TForm1::LookChanged(bool withStopwatch) {
    lookKeeper_->KeepIfChanged();
    Image1->update();
    if (!openCrossword()) return;
    openCrossword()->DrawCells();
    if (withStopwatch) ZapniStopky();
}

void TForm1::SlovnikSelectWord(const std::string& word) {
    // While solving, the word goes into the entries, the solution stays as it is; it is the
    // solver's guess, as if typed, and Rozdiely shows whether it is right only when asked.
    if (openCrossword()) {
        UndoableEdit(QStringLiteral("slovo zo slovníka"),
                     [this, &word] { openCrossword()->InsertWord(word); });
    }
    // Typing goes on in the grid; the dictionary window stays open behind it.
    activateWindow();
    ReturnKeyboardToPicture();
}
