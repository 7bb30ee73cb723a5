// The menu "Krížovka".
#include "app/file_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "app/document_names.h"
#include "app/menu_icons.h"
#include "app/menu_items.h"

// Builds the menu and sends each choice through guarded_ to a function in hooks_, so the work on
// files happens in the window's code. The constructor adds the fixed items; AddRecentMenu later
// puts a submenu before "Ulož", which is refilled from hooks_.recentPaths each time it opens. The
// owner reports the document's state through EnableDocumentItems and EnableCopyCode.
FileCommands::FileCommands(QWidget* window, QMenuBar* bar, Guard guarded, Window hooks)
    : QObject(window),
      window_(window),
      guarded_(std::move(guarded)),
      hooks_(std::move(hooks)),
      menu_(AddNamedMenu(bar, "cross", QStringLiteral("&Krížovka"))) {
    // The parameters were moved into the members, so the handlers come from hooks_. Each one is
    // copied into its connection, while guarded_ is reached through this.
    const auto add = [this](const char* name, const QString& caption, const QKeySequence& key,
                            const std::function<void()>& handler) {
        QAction* item = AddNamedItem(menu_, name, caption, key);
        connect(item, &QAction::triggered, this, [this, handler] { guarded_(handler); });
        return item;
    };
    add("read", QStringLiteral("Čítaj..."), Qt::Key_F3, hooks_.read);
    // Ctrl+N is "Nastavenia...": the new puzzle takes it with Shift.
    add("newpuzzle", QStringLiteral("Nová krížovka na lúštenie..."),
        Qt::CTRL | Qt::SHIFT | Qt::Key_N, hooks_.newPuzzle);
    add("openbycode", QStringLiteral("Otvor podľa kódu..."), {}, hooks_.openByCode);
    copyCode_ = add("copycode", QStringLiteral("Kopíruj kód krížovky"), {}, hooks_.copyCode);
    copyCode_->setEnabled(false);
    save_ = add("save", QStringLiteral("Ulož"), Qt::Key_F2, hooks_.save);
    // Ctrl+S saves in every other desktop program; here it must not type an S instead.
    save_->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_S)});
    saveAs_ = add("saveas", QStringLiteral("Ulož ako..."), {}, hooks_.saveAs);
    print_ = add("print1", QStringLiteral("Tlač..."), Qt::CTRL | Qt::Key_P, hooks_.print);
    export_ = add("export1", QStringLiteral("Exportuj..."), {}, hooks_.exportFile);
    AddNamedSeparator(menu_, "N2");
    // Called during construction, unlike the other hooks, so it must be set and work before the
    // window has this object.
    hooks_.addSettings(menu_);
    AddNamedSeparator(menu_, "N4");
    close_ = add("close1", QStringLiteral("Zavri"), Qt::Key_F9, hooks_.close);
    add("exit1", QStringLiteral("&Koniec"), Qt::Key_F10, hooks_.quit);
}

// Meant to be called once, after the constructor, since it needs save_ as the insertion point and
// calls hooks_.recentPaths straight away.
void FileCommands::AddRecentMenu() {
    recent_ = new QMenu(QStringLiteral("Naposledy otvorené"), window_);
    recent_->setObjectName(QStringLiteral("recent"));
    recent_->menuAction()->setObjectName(QStringLiteral("recent"));
    recent_->menuAction()->setIcon(MenuIcon(QStringLiteral("recent")));
    recent_->setToolTipsVisible(true);
    menu_->insertMenu(save_, recent_);
    connect(recent_, &QMenu::aboutToShow, this, &FileCommands::FillRecentMenu);
    FillRecentMenu();
}

// Reading, new puzzles and quitting are left out, as they make sense without an open crossword.
void FileCommands::EnableDocumentItems(bool enabled) {
    for (QAction* item : {save_, saveAs_, print_, export_, close_}) item->setEnabled(enabled);
}

void FileCommands::EnableCopyCode(bool enabled) { copyCode_->setEnabled(enabled); }

void FileCommands::FillRecentMenu() {
    // clear() also deletes the actions the menu owns, and their connections go with them.
    recent_->clear();
    const QStringList paths = hooks_.recentPaths();
    const QStringList captions = RecentCaptions(paths);
    // RecentCaptions gives one caption per path in the same order, so one index serves both lists.
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        const QFileInfo file(PathAsKnown(path));
        QString caption = captions[i];
        // A single & would mark a shortcut letter: "a&b.tpy" becomes "a&&b.tpy" and is shown as
        // "a&b.tpy".
        QAction* item = recent_->addAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setToolTip(QDir::toNativeSeparators(file.path()));
        item->setData(path);
        // The path is captured by value because the list it comes from ends with this method. It
        // is the path as stored, not the form shown in the tooltip.
        connect(item, &QAction::triggered, this,
                [this, path] { guarded_([this, path] { hooks_.openRecent(path); }); });
    }
    if (paths.isEmpty()) recent_->addAction(QStringLiteral("(prázdny)"))->setEnabled(false);
    recent_->addSeparator();
    QAction* clear = recent_->addAction(QStringLiteral("Vymazať zoznam"));
    clear->setObjectName(QStringLiteral("clearrecent"));
    clear->setEnabled(!paths.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { guarded_(hooks_.clearRecent); });
}
