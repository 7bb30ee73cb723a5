// The help window: the program's HTML help pages in a browser of its own.
#pragma once

#include <QMainWindow>
#include <QString>

class QAction;
class QTextBrowser;

// Shows the help pages the same way on every system, with or without a web browser and
// offline; links between the pages are followed inside it.
class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    // indexPage: the page "Obsah" returns to.
    explicit HelpWindow(const QString& indexPage, QWidget* parent = nullptr);

    // Shows the page at path, or says that it is missing, and brings the window up.
    void ShowPage(const QString& path);

    QTextBrowser* Browser = nullptr;
    QAction* Back = nullptr;
    QAction* Forward = nullptr;
    QAction* Index = nullptr;

private:
    void ShowTitle();

    QString indexPage_;
};
