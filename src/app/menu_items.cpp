// Menus and items of the main window's menu bar.
#include "app/menu_items.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/menu_icons.h"

// Creates the menu bar's entries and gives each an object name, by which AddNamedItem finds the
// icon; AddGuardedItem builds on it and connects the command.
QMenu* AddNamedMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* AddNamedItem(QMenu* menu, const char* name, const QString& caption,
                      const QKeySequence& shortcut) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    // The name must be set before this line, as it is the key for the picture; an unknown name
    // gives an empty icon.
    item->setIcon(MenuIcon(item->objectName()));
    item->setIconVisibleInMenu(true);
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    return item;
}

QAction* AddNamedSeparator(QMenu* menu, const char* name) {
    QAction* item = menu->addSeparator();
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* AddGuardedItem(QObject* owner, QMenu* menu, const char* name, const QString& caption,
                        const QKeySequence& shortcut, const MenuGuard& guarded,
                        const std::function<void()>& command) {
    QAction* item = AddNamedItem(menu, name, caption, shortcut);
    // The lambda copies guard and command, since the references end with this call; destroying
    // owner ends the connection.
    QObject::connect(item, &QAction::triggered, owner, [guarded, command] { guarded(command); });
    return item;
}
