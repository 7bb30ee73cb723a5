// The menu "Zobrazenie".
#include "app/view_commands.h"

#include <QAction>
#include <QMenu>

#include "app/menu_items.h"

// Builds the whole menu in the constructor: the three zoom items differ only in the step count
// handed to zoom (1, -1 or 0), while the last one runs fit, and each passes guarded on to
// AddGuardedItem.
ViewCommands::ViewCommands(QObject* parent, QMenuBar* bar, Zoom zoom,
                           const std::function<void()>& fit, Guard guarded)
    : QObject(parent), menu_(AddNamedMenu(bar, "view", QStringLiteral("&Zobrazenie"))) {
    const auto add = [&](const char* name, const QString& caption, const QKeySequence& key,
                         int steps) {
        // The inner lambda holds copies of zoom and steps, because it runs when the item is
        // chosen, after add's parameters are gone.
        return AddGuardedItem(this, menu_, name, caption, key, guarded,
                              [zoom, steps] { zoom(steps); });
    };
    QAction* zoomin = add("zoomin", QStringLiteral("Zväčši"), Qt::CTRL | Qt::Key_Plus, 1);
    // Ctrl+= too: on many keyboards "+" needs Shift, "=" lies on the same key without it.
    zoomin->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    add("zoomout", QStringLiteral("Zmenši"), Qt::CTRL | Qt::Key_Minus, -1);
    add("actualsize", QStringLiteral("Skutočná veľkosť"), Qt::CTRL | Qt::Key_0, 0);
    AddGuardedItem(this, menu_, "fitwindow", QStringLiteral("Podľa okna"), {}, guarded, fit);
}
