// The main window's menus: each menu its own step, its items in the order they show.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/aids_commands.h"
#include "app/design_commands.h"
#include "app/edit_commands.h"
#include "app/help_commands.h"
#include "app/main.h"
#include "app/menu_items.h"
#include "app/settings_commands.h"
#include "app/solving_commands.h"
#include "app/view_commands.h"

void TForm1::AddMenu(QMenu*& menu, const char* name, const QString& caption) {
    menu = AddNamedMenu(menuBar(), name, caption);
}

void TForm1::AddItem(QMenu* menu, QAction*& item, const char* name, const QString& caption,
                     const QKeySequence& shortcut, MenuHandler handler) {
    item = AddNamedItem(menu, name, caption, shortcut);
    if (handler == nullptr) return;
    connect(item, &QAction::triggered, this,
            [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
}

void TForm1::AddSeparator(QMenu* menu, QAction*& item, const char* name) {
    item = AddNamedSeparator(menu, name);
}

void TForm1::BuildMenus() {
    BuildCrossMenu();
    solvingCommands_ = new SolvingCommands(
        this, menuBar(), *document_,
        [this](const QString& text, const std::function<void()>& edit) {
            UndoableEdit(text, edit);
        },
        [this](const std::function<void()>& command) { Guarded(command); });
    aidsCommands_ = new AidsCommands(
        this, menuBar(), *document_,
        [this](const QString& text, const std::function<void()>& edit) {
            UndoableEdit(text, edit);
        },
        [this](const std::function<void()>& command) { Guarded(command); },
        {[this] { solvedTold_ = true; }, [this] { designCommands_->uniqueClick(); }});
    editCommands_ = new EditCommands(
        this, menuBar(), *document_,
        [this](const std::function<void()>& command) { Guarded(command); },
        {[this] { undoClick(); }, [this] { redoClick(); }, [this] { createClick(); },
         [this] { editClick(); }, [this] { enddesignClick(); }});
    designCommands_ = new DesignCommands(
        this, menuBar(), *document_,
        [this](const QString& text, const std::function<void()>& edit) {
            UndoableEdit(text, edit);
        },
        [this](const std::function<void()>& command) { Guarded(command); },
        {[this] {
             NovaKrizovka();
             SetMenuEnabled(solvingCommands_->Menu(), false);
             SetMenuEnabled(aidsCommands_->Menu(), false);
         },
         [this] { solvingCommands_->selectClick(); }, [this] { WriteRecoveryCopyNow(); }});
    const auto guarded = [this](const std::function<void()>& command) { Guarded(command); };
    viewCommands_ = new ViewCommands(
        this, menuBar(), [this](int steps) { ZoomKeepingCursor(steps); }, guarded);
    helpCommands_ = new HelpCommands(
        this, menuBar(), [this](const std::function<void()>& command) { Guarded(command); });

    // Closed with Esc, a menu leaves the menu bar holding the keyboard, and every letter
    // that is an access letter (K, L, P, N) would open a menu instead of typing. The
    // menu bar takes that mode only after the menu is hidden, hence queued.
    for (QMenu* menu : {cross, solvingCommands_->Menu(), aidsCommands_->Menu(),
                        editCommands_->Menu(), designCommands_->Menu(), helpCommands_->Menu()}) {
        connect(menu, &QMenu::aboutToHide, this, &TForm1::ReturnKeyboardToPicture,
                Qt::QueuedConnection);
    }
}

// "Krížovka": documents, printing, settings, the end.
void TForm1::BuildCrossMenu() {
    const QKeySequence none;
    AddMenu(cross, "cross", QStringLiteral("&Krížovka"));
    AddItem(cross, read, "read", QStringLiteral("Čítaj..."), Qt::Key_F3, &TForm1::readClick);
    AddItem(cross, save, "save", QStringLiteral("Ulož"), Qt::Key_F2, &TForm1::saveClick);
    // Ctrl+S saves in every other desktop program; here it must not type an S instead.
    save->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_S)});
    AddItem(cross, saveas, "saveas", QStringLiteral("Ulož ako..."), none, &TForm1::saveasClick);
    AddItem(cross, print1, "print1", QStringLiteral("Tlač..."), Qt::CTRL | Qt::Key_P,
            &TForm1::printClick);
    AddItem(cross, export1, "export1", QStringLiteral("Exportuj..."), none, &TForm1::exportClick);
    AddSeparator(cross, N2, "N2");
    settingsCommands_ = new SettingsCommands(
        this, cross, [this](bool withStopwatch) { LookChanged(withStopwatch); },
        [this](const std::function<void()>& command) { Guarded(command); });
    AddSeparator(cross, N4, "N4");
    AddItem(cross, close1, "close1", QStringLiteral("Zavri"), Qt::Key_F9, &TForm1::close1Click);
    AddItem(cross, exit1, "exit1", QStringLiteral("&Koniec"), Qt::Key_F10, &TForm1::exit1Click);
}
