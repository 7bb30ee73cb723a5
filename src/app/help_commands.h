// The menu "Nápoveda": its items and the help window that shows their pages.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class HelpWindow;
class QMenu;
class QMenuBar;
class QWidget;

class HelpCommands : public QObject {
    Q_OBJECT

public:
    // Runs a command so that an exception escaping it ends it with a message box.
    using Guard = std::function<void(const std::function<void()>&)>;

    // Adds the menu to the bar; the help window is made for the first page, owned by window.
    HelpCommands(QWidget* window, QMenuBar* bar, Guard guarded);

    // The folder of the pages, with its trailing separator.
    void SetFolder(const QString& helpFolder) { folder_ = helpFolder; }
    QMenu* Menu() const { return menu_; }
    // Shows the page of that name (without ".html").
    void Napoveda(const QString& name);
    // The help window, once a page was shown; null before.
    HelpWindow* Window() const { return helpWindow_; }

private:
    void AddPage(const char* name, const QString& caption, const QKeySequence& shortcut,
                 const char* page);

    QWidget* window_;
    QMenu* menu_;
    Guard guarded_;
    QString folder_;
    HelpWindow* helpWindow_ = nullptr;
};
