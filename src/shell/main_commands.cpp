// The commands of the menus "Lúštenie", "Pomôcky", "Editovanie", "Návrh" and the settings items.
#include <QAction>
#include <QMenu>

#include "dictionary/slovnik.h"
#include "model/text1250.h"
#include "platform/platform.h"
#include "platform/qtext.h"
#include "settings/config_form.h"
#include "shell/main.h"
#include "shell/picture.h"

// Menu handlers that turn a click into calls on the open crossword. Most of the changes to its
// cells go to UndoableEdit as a label and a lambda, while marking, direction, checking and showing
// differences run directly. Without an open crossword, the commands that need one do nothing, and
// a few also refuse while shellSolving is set. editClick and enddesignClick lead from solving to
// design and back.
void TForm1::selectClick() {
    if (openCrossword) openCrossword->ToggleWordMarking();
}

void TForm1::wayClick() {
    if (openCrossword) openCrossword->ToggleDirection();
}

void TForm1::Diakritika1Click() {
    // The lambda dereferences currentCell, so a crossword without a current cell must be turned
    // away here.
    if (!openCrossword || openCrossword->currentCell == nullptr) return;
    UndoableEdit(QStringLiteral("Diakritika"), [this] {
        policko& cell = *openCrossword->currentCell;
        cell.CycleDiacritic();
        // With differences on show, the changed letter has to be judged again, and before Draw, so
        // that the cell is painted with its new mark.
        if (openCrossword->differencesShown) cell.MarkIfWrong();
        cell.Draw();
    });
}

void TForm1::eraseClick() {
    if (!openCrossword) return;
    UndoableEdit(QStringLiteral("Zmaž písmeno"), [this] { openCrossword->PutLetter(' '); });
}

void TForm1::eraseallClick() {
    if (!openCrossword) return;
    UndoableEdit(QStringLiteral("Zmaž všetko"), [this] { openCrossword->EraseLetters(); });
}

void TForm1::checkallClick() {
    if (!openCrossword) return;
    // The parts are joined as CP1250 bytes, so the UTF-8 literal is converted first; FromCp1250
    // then decodes the whole report once.
    const std::string report =
        openCrossword->Check() + Utf8ToCp1250(" Čas: ") + startTime.ElapsedText();
    ShowMessageBox(this, FromCp1250(report));
}

void TForm1::dodiffClick() {
    if (!openCrossword) return;
    // The item's check mark serves as the state: it picks the branch, and each branch then sets it
    // to match.
    if (!dodiff->isChecked()) {
        openCrossword->ShowDifferences();
        dodiff->setChecked(true);
    } else {
        openCrossword->HideDifferences();
        dodiff->setChecked(false);
    }
}

void TForm1::hintClick() {
    if (!openCrossword) return;
    UndoableEdit(QStringLiteral("Doplň písmeno"), [this] { openCrossword->HintLetter(); });
}

void TForm1::solveClick() {
    if (!openCrossword) return;
    UndoableEdit(QStringLiteral("Vyrieš"), [this] { openCrossword->Solve(); });
}

void TForm1::editClick() {
    if (!openCrossword) return;
    UndoableEdit(QStringLiteral("Zmeň túto"), [this] {
        VypniStopky();
        // Solve comes before BeginDesign, so design starts from the solved crossword, and the
        // whole switch counts as one edit.
        openCrossword->Solve();
        SwitchMode(false);
        ShowDesignMenus();
        openCrossword->BeginDesign();
    });
}

void TForm1::enddesignClick() {
    if (!openCrossword) return;
    UndoableEdit(QStringLiteral("Koniec zmien"), [this] {
        SwitchMode(true);
        StartSolvingTime();
        // The way back from editClick: the letters go after solving mode is on and before
        // EndDesign.
        openCrossword->EraseLetters();
        ShowSolvingMenus();
        openCrossword->EndDesign();
    });
}

void TForm1::sizeClick() {
    if (!openCrossword || shellSolving) return;
    UndoableEdit(QStringLiteral("Zmeň rozmery"), [this] {
        openCrossword->Resize();
        // The menus and the mode are set after NovaKrizovka, so the values given here are the last
        // word.
        NovaKrizovka();
        SetMenuEnabled(solving, false);
        SetMenuEnabled(options, false);
        SwitchMode(false);
        openCrossword->DrawCells();
    });
}

void TForm1::legendaClick() {
    if (!openCrossword) return;
    UndoableEdit(QStringLiteral("Legenda/Krížovka"), [this] { openCrossword->ToggleLegend(); });
}

void TForm1::legendaAllClick() {
    if (!openCrossword) return;
    UndoableEdit(QStringLiteral("Všetko legenda"), [this] { openCrossword->AllLegend(); });
}

void TForm1::crossAllClick() {
    if (!openCrossword) return;
    UndoableEdit(QStringLiteral("Všetko krížovka"), [this] { openCrossword->AllLetters(); });
}

void TForm1::erasecharClick() {
    // The same PutLetter(' ') as in eraseClick, but refused while solving.
    if (!openCrossword || shellSolving) return;
    UndoableEdit(QStringLiteral("Vymaž znak"), [this] { openCrossword->PutLetter(' '); });
}

void TForm1::eraseall2Click() {
    if (!openCrossword) return;
    UndoableEdit(QStringLiteral("Vymaž všetko"), [this] { openCrossword->EraseSolution(); });
}

void TForm1::doplnlegenduClick() {
    if (!openCrossword) return;
    UndoableEdit(QStringLiteral("Doplň legendu"), [this] { openCrossword->FillLegend(); });
}

void TForm1::secretClick() {
    if (!openCrossword || shellSolving) return;
    UndoableEdit(QStringLiteral("Tajnička"), [this] { openCrossword->SecretPhrase(); });
}

void TForm1::Nastavenie1Click() {
    if (Form4) Form4->exec();
    // Colours, font and texture are the settings': every cell may look different now.
    Image1->update();
    if (openCrossword) {
        openCrossword->DrawCells();
        // The clock is turned on only with a crossword open; the repaint above happens either way.
        ZapniStopky();
    }
}

void TForm1::taj1Click() {
    if (Form4) Form4->Button3Click(nullptr);
}

void TForm1::Ulodosboru1Click() {
    if (Form4) Form4->Button4Click(nullptr);
    Image1->update();
    if (openCrossword) openCrossword->DrawCells();
}

void TForm1::dictionaryClick() {
    if (!Form3) return;
    Form3->show();
    Form3->raise();
    Form3->activateWindow();
}

void TForm1::searchdictClick() {
    if (!openCrossword) return;
    const std::string pattern = openCrossword->DictionaryPattern();
    // An empty pattern starts no search.
    if (!pattern.empty() && Form3) Form3->zistislovo(pattern);
}

void TForm1::SlovnikSelectWord(const std::string& word) {
    if (!shellSolving && openCrossword) {
        UndoableEdit(QStringLiteral("slovo zo slovníka"),
                     [this, &word] { openCrossword->InsertWord(word); });
    }
}
