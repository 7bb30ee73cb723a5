// The menu "Editovanie": undo and redo, a new design, changing and ending a design, and the
// dictionary.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class Document;
class QAction;
class QMenu;
class QMenuBar;
class QUndoStack;
class QWidget;
class TForm3;

class EditCommands : public QObject {
    Q_OBJECT

public:
    // Runs a command so that an exception escaping it ends it with a message box.
    using Guard = std::function<void(const std::function<void()>&)>;
    // The commands that change the window's mode or documents, which the window runs.
    struct Window {
        std::function<void()> undo;
        std::function<void()> redo;
        std::function<void()> create;
        std::function<void()> change;
        std::function<void()> endChange;
    };

    // Adds the menu to the bar, owned by window.
    EditCommands(QWidget* window, QMenuBar* bar, Document& document, Guard guarded,
                 const Window& hooks);

    QMenu* Menu() const { return menu_; }
    // The dictionary window the items open and fill in; without one, they do nothing.
    void SetDictionaryWindow(TForm3* dictionary);
    // Undo and redo can be used while the history has a step that way, and name it.
    void FollowHistory(QUndoStack* history);
    // "Zmeň túto" needs an open crossword; "Koniec zmien" and the dictionary a design.
    void EnableChange(bool enabled);
    void EnableDesignItems(bool enabled);

    // Shows the dictionary window.
    void dictionaryClick();
    // Looks up the words that fit the marked word's letters.
    void searchdictClick();

private:
    Document& document_;
    QMenu* menu_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* change_ = nullptr;
    QAction* endChange_ = nullptr;
    QAction* dictionaryItem_ = nullptr;
    QAction* searchItem_ = nullptr;
    QPointer<TForm3> dictionary_;
};
