// The open crossword as a document: its history of changes, what undo compares the crossword
// with, and whether it is modified. The crossword itself is openCrossword, its path the Open
// dialog's file name and its mode shellSolving, where the program has always kept them.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "app/grid_step.h"
#include "model/grid_history.h"

class QUndoStack;

class Document : public QObject {
    Q_OBJECT

public:
    explicit Document(QObject* parent = nullptr);

    // The undo stack the menus and the title observe; its clean state is "not modified".
    QUndoStack* History() const { return history_; }

    // The history begins afresh with the crossword as it is now.
    void StartHistory(const krizovka& crossword);
    void StopHistory();
    // While the history is on and no edit is under way, an edit is recorded.
    bool Records() const { return historyOn_ && editDepth_ == 0; }
    bool HistoryOn() const { return historyOn_; }
    bool InEdit() const { return editDepth_ > 0; }
    void BeginEdit() { ++editDepth_; }
    void EndEdit() { --editDepth_; }

    // Records what changed since `before` as one step named text, applied back and forth by
    // apply; nothing when nothing changed. solvingTime: of a step that leaves solving.
    void Record(const krizovka& crossword, const GridPlace& before, const QString& text,
                std::optional<int> solvingTime, ApplyChangeFn apply);
    // Puts the crossword into the state before (forward false) or after a recorded change.
    AppliedChange Apply(krizovka& crossword, const std::string& change, bool forward);

    // The crossword is saved as it is now, or it is no longer known to be saved.
    void MarkSaved();
    void MarkUnsaved();
    bool IsModified() const;

private:
    QUndoStack* history_;
    GridShadow shadow_;
    bool historyOn_ = false;
    int editDepth_ = 0;
};
