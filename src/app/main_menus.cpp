// The main window's menus: each menu its own step, its items in the order they show.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/aids_commands.h"
#include "app/design_commands.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/help_commands.h"
#include "app/main.h"
#include "app/new_puzzle.h"
#include "app/recent_files.h"
#include "app/settings_commands.h"
#include "app/solving_commands.h"
#include "app/view_commands.h"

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
    for (QMenu* menu : {fileCommands_->Menu(), solvingCommands_->Menu(), aidsCommands_->Menu(),
                        editCommands_->Menu(), designCommands_->Menu(), helpCommands_->Menu()}) {
        connect(menu, &QMenu::aboutToHide, this, &TForm1::ReturnKeyboardToPicture,
                Qt::QueuedConnection);
    }
}

// "Krížovka": documents, printing, settings, the end.
void TForm1::BuildCrossMenu() {
    FileCommands::Window hooks;
    hooks.read = [this] { readClick(); };
    hooks.save = [this] { saveClick(); };
    hooks.saveAs = [this] { saveasClick(); };
    hooks.print = [this] { printClick(); };
    hooks.exportFile = [this] { exportClick(); };
    hooks.close = [this] { close1Click(); };
    hooks.quit = [this] { exit1Click(); };
    hooks.addSettings = [this](QMenu* menu) {
        settingsCommands_ = new SettingsCommands(
            this, menu, [this](bool withStopwatch) { LookChanged(withStopwatch); },
            [this](const std::function<void()>& command) { Guarded(command); });
    };
    hooks.recentPaths = [this] { return Recent->Paths(); };
    hooks.openRecent = [this](const QString& path) { OpenRecentFile(path); };
    hooks.clearRecent = [this] { clearrecentClick(); };
    newPuzzle_ =
        new NewPuzzle(this, *document_, [this](const std::string& bytes, const QString& name) {
            return OpenUnsavedPuzzle(bytes, name);
        });
    hooks.newPuzzle = [this] { newPuzzle_->NewClick(); };
    hooks.openByCode = [this] { newPuzzle_->OpenByCodeClick(); };
    hooks.copyCode = [this] { newPuzzle_->CopyCodeClick(); };
    fileCommands_ = new FileCommands(
        this, menuBar(), [this](const std::function<void()>& command) { Guarded(command); },
        std::move(hooks));
    connect(newPuzzle_, &NewPuzzle::CodeChanged, fileCommands_, &FileCommands::EnableCopyCode);
}
