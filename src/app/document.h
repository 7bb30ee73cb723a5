// The open crossword as a document: the crossword, its path, its mode, its history of changes
// and modified state, its solving time and the stamp of its file, observed through signals.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "app/grid_step.h"
#include "app/stopwatch.h"
#include "io/document_guard.h"
#include "model/cross.h"
#include "model/grid_history.h"

class QUndoStack;
struct AppearanceSettings;

class Document : public QObject {
    Q_OBJECT

public:
    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    // The open crossword, or null.
    krizovka* openCrossword() const { return crossword_.get(); }
    // The crossword becomes the open one, in the document's mode and drawn where the
    // document draws; the one open before is freed.
    void Take(std::unique_ptr<krizovka> crossword);
    // No crossword is open any more; the path stays, for the next chooser.
    void Discard();
    // Where every crossword the document takes is drawn, and in which look (neither owned).
    void DrawOn(PictureView* view, const AppearanceSettings* look);
    // Where every crossword the document takes tells the user why a command did nothing.
    void SetMessageSink(MessageSink sink);

    // The file of the open crossword, or of the last one open; empty before any.
    const QString& Path() const { return path_; }
    void SetPath(const QString& path);

    // True while solving, false in design mode; the open crossword follows it.
    bool shellSolving() const { return solving_; }
    void SwitchMode(bool solving);

    // The solving time's start moment, on the local clock.
    Stopwatch& startTime() { return startTime_; }
    const Stopwatch& startTime() const { return startTime_; }

    // The open file as last read or saved.
    const FileStamp& Stamp() const { return stamp_; }
    void SetStamp(const FileStamp& stamp) { stamp_ = stamp; }

    // The undo stack the menus and the title observe; its clean state is "not modified".
    QUndoStack* History() const { return history_; }

    // The history begins afresh with the crossword as it is now.
    void StartHistory();
    void StopHistory();
    // While the history is on and no edit is under way, an edit is recorded.
    bool Records() const { return historyOn_ && editDepth_ == 0; }
    bool HistoryOn() const { return historyOn_; }
    bool InEdit() const { return editDepth_ > 0; }
    void BeginEdit() { ++editDepth_; }
    void EndEdit() { --editDepth_; }

    // Records what changed in the open crossword since `before` as one step named text,
    // applied back and forth by apply; nothing when nothing changed. solvingTime: of a step
    // that leaves solving.
    void Record(const GridPlace& before, const QString& text, std::optional<int> solvingTime,
                ApplyChangeFn apply);
    // Puts the open crossword into the state before (forward false) or after a recorded change.
    AppliedChange Apply(const std::string& change, bool forward);

    // The crossword is saved as it is now, or it is no longer known to be saved.
    void MarkSaved();
    void MarkUnsaved();
    // True while a crossword is open and differs from what was last read or saved.
    bool IsModified() const;
    // "Krížovka je vylúštená." was said, or "Vyrieš" showed the solution: no more saying.
    bool SolvedTold() const { return solvedTold_; }
    void SetSolvedTold(bool told) { solvedTold_ = told; }
    // The open crossword has no file yet (a new puzzle): "Ulož" asks for one.
    bool Unnamed() const { return unnamed_; }
    void SetUnnamed(bool unnamed) { unnamed_ = unnamed; }

signals:
    // A crossword was taken or discarded.
    void CrosswordChanged();
    void PathChanged(const QString& path);
    void ModeChanged(bool solving);
    // The modified state changed (the history's clean state).
    void ModifiedChanged(bool modified);

private:
    std::unique_ptr<krizovka> crossword_;
    QString path_;
    bool solving_ = true;
    Stopwatch startTime_;
    FileStamp stamp_;
    PictureView* view_ = nullptr;
    const AppearanceSettings* look_ = nullptr;
    MessageSink messageSink_;
    QUndoStack* history_;
    GridShadow shadow_;
    bool historyOn_ = false;
    int editDepth_ = 0;
    bool solvedTold_ = false;
    bool unnamed_ = false;
};
