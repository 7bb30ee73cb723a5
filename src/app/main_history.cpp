// The open crossword's history: undo steps, the modified mark in the title, the question before
// unsaved work is discarded.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QUndoStack>

#include "app/aids_commands.h"
#include "app/design_commands.h"
#include "app/document.h"
#include "app/edit_commands.h"
#include "app/grid_step.h"
#include "app/main.h"
#include "app/platform.h"
#include "app/solving_commands.h"
#include "app/view/picture.h"

void TForm1::BuildHistory() {
    History = document_->History();
    editCommands_->FollowHistory(History);
    // The title shows the document's name and whether it is modified.
    connect(document_, &Document::ModifiedChanged, this, [this] { UpdateTitle(); });
    connect(document_, &Document::PathChanged, this, [this] { UpdateTitle(); });
}

void TForm1::StartHistory() {
    if (!openCrossword()) return;
    document_->StartHistory();
    UpdateTitle();
}

void TForm1::StopHistory() { document_->StopHistory(); }

bool TForm1::IsModified() const { return openCrossword() && document_->IsModified(); }

void TForm1::UndoableEdit(const QString& text, const std::function<void()>& edit) {
    if (!document_->Records() || !openCrossword()) {
        edit();
        return;
    }
    const GridPlace before = PlaceOf(*openCrossword());
    // Leaving solving keeps its time in the step, for an undo that comes back to it.
    const bool wasSolving = shellSolving();
    const int solvingTime = startTime().ElapsedMilliseconds();
    // Whatever the edit did before an error is recorded too, so it can still be undone.
    const auto record = [&] {
        if (!document_->HistoryOn() || !openCrossword()) return;
        document_->Record(
            before, text,
            wasSolving && !shellSolving() ? std::optional<int>(solvingTime) : std::nullopt,
            [this](const std::string& c, bool forward, std::optional<int>& t) {
                ApplyChange(c, forward, t);
            });
    };
    const bool wasSolved = solvedTold_ || !shellSolving() || IsSolvedNow();
    document_->BeginEdit();
    try {
        edit();
    } catch (...) {
        document_->EndEdit();
        record();
        throw;
    }
    document_->EndEdit();
    record();
    if (!wasSolved && shellSolving() && IsSolvedNow()) TellSolved();
}

void TForm1::undoClick() {
    if (!document_->InEdit()) History->undo();
}

void TForm1::redoClick() {
    if (!document_->InEdit()) History->redo();
}

void TForm1::ApplyChange(const std::string& change, bool forward, std::optional<int>& solvingTime) {
    if (!openCrossword()) return;
    const AppliedChange applied = document_->Apply(change, forward);
    const bool modeChanged = applied.place.solving != shellSolving();
    // As if the user had switched: menus, stopwatch and title follow the mode; the solving
    // time goes on from where it was when solving was left.
    if (modeChanged && applied.place.solving) {
        SwitchMode(true);
        StartSolvingTime();
        if (solvingTime) startTime().SetElapsed(*solvingTime);
        ShowSolvingMenus();
    } else if (modeChanged) {
        solvingTime = startTime().ElapsedMilliseconds();
        VypniStopky();
        SwitchMode(false);
        ShowDesignMenus();
    }
    if (applied.resized) {
        // As after "Zmeň rozmery...": the window takes the size of the grid.
        NovaKrizovka();
        if (shellSolving()) {
            ShowSolvingMenus();
        } else {
            ShowDesignMenus();
        }
        openCrossword()->DrawCells();
    } else if (modeChanged) {
        openCrossword()->DrawCells();
    } else {
        const int cols = openCrossword()->cols;
        for (const std::int32_t index : applied.dirty) {
            openCrossword()->At(index / cols, index % cols).Draw(*openCrossword());
        }
    }
}

void TForm1::ShowSolvingMenus() {
    SetMenuEnabled(designCommands_->Menu(), false);
    editCommands_->EnableDesignItems(false);
    SetMenuEnabled(solvingCommands_->Menu(), true);
    SetMenuEnabled(aidsCommands_->Menu(), true);
}

void TForm1::ShowDesignMenus() {
    SetMenuEnabled(designCommands_->Menu(), true);
    editCommands_->EnableDesignItems(true);
    SetMenuEnabled(solvingCommands_->Menu(), false);
    SetMenuEnabled(aidsCommands_->Menu(), false);
}

bool TForm1::MayDiscard() {
    if (!IsModified()) return true;
    const int answer = AskQuestion(
        this, QStringLiteral("Krížovka bola zmenená. Uložiť zmeny?"),
        {QStringLiteral("&Uložiť"), QStringLiteral("&Neuložiť"), QStringLiteral("Zrušiť")}, 0, 2);
    if (answer == 1) return true;
    if (answer != 0) return false;
    try {
        saveClick();
    } catch (const std::exception& error) {
        ShowMessageBox(this, ErrorText(error));
        return false;
    }
    // Not saved after all (the file changed on disk and the user kept it): nothing is lost.
    return !IsModified();
}

void TForm1::UpdateTitle() {
    QString title = QStringLiteral("Tichopisy");
    if (openCrossword()) {
        title += QStringLiteral(" – ") + QFileInfo(document_->Path()).fileName();
        if (IsModified()) title += QLatin1Char('*');
        if (readOnly_) title += QStringLiteral(" (len na čítanie)");
        if (IsModified() && !recoveryNotice_.isEmpty()) {
            title += QStringLiteral(" (bez kópie na obnovu)");
        }
    }
    if (!shownTime_.isEmpty()) title += QStringLiteral(" [") + shownTime_ + QLatin1Char(']');
    setWindowTitle(title);
}
