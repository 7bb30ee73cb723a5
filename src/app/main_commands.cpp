// The commands of the menus "Lúštenie", "Pomôcky", "Editovanie", "Návrh" and the settings items.
#include <QAction>
#include <QMenu>

#include "app/dialogs/slovnik.h"
#include "app/main.h"
#include "app/platform.h"
#include "app/solving_commands.h"
#include "app/view/picture.h"
#include "model/text1250.h"
#include "render/qtext.h"

void TForm1::dodiffClick() {
    if (!openCrossword()) return;
    if (!dodiff->isChecked()) {
        openCrossword()->ShowDifferences();
        dodiff->setChecked(true);
    } else {
        openCrossword()->HideDifferences();
        dodiff->setChecked(false);
    }
}

void TForm1::hintClick() {
    if (!openCrossword()) return;
    UndoableEdit(QStringLiteral("Doplň písmeno"), [this] { openCrossword()->HintLetter(); });
}

void TForm1::solveClick() {
    if (!openCrossword()) return;
    // Shown the solution, the solver has not solved it.
    solvedTold_ = true;
    UndoableEdit(QStringLiteral("Vyrieš"), [this] { openCrossword()->Solve(); });
}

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
        SetMenuEnabled(options, false);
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

void TForm1::legendwordsClick() {
    if (!openCrossword()) return;
    using Refusal = krizovka::LegendQuery::Refusal;
    const krizovka::LegendQuery query = openCrossword()->LegendWordQuery();
    switch (query.refusal) {
        case Refusal::NoWord:
            return;
        case Refusal::NotMarked:
            ShowMessageBox(this, QStringLiteral("Nie je vyznačené žiadne slovo."));
            return;
        case Refusal::NoLegend:
            ShowMessageBox(this, QStringLiteral("Chýba políčko s legendou."));
            return;
        case Refusal::SecretWord:
            ShowMessageBox(this, QStringLiteral("Slovo tajničky nemá legendu."));
            return;
        case Refusal::None:
            break;
    }
    if (dictionary_) dictionary_->zistilegendu(query.legend, query.pattern);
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
