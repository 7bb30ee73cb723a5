// Gives the keyboard back to the window's own control after any menu of a menu bar closes.
#include "app/menu_keyboard.h"

#include <QAction>
#include <QActionEvent>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <utility>

namespace {
// Watches the bar for menus added to it and hooks each one as it comes.
class MenuCloseWatcher : public QObject {
public:
    MenuCloseWatcher(QMenuBar* bar, std::function<void()> giveBack)
        : QObject(bar), giveBack_(std::move(giveBack)) {
        for (QAction* action : bar->actions()) Hook(action);
        bar->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ActionAdded) Hook(static_cast<QActionEvent*>(event)->action());
        return QObject::eventFilter(watched, event);
    }

private:
    void Hook(QAction* action) {
        QMenu* menu = action->menu();
        if (menu == nullptr) return;
        // The bar takes its keyboard mode only after the menu is hidden, hence queued.
        connect(
            menu, &QMenu::aboutToHide, this, [this] { giveBack_(); }, Qt::QueuedConnection);
    }

    std::function<void()> giveBack_;
};
}  // namespace

void ReturnKeyboardAfterMenus(QMenuBar* bar, std::function<void()> giveBack) {
    new MenuCloseWatcher(bar, std::move(giveBack));
}
