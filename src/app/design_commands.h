// The menu "Návrh": the grid's size, legends and letters, the secret, the automatic fill and
// the uniqueness check.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class DimensionsAsker;
class Document;
class QMenu;
class QMenuBar;
class QWidget;

class DesignCommands : public QObject {
    Q_OBJECT

public:
    // Runs an edit of the open crossword as one undo step named text.
    using Edit = std::function<void(const QString& text, const std::function<void()>& edit)>;
    // Runs a command so that an exception escaping it ends it with a message box.
    using Guard = std::function<void(const std::function<void()>&)>;
    // What the window does for these commands.
    struct Window {
        // The grid took a new size: the window follows it, the solving menus go off.
        std::function<void()> resized;
        // "Vyznačovanie slova", the same command as in "Lúštenie".
        std::function<void()> selectWord;
        // A long command is about to start: the work so far is made safe.
        std::function<void()> beforeLongCommand;
    };

    // Adds the menu to the bar; window owns it and shows the messages.
    DesignCommands(QWidget* window, QMenuBar* bar, Document& document, Edit edit, Guard guarded,
                   Window hooks);

    QMenu* Menu() const { return menu_; }
    // Asks for the new size in "Zmeň rozmery..."; without one, the size stays.
    void SetDimensionsAsker(DimensionsAsker* asker) { dimensionsAsker_ = asker; }
    // The program's folder with its trailing separator: the word list lies beside it.
    void SetProgramFolder(const QString& folder) { programFolder_ = folder; }

    // The commands as the items run them; each does nothing without an open crossword.
    void sizeClick();
    void legendaClick();
    void legendaAllClick();
    void crossAllClick();
    void erasecharClick();
    void eraseall2Click();
    void doplnlegenduClick();
    void secretClick();
    // The design assistant (design_assistant.cpp): fill the grid, check that its solution is
    // unique; both work on a worker thread while the window stays alive.
    void autofillClick();
    void uniqueClick();

private:
    QWidget* window_;
    Document& document_;
    Edit edit_;
    Window hooks_;
    QMenu* menu_;
    DimensionsAsker* dimensionsAsker_ = nullptr;
    QString programFolder_;
};
