// The main window's menus: each menu its own step, its items in the order they show.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/aids_commands.h"
#include "app/design_commands.h"
#include "app/document_edits.h"
#include "app/document_files.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/help_commands.h"
#include "app/main.h"
#include "app/menu_keyboard.h"
#include "app/new_puzzle.h"
#include "app/recent_files.h"
#include "app/safekeeping.h"
#include "app/settings_commands.h"
#include "app/solving_commands.h"
#include "app/view_commands.h"

// Builds the menu bar by creating one command object per menu and handing each the callbacks it
// needs to act on the window and the document. The callbacks capture the window and look its
// members up only when they run, so they may name objects that do not exist yet. The constructor
// runs this after BuildEdits and before BuildSafekeeping, which creates safekeeping_ and
// documentFiles_; no callback that uses those two may run earlier. Commands go through Guarded,
// which turns an exception into a message box and then scrolls the cursor into view.
void TForm1::BuildMenus() {
    ReturnKeyboardAfterMenus(menuBar(), [this] { ReturnKeyboardToPicture(); });
    BuildCrossMenu();
    solvingCommands_ = new SolvingCommands(
        this, menuBar(), *document_,
        [this](const QString& text, const std::function<void()>& edit) {
            UndoableEdit(text, edit);
        },
        [this](const std::function<void()>& command) { Guarded(command); });
    // The second hook reaches designCommands_, which is created further down; it works because the
    // pointer is read at the click, not here.
    aidsCommands_ = new AidsCommands(
        this, menuBar(), *document_,
        [this](const QString& text, const std::function<void()>& edit) {
            UndoableEdit(text, edit);
        },
        [this](const std::function<void()>& command) { Guarded(command); },
        {[this] { SolutionShown(); }, [this] { designCommands_->uniqueClick(); }});
    editCommands_ = new EditCommands(
        this, menuBar(), *document_,
        [this](const std::function<void()>& command) { Guarded(command); },
        {[this] { documentEdits_->undoClick(); }, [this] { documentEdits_->redoClick(); },
         [this] { documentFiles_->createClick(); }, [this] { documentEdits_->editClick(); },
         [this] { documentEdits_->enddesignClick(); }});
    designCommands_ = new DesignCommands(
        this, menuBar(), *document_,
        [this](const QString& text, const std::function<void()>& edit) {
            UndoableEdit(text, edit);
        },
        [this](const std::function<void()>& command) { Guarded(command); },
        {[this] {
             // NovaKrizovka enables the solving and aids menus, so they must be disabled after it,
             // not before.
             NovaKrizovka();
             SetMenuEnabled(solvingCommands_->Menu(), false);
             SetMenuEnabled(aidsCommands_->Menu(), false);
         },
         [this] { solvingCommands_->selectClick(); },
         [this] { safekeeping_->WriteRecoveryCopyNow(); }});
    const auto guarded = [this](const std::function<void()>& command) { Guarded(command); };
    // Zero steps means 100 %. Otherwise the zoom goes to the next fixed step: from 1.1, one step
    // up gives 1.25 and one down gives 1.0.
    viewCommands_ = new ViewCommands(
        this, menuBar(), [this](int steps) { ZoomKeepingCursor(steps); },
        [this] { ZoomToWindow(); }, guarded);
    helpCommands_ = new HelpCommands(
        this, menuBar(), [this](const std::function<void()>& command) { Guarded(command); });
}

// "Krížovka": documents, printing, settings, the end.
void TForm1::BuildCrossMenu() {
    FileCommands::Window hooks;
    hooks.read = [this] { documentFiles_->readClick(); };
    hooks.save = [this] { documentFiles_->saveClick(); };
    hooks.saveAs = [this] { documentFiles_->saveasClick(); };
    hooks.print = [this] { documentFiles_->printClick(); };
    hooks.exportFile = [this] { documentFiles_->exportClick(); };
    hooks.close = [this] { documentFiles_->close1Click(); };
    hooks.quit = [this] { documentFiles_->exit1Click(); };
    // settingsCommands_ stays unset until FileCommands calls this hook with its menu;
    // SetSettingsDialog depends on it.
    hooks.addSettings = [this](QMenu* menu) {
        settingsCommands_ = new SettingsCommands(
            this, menu, [this](bool withStopwatch) { LookChanged(withStopwatch); },
            [this](const std::function<void()>& command) { Guarded(command); });
    };
    // BuildSafekeeping calls AddRecentMenu only once safekeeping_ exists, as this hook
    // dereferences it.
    hooks.recentPaths = [this] { return safekeeping_->RecentPaths(); };
    hooks.openRecent = [this](const QString& path) { safekeeping_->OpenRecentFile(path); };
    hooks.clearRecent = [this] { safekeeping_->clearrecentClick(); };
    // The callback returns false when the open crossword may not be discarded. The bytes are read
    // before that crossword is closed, so an exception while reading leaves it open.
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

// Shown the solution, the solver has not solved it: the clock stops at the time taken so far,
// and no message tells the grid solved.
void TForm1::SolutionShown() {
    document_->SetSolvedTold(true);
    // VypniStopky only halts the title's timer and clears the shown time; the measured time has to
    // be stopped separately.
    document_->startTime().Stop();
    VypniStopky();
}
