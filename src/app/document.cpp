// The open crossword as a document: what it holds and the signals it gives.
#include "app/document.h"

#include <QFileInfo>
#include <QUndoStack>
#include <utility>

Document::Document(QObject* parent) : QObject(parent), history_(new QUndoStack(this)) {
    // Qt accepts an undo limit only while the stack is empty, so it is set before any step is
    // pushed.
    history_->setUndoLimit(HISTORY_STEPS);
    connect(history_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit ModifiedChanged(!clean); });
}

Document::~Document() {
    // The history's steps call back into the document: they go before the crossword.
    history_->disconnect();
    delete history_;
    history_ = nullptr;
}

// A null crossword just empties the document, and the signal still goes out. The history is
// untouched, so StartHistory must follow before edits are recorded.
void Document::Take(std::unique_ptr<krizovka> crossword) {
    if (crossword_) crossword_->FreeCells();
    crossword_ = std::move(crossword);
    if (crossword_) {
        crossword_->targetView = view_;
        crossword_->look = look_;
        crossword_->messageSink = messageSink_;
        crossword_->SetMode(solving_ ? 0 : 1);
    }
    emit CrosswordChanged();
}

void Document::Discard() {
    if (!crossword_) return;
    crossword_->FreeCells();
    crossword_.reset();
    emit CrosswordChanged();
}

void Document::DrawOn(PictureView* view, const AppearanceSettings* look) {
    view_ = view;
    look_ = look;
    if (!crossword_) return;
    crossword_->targetView = view_;
    crossword_->look = look_;
}

void Document::SetMessageSink(MessageSink sink) {
    messageSink_ = std::move(sink);
    if (crossword_) crossword_->messageSink = messageSink_;
}

void Document::SetPath(const QString& path) {
    if (path == path_) return;
    path_ = path;
    emit PathChanged(path_);
}

// SetMode runs even when the mode stays the same, but ModeChanged needs a real change: true while
// already solving sends SetMode(0) and no signal.
void Document::SwitchMode(bool solving) {
    const bool changed = solving != solving_;
    solving_ = solving;
    if (crossword_) crossword_->SetMode(solving ? 0 : 1);
    if (changed) emit ModeChanged(solving_);
}

// The shadow is the state Record compares with, so it is taken before recording is on.
void Document::StartHistory() {
    if (!crossword_) return;
    shadow_.Take(*crossword_);
    history_->clear();
    historyOn_ = true;
}

void Document::StopHistory() {
    historyOn_ = false;
    history_->clear();
}

void Document::Record(const GridPlace& before, const QString& text, std::optional<int> solvingTime,
                      ApplyChangeFn apply) {
    if (!crossword_) return;
    std::string change = shadow_.Record(*crossword_, before);
    if (change.empty()) return;
    auto* step = new GridStep(text, change, std::move(apply));
    // Set before push, which takes ownership of the step and calls its redo at once.
    step->solvingTime = solvingTime;
    history_->push(step);
}

// Needs an open crossword; DocumentEdits::ApplyChange returns early without one.
AppliedChange Document::Apply(const std::string& change, bool forward) {
    return shadow_.Apply(*crossword_, change, forward);
}

// Marks the current position: saved after step 3, an undo to 2 counts as modified and a redo to 3
// as unmodified.
void Document::MarkSaved() { history_->setClean(); }

// Afterwards no undo or redo reaches a clean state until MarkSaved or a cleared history.
void Document::MarkUnsaved() { history_->resetClean(); }

bool Document::IsModified() const { return crossword_ && !history_->isClean(); }
