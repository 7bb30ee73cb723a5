// The menu "Nápoveda": the help pages, shown in the program's own help window.
#include "app/help_commands.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "app/dialogs/help_window.h"
#include "app/menu_items.h"

// Fills the menu with one item per help page and shows the chosen page in a single help window,
// made on first use and then kept. Items hold only page names; the path is put together when one
// is chosen, so SetFolder may come after construction but must precede the first page.
HelpCommands::HelpCommands(QWidget* window, QMenuBar* bar, Guard guarded)
    : QObject(window),
      window_(window),
      menu_(AddNamedMenu(bar, "help", QStringLiteral("&Nápoveda"))),
      guarded_(std::move(guarded)) {
    AddPage("helpindex", QStringLiteral("Nápoveda k programu..."), Qt::Key_F1, "index");
    AddPage("whatis", QStringLiteral("Čo sú &tichopisy?"), {}, "whatis");
    AddPage("howto", QStringLiteral("&Ako lúštiť tichopisy?"), {}, "howto");
    AddPage("tips", QStringLiteral("&Ovládanie programu..."), {}, "control");
    AddPage("Rieenie1", QStringLiteral("&Lúštenie..."), {}, "solving");
    AddPage("Navrhovanie1", QStringLiteral("&Navrhovanie..."), {}, "creating");
    AddNamedSeparator(menu_, "N3");
    AddPage("about", QStringLiteral("O &programe..."), Qt::Key_F12, "about");
}

void HelpCommands::AddPage(const char* name, const QString& caption, const QKeySequence& shortcut,
                           const char* page) {
    QAction* item = AddNamedItem(menu_, name, caption, shortcut);
    const QString pageName = QString::fromLatin1(page);
    connect(item, &QAction::triggered, this,
            [this, pageName] { guarded_([this, &pageName] { Napoveda(pageName); }); });
}

void HelpCommands::Napoveda(const QString& name) {
    // Plain joining needs the folder's trailing separator: "help/" and "tips" give
    // "help/tips.html", without it "helptips.html".
    const QString path = QDir::cleanPath(folder_ + name + QStringLiteral(".html"));
    if (helpWindow_ == nullptr) {
        // The window gets the index page's path whichever page is asked for first, and that path
        // is not renewed by a later SetFolder.
        helpWindow_ =
            new HelpWindow(QDir::cleanPath(folder_ + QStringLiteral("index.html")), window_);
    }
    helpWindow_->ShowPage(path);
}
