// The open crossword's edits as undo steps, the switches between the modes and "solved!".
#include "app/document_edits.h"

#include <QUndoStack>
#include <QWidget>
#include <utility>

#include "app/document.h"
#include "app/grid_step.h"
#include "app/platform.h"

DocumentEdits::DocumentEdits(QWidget* window, Document& document, Window hooks)
    : QObject(window), window_(window), document_(&document), hooks_(std::move(hooks)) {}

krizovka* DocumentEdits::openCrossword() const { return document_->openCrossword(); }

bool DocumentEdits::shellSolving() const { return document_->shellSolving(); }

Stopwatch& DocumentEdits::startTime() const { return document_->startTime(); }

void DocumentEdits::SwitchMode(bool solving) { document_->SwitchMode(solving); }

void DocumentEdits::UndoableEdit(const QString& text, const std::function<void()>& edit) {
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
    const bool wasSolved = document_->SolvedTold() || !shellSolving() || IsSolvedNow();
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

void DocumentEdits::undoClick() {
    if (!document_->InEdit()) document_->History()->undo();
}

void DocumentEdits::redoClick() {
    if (!document_->InEdit()) document_->History()->redo();
}

void DocumentEdits::ApplyChange(const std::string& change, bool forward,
                                std::optional<int>& solvingTime) {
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

void DocumentEdits::editClick() {
    if (!openCrossword()) return;
    UndoableEdit(QStringLiteral("Zmeň túto"), [this] {
        VypniStopky();
        openCrossword()->Solve();
        SwitchMode(false);
        ShowDesignMenus();
        openCrossword()->BeginDesign();
    });
}

void DocumentEdits::enddesignClick() {
    if (!openCrossword()) return;
    UndoableEdit(QStringLiteral("Koniec zmien"), [this] {
        SwitchMode(true);
        StartSolvingTime();
        openCrossword()->EraseLetters();
        ShowSolvingMenus();
        openCrossword()->EndDesign();
    });
}

bool DocumentEdits::IsSolvedNow() const { return openCrossword() && openCrossword()->IsSolved(); }

void DocumentEdits::TellSolved() {
    document_->SetSolvedTold(true);
    startTime().Stop();
    VypniStopky();
    ShowMessageBox(window_, QStringLiteral("Krížovka je vylúštená. Čas: ") +
                                QString::fromStdString(startTime().ElapsedText()) +
                                QLatin1Char('.'));
}
