// The menu "Pomôcky": the differences, a hint, the solution, the stopwatch, the uniqueness check
// and the words for a legend.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class Document;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TForm3;

class AidsCommands : public QObject {
    Q_OBJECT

public:
    // Runs an edit of the open crossword as one undo step named text.
    using Edit = std::function<void(const QString& text, const std::function<void()>& edit)>;
    // Runs a command so that an exception escaping it ends it with a message box.
    using Guard = std::function<void(const std::function<void()>&)>;
    // What the window does for the solution shown and for the uniqueness check.
    struct Window {
        std::function<void()> solutionShown;
        std::function<void()> checkUniqueness;
    };

    // Adds the menu to the bar; window owns it and shows the messages.
    AidsCommands(QWidget* window, QMenuBar* bar, Document& document, Edit edit, Guard guarded,
                 Window hooks);

    QMenu* Menu() const { return menu_; }
    // The dictionary window the words for a legend are shown in; without one, nowhere.
    void SetDictionaryWindow(TForm3* dictionary);
    // A crossword read or created next starts with its differences hidden; the mark says so.
    void ForgetDifferences();
    // Whether typing the last empty cell of a word goes on to the next word with one.
    bool NextWordOn() const;

    // The commands as the items run them; each does nothing without an open crossword.
    void dodiffClick();
    void hintClick();
    // "Slovo": the whole word at the cursor, one undo step.
    void wordClick();
    // "Prečo?": the cursor to the next step reasoning gives, its word marked, and why; the
    // grid keeps its letters.
    void whyClick();
    void solveClick();
    void Vynulstopky1Click();
    // Opens the dictionary window on the marked word's legend, length and entered letters.
    void legendwordsClick();

signals:
    // A letter was given away: the status line counts the hints.
    void HintGiven();

private:
    // Where "Prečo?" says its sentence.
    void Tell(const QString& text);

    QWidget* window_;
    Document& document_;
    Edit edit_;
    Window hooks_;
    QMenu* menu_;
    QAction* dodiff_ = nullptr;
    QAction* nextword_ = nullptr;
    QPointer<TForm3> dictionary_;
};
