// The settings items of the menu "Krížovka": the dialog "Nastavenia" and the settings files.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QMenu;
class TForm4;

class SettingsCommands : public QObject {
    Q_OBJECT

public:
    // Runs after the look may have changed; withStopwatch when the stopwatch option may have.
    using LookChanged = std::function<void(bool withStopwatch)>;
    // Runs a command so that an exception escaping it ends it with a message box.
    using Guard = std::function<void(const std::function<void()>&)>;

    // Adds the three items at the end of the menu.
    SettingsCommands(QObject* parent, QMenu* menu, LookChanged changed, Guard guarded);

    // The settings dialog the items open; without one they change nothing.
    void SetDialog(TForm4* dialog);

private:
    void Nastavenie1Click();
    void taj1Click();
    void Ulodosboru1Click();

    QPointer<TForm4> dialog_;
    LookChanged changed_;
};
