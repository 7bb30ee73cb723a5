// A new puzzle to solve: made off the window's thread from a size or a code, opened for
// solving without its solution ever shown, and its code to share.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <string>

#include "design/puzzle_code.h"

class Document;
class QWidget;

class NewPuzzle : public QObject {
    Q_OBJECT

public:
    // Opens the bytes of a crossword file as a crossword no file holds yet, named name; false
    // when the user kept the crossword open before.
    using Open = std::function<bool(const std::string& bytes, const QString& name)>;

    NewPuzzle(QWidget* window, Document& document, Open open);

    // "Nová krížovka na lúštenie...", "Otvor podľa kódu..." and "Kopíruj kód krížovky".
    void NewClick();
    void OpenByCodeClick();
    void CopyCodeClick();
    // Re-creates the puzzle of the code, from the first of lists whose words it names; a bad
    // code or one of no list here is told, and nothing opens.
    void OpenCode(const QString& text, const QStringList& lists);
    // The code of the open crossword, empty when it is no puzzle made here.
    const QString& Code() const { return code_; }

signals:
    // The open crossword got a code or lost it.
    void CodeChanged(bool known);

private:
    void SetCode(const QString& code);

    // What the worker made.
    struct Made {
        design::NewPuzzle puzzle;
        bool cancelled = false;
        QString error;
    };
    // Makes the puzzle on a worker while a progress dialog can call it off; fromCode keeps
    // the code's seed and looks for the list of its version.
    Made Make(const design::PuzzleCode& code, bool fromCode, const QStringList& lists);
    // What the worker's fill polls and tells.
    struct Work {
        std::atomic<bool>& cancel;
        std::function<void(const design::FillProgress&)> progress;
    };
    static bool MakeFromList(const QString& list, const design::PuzzleCode& code, bool fromCode,
                             const Work& work, Made& made);
    void Opened(const Made& made);

    QWidget* window_;
    Open open_;
    QString code_;
    bool opening_ = false;
};
