// The menu "Zobrazenie": zoom in and out by steps, back to 100 %, or to fit the window.
#pragma once

#include <QObject>
#include <functional>

class QMenu;
class QMenuBar;

class ViewCommands : public QObject {
    Q_OBJECT

public:
    // Zooms by steps (negative: out; 0: back to 100 %), keeping the cursor cell in view.
    using Zoom = std::function<void(int steps)>;
    // Runs a command so that an exception escaping it ends it with a message box.
    using Guard = std::function<void(const std::function<void()>&)>;

    // Adds the menu to the bar, owned by parent; fit zooms the grid to the window.
    ViewCommands(QObject* parent, QMenuBar* bar, Zoom zoom, const std::function<void()>& fit,
                 Guard guarded);

    QMenu* Menu() const { return menu_; }

private:
    QMenu* menu_;
};
