// The commands of the menus "Editovanie" and "Návrh", and the dictionary's word.
#include <QAction>
#include <QMenu>

#include "app/aids_commands.h"
#include "app/dialogs/slovnik.h"
#include "app/main.h"
#include "app/platform.h"
#include "app/solving_commands.h"
#include "app/view/picture.h"
#include "model/text1250.h"
#include "render/qtext.h"

void TForm1::editClick() {
    if (!openCrossword()) return;
    UndoableEdit(QStringLiteral("Zmeň túto"), [this] {
        VypniStopky();
        openCrossword()->Solve();
        SwitchMode(false);
        ShowDesignMenus();
        openCrossword()->BeginDesign();
    });
}

void TForm1::enddesignClick() {
    if (!openCrossword()) return;
    UndoableEdit(QStringLiteral("Koniec zmien"), [this] {
        SwitchMode(true);
        StartSolvingTime();
        openCrossword()->EraseLetters();
        ShowSolvingMenus();
        openCrossword()->EndDesign();
    });
}

void TForm1::sizeClick() {
    if (!openCrossword() || shellSolving()) return;
    UndoableEdit(QStringLiteral("Zmeň rozmery"), [this] {
        openCrossword()->Resize(dimensionsAsker_);
        NovaKrizovka();
        SetMenuEnabled(solvingCommands_->Menu(), false);
        SetMenuEnabled(aidsCommands_->Menu(), false);
        SwitchMode(false);
        openCrossword()->DrawCells();
    });
}

void TForm1::legendaClick() {
    if (!openCrossword()) return;
    UndoableEdit(QStringLiteral("Legenda/Krížovka"), [this] { openCrossword()->ToggleLegend(); });
}

void TForm1::legendaAllClick() {
    if (!openCrossword()) return;
    UndoableEdit(QStringLiteral("Všetko legenda"), [this] { openCrossword()->AllLegend(); });
}

void TForm1::crossAllClick() {
    if (!openCrossword()) return;
    UndoableEdit(QStringLiteral("Všetko krížovka"), [this] { openCrossword()->AllLetters(); });
}

void TForm1::erasecharClick() {
    if (!openCrossword() || shellSolving()) return;
    UndoableEdit(QStringLiteral("Vymaž znak"), [this] { openCrossword()->PutLetter(' '); });
}

void TForm1::eraseall2Click() {
    if (!openCrossword()) return;
    UndoableEdit(QStringLiteral("Vymaž všetko"), [this] { openCrossword()->EraseSolution(); });
}

void TForm1::doplnlegenduClick() {
    if (!openCrossword()) return;
    UndoableEdit(QStringLiteral("Doplň legendu"), [this] { openCrossword()->FillLegend(); });
}

void TForm1::secretClick() {
    if (!openCrossword() || shellSolving()) return;
    UndoableEdit(QStringLiteral("Tajnička"), [this] { openCrossword()->SecretPhrase(); });
}

void TForm1::LookChanged(bool withStopwatch) {
    Image1->update();
    if (!openCrossword()) return;
    openCrossword()->DrawCells();
    if (withStopwatch) ZapniStopky();
}

void TForm1::dictionaryClick() {
    if (!dictionary_) return;
    dictionary_->show();
    dictionary_->raise();
    dictionary_->activateWindow();
}

void TForm1::searchdictClick() {
    if (!openCrossword()) return;
    const std::string pattern = openCrossword()->DictionaryPattern();
    if (!pattern.empty() && dictionary_) dictionary_->zistislovo(pattern);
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
