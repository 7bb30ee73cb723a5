// The menu "Krížovka": reading, saving, printing and exporting the crossword, the files opened
// last, closing it and the end.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class FileCommands : public QObject {
    Q_OBJECT

public:
    // Runs a command so that an exception escaping it ends it with a message box.
    using Guard = std::function<void(const std::function<void()>&)>;
    // What the items mean: the window keeps the document's files and safekeeping.
    struct Window {
        std::function<void()> read;
        std::function<void()> save;
        std::function<void()> saveAs;
        std::function<void()> print;
        std::function<void()> exportFile;
        std::function<void()> close;
        std::function<void()> quit;
        // Adds the settings items, which lie between the printing and the closing items.
        std::function<void(QMenu*)> addSettings;
        // The files opened last, newest first; what choosing one and clearing them do.
        std::function<QStringList()> recentPaths;
        std::function<void(const QString&)> openRecent;
        std::function<void()> clearRecent;
        // A new puzzle to solve, the one a code names, and the open puzzle's code copied.
        std::function<void()> newPuzzle;
        std::function<void()> openByCode;
        std::function<void()> copyCode;
    };

    // Adds the menu to the bar, owned by window.
    FileCommands(QWidget* window, QMenuBar* bar, Guard guarded, Window hooks);

    QMenu* Menu() const { return menu_; }
    // "Naposledy otvorené", added once the recent list can be read; filled as it opens.
    void AddRecentMenu();
    QMenu* RecentMenu() const { return recent_; }
    // Saving, printing, exporting and closing need an open crossword.
    void EnableDocumentItems(bool enabled);
    // "Kopíruj kód krížovky" while the open crossword has a code.
    void EnableCopyCode(bool enabled);

private:
    void FillRecentMenu();

    QWidget* window_;
    Guard guarded_;
    Window hooks_;
    QMenu* menu_;
    QMenu* recent_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* print_ = nullptr;
    QAction* export_ = nullptr;
    QAction* close_ = nullptr;
    QAction* copyCode_ = nullptr;
};
