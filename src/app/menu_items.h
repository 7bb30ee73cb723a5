// Menus and items of the main window's menu bar, each named as tests and icons know it.
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;
class QObject;
class QMenu;
class QMenuBar;

// A menu at the end of the bar; the menu and its title item carry the name.
QMenu* AddNamedMenu(QMenuBar* bar, const char* name, const QString& caption);
// An item with its icon and shortcut (none when empty).
QAction* AddNamedItem(QMenu* menu, const char* name, const QString& caption,
                      const QKeySequence& shortcut = {});
QAction* AddNamedSeparator(QMenu* menu, const char* name);
// Runs a command so that an exception escaping it ends it with a message box.
using MenuGuard = std::function<void(const std::function<void()>&)>;
// A named item whose command runs under the guard, for as long as owner lives.
QAction* AddGuardedItem(QObject* owner, QMenu* menu, const char* name, const QString& caption,
                        const QKeySequence& shortcut, const MenuGuard& guarded,
                        const std::function<void()>& command);
