// One undo step of the open crossword: the recorded change, packed, and the way back and forth.
#pragma once

#include <QByteArray>
#include <QUndoCommand>
#include <functional>
#include <optional>
#include <string>

// Applies a recorded change to the open crossword: forward after the step, backward before it.
// A step that switches between solving and design keeps the solving time of its solving side
// in solvingTime (milliseconds), so that going back there shows the time as it was.
using ApplyChangeFn =
    std::function<void(const std::string& change, bool forward, std::optional<int>& solvingTime)>;

class GridStep : public QUndoCommand {
public:
    // The change has already been made when the step is pushed; the stack's first redo() is
    // therefore no work.
    GridStep(const QString& text, const std::string& change, ApplyChangeFn apply);

    void undo() override;
    void redo() override;

    // The recorded change as it was made.
    std::string Change() const;

    // The solving time of the step's solving side, when it switches modes and left it once.
    std::optional<int> solvingTime;

private:
    QByteArray packed_;
    bool compressed_ = false;
    bool firstRedo_ = true;
    ApplyChangeFn apply_;
};

// History kept for at most this many steps, the oldest dropped first: with the largest step a
// 100 x 100 grid can make, that many fit in 64 MB.
constexpr int HISTORY_STEPS = 1000;
