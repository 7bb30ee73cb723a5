// The settings items of the menu "Krížovka".
#include "app/settings_commands.h"

#include <QAction>
#include <QMenu>

#include "app/dialogs/config_form.h"
#include "app/menu_items.h"

// Adds three settings items to a menu and runs each through the caller's guard. The handlers pass
// the work to the dialog given to SetDialog, and two of them then call changed_ so that the caller
// can refresh the look.
SettingsCommands::SettingsCommands(QObject* parent, QMenu* menu, LookChanged changed, Guard guarded)
    : QObject(parent), changed_(std::move(changed)) {
    const auto add = [&](const char* name, const QString& caption, const QKeySequence& key,
                         void (SettingsCommands::*handler)()) {
        AddGuardedItem(this, menu, name, caption, key, guarded,
                       [this, handler] { (this->*handler)(); });
    };
    add("Nastavenie1", QStringLiteral("Nastavenia..."), Qt::CTRL | Qt::Key_N,
        &SettingsCommands::Nastavenie1Click);
    add("taj1", QStringLiteral("Ulož nast..."), {}, &SettingsCommands::taj1Click);
    add("Ulodosboru1", QStringLiteral("Čítaj nast..."), {}, &SettingsCommands::Ulodosboru1Click);
}

// dialog_ is a QPointer, so it turns null when the dialog is destroyed and the handlers' checks
// still hold.
void SettingsCommands::SetDialog(TForm4* dialog) { dialog_ = dialog; }

void SettingsCommands::Nastavenie1Click() {
    // exec() returns once the dialog is closed, so changed_ sees its final state.
    if (dialog_) dialog_->exec();
    // Colours, font and texture are the settings': every cell may look different now.
    changed_(true);
}

void SettingsCommands::taj1Click() {
    if (dialog_) dialog_->Button3Click(nullptr);
}

void SettingsCommands::Ulodosboru1Click() {
    if (dialog_) dialog_->Button4Click(nullptr);
    changed_(false);
}
