// The menu "Editovanie".
#include "app/edit_commands.h"

#include <QAction>
#include <QMenu>
#include <QUndoStack>

#include "app/dialogs/collection_dialog.h"
#include "app/dialogs/slovnik.h"
#include "app/document.h"
#include "app/menu_items.h"

// Builds the menu once, then only switches its items on and off, renames two of them and serves
// the dictionary commands. Undo, redo and the design commands go to the functions in hooks, while
// the collection and the dictionary are handled here. Undo and redo reflect a history only after
// FollowHistory, and the dictionary commands do nothing until SetDictionaryWindow has supplied a
// window.
EditCommands::EditCommands(QWidget* window, QMenuBar* bar, Document& document, Guard guarded,
                           const Window& hooks)
    : QObject(window),
      document_(document),
      menu_(AddNamedMenu(bar, "Editovanie", QStringLiteral("&Editovanie"))) {
    const auto add = [&](const char* name, const QString& caption, const QKeySequence& key,
                         const std::function<void()>& handler) {
        return AddGuardedItem(this, menu_, name, caption, key, guarded, handler);
    };
    undo_ = add("undo", QStringLiteral("Späť"), Qt::CTRL | Qt::Key_Z, hooks.undo);
    redo_ = add("redo", QStringLiteral("Znova"), Qt::CTRL | Qt::Key_Y, hooks.redo);
    // setShortcuts replaces the whole list, so Ctrl+Y is named again beside Ctrl+Shift+Z.
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    AddNamedSeparator(menu_, "N7");
    add("create", QStringLiteral("Vytvor novú"), Qt::Key_F6, hooks.create);
    add("collection", QStringLiteral("Vytvor zbierku..."), {},
        [window] { RunCollectionDialog(window); });
    change_ = add("edit", QStringLiteral("Zmeň túto"), Qt::Key_F4, hooks.change);
    endChange_ = add("enddesign", QStringLiteral("Koniec zmien"), {}, hooks.endChange);
    AddNamedSeparator(menu_, "N1");
    dictionaryItem_ =
        add("dictionary", QStringLiteral("Slovník..."), Qt::Key_F8, [this] { dictionaryClick(); });
    searchItem_ = add("searchdict", QStringLiteral("Doplň slovo..."), Qt::Key_F7,
                      [this] { searchdictClick(); });
}

// The stack's signals report changes only, so both items start disabled, which matches a history
// that holds no steps when it is passed in.
void EditCommands::FollowHistory(QUndoStack* history) {
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    connect(history, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
    // A step with the text "A" makes the caption "Späť: A"; an empty text, as when nothing is left
    // to undo, brings back the plain one.
    connect(history, &QUndoStack::undoTextChanged, this, [this](const QString& text) {
        undo_->setText(text.isEmpty() ? QStringLiteral("Späť") : QStringLiteral("Späť: ") + text);
    });
    connect(history, &QUndoStack::redoTextChanged, this, [this](const QString& text) {
        redo_->setText(text.isEmpty() ? QStringLiteral("Znova") : QStringLiteral("Znova: ") + text);
    });
}

void EditCommands::EnableChange(bool enabled) { change_->setEnabled(enabled); }

void EditCommands::EnableDesignItems(bool enabled) {
    for (QAction* item : {endChange_, searchItem_, dictionaryItem_}) item->setEnabled(enabled);
}

void EditCommands::dictionaryClick() {
    if (!dictionary_) return;
    // show() does nothing for a window already open behind others, hence the raising and
    // activating.
    dictionary_->show();
    dictionary_->raise();
    dictionary_->activateWindow();
}

void EditCommands::searchdictClick() {
    if (!document_.openCrossword()) return;
    const std::string pattern = document_.openCrossword()->DictionaryPattern();
    if (!pattern.empty() && dictionary_) dictionary_->zistislovo(pattern);
}

// The QPointer turns null when the window is destroyed, so the checks in both commands cover that
// case too.
void EditCommands::SetDictionaryWindow(TForm3* dictionary) { dictionary_ = dictionary; }
