// The open crossword's edits: each one an undo step, undo and redo, the switches between solving
// and design, and "solved!" once the last letter is right.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class Document;
class QWidget;
class Stopwatch;
class krizovka;

class DocumentEdits : public QObject {
    Q_OBJECT

public:
    // What the window shows of a change: its stopwatch, its menus and the grid's size.
    struct Window {
        // The stopwatch stops, or starts with solving.
        std::function<void()> stopwatchOff;
        std::function<void()> solvingStarted;
        // The menus of each mode; the items inside follow their menus.
        std::function<void()> showSolvingMenus;
        std::function<void()> showDesignMenus;
        // The grid changed its size: the window takes it.
        std::function<void()> showCrossword;
    };

    // The message that it is solved belongs to window, which owns the edits.
    DocumentEdits(QWidget* window, Document& document, Window hooks);

    // Runs an edit of the open crossword as one undo step named text ("Späť: text"). Anything
    // that changes cells, the size or the mode goes through here; an edit that changes none
    // of them (a cursor move) leaves no step. An edit inside another is part of the outer step.
    void UndoableEdit(const QString& text, const std::function<void()>& edit);
    // Undo and redo of the open crossword's changes.
    void undoClick();
    void redoClick();
    // Puts the open crossword into the state before (forward false) or after a recorded change.
    // A mode change keeps or gives back the solving time in solvingTime.
    void ApplyChange(const std::string& change, bool forward, std::optional<int>& solvingTime);

    // The items of "Editovanie" that change the mode: "Zmeň túto" and "Koniec zmien".
    void editClick();
    void enddesignClick();

private:
    // Whether every letter is right: the edit that made it so tells the solver, once.
    bool IsSolvedNow() const;
    void TellSolved();
    krizovka* openCrossword() const;
    bool shellSolving() const;
    Stopwatch& startTime() const;
    void SwitchMode(bool solving);
    void VypniStopky() { hooks_.stopwatchOff(); }
    void StartSolvingTime() { hooks_.solvingStarted(); }
    void ShowSolvingMenus() { hooks_.showSolvingMenus(); }
    void ShowDesignMenus() { hooks_.showDesignMenus(); }
    void NovaKrizovka() { hooks_.showCrossword(); }

    QWidget* window_;
    Document* document_;
    Window hooks_;
};
