// The menu "Lúštenie": word marking, the direction, the diacritic, erasing and the check.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class Document;
class QMenu;
class QMenuBar;
class QWidget;

class SolvingCommands : public QObject {
    Q_OBJECT

public:
    // Runs an edit of the open crossword as one undo step named text.
    using Edit = std::function<void(const QString& text, const std::function<void()>& edit)>;
    // Runs a command so that an exception escaping it ends it with a message box.
    using Guard = std::function<void(const std::function<void()>&)>;

    // Adds the menu to the bar; window owns it and shows the check's report.
    SolvingCommands(QWidget* window, QMenuBar* bar, Document& document, Edit edit, Guard guarded);

    QMenu* Menu() const { return menu_; }

    // The commands as the items run them; each does nothing without an open crossword.
    void selectClick();
    void wayClick();
    void Diakritika1Click();
    void eraseClick();
    void eraseallClick();
    // The check's report with the solving time.
    void checkallClick();

private:
    QWidget* window_;
    Document& document_;
    Edit edit_;
    QMenu* menu_;
};
