// The 16 x 16 pictures of the main window's menu items.
#pragma once

#include <QIcon>
#include <QString>

// The picture of the menu item with that name ("read", "save", ...), or of the main
// window for "Form1"; empty for a name without one.
QIcon MenuIcon(const QString& itemName);
