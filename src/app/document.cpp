// The open crossword as a document: its history of changes and its modified state.
#include "app/document.h"

#include <QUndoStack>
#include <utility>

Document::Document(QObject* parent) : QObject(parent), history_(new QUndoStack(this)) {
    history_->setUndoLimit(HISTORY_STEPS);
}

void Document::StartHistory(const krizovka& crossword) {
    shadow_.Take(crossword);
    history_->clear();
    historyOn_ = true;
}

void Document::StopHistory() {
    historyOn_ = false;
    history_->clear();
}

void Document::Record(const krizovka& crossword, const GridPlace& before, const QString& text,
                      std::optional<int> solvingTime, ApplyChangeFn apply) {
    std::string change = shadow_.Record(crossword, before);
    if (change.empty()) return;
    auto* step = new GridStep(text, change, std::move(apply));
    step->solvingTime = solvingTime;
    history_->push(step);
}

AppliedChange Document::Apply(krizovka& crossword, const std::string& change, bool forward) {
    return shadow_.Apply(crossword, change, forward);
}

void Document::MarkSaved() { history_->setClean(); }

void Document::MarkUnsaved() { history_->resetClean(); }

bool Document::IsModified() const { return !history_->isClean(); }
