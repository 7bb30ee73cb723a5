// The menu "Návrh".
#include "app/design_commands.h"

#include <QAction>
#include <QMenu>

#include "app/document.h"
#include "app/menu_items.h"

// Fills the "design" menu and runs its items on the open crossword. The constructor ties each item
// to a click method or to hooks_.selectWord, and passes the guard along with every handler. The
// click methods here return at once without an open crossword; otherwise they hand edit_ a caption
// and a lambda holding the change, so edit_ decides how the change is run. Those for the size,
// erasing a character and the secret also refuse while shellSolving() is true.
DesignCommands::DesignCommands(QWidget* window, QMenuBar* bar, Document& document, Edit edit,
                               Guard guarded, Window hooks)
    : QObject(window),
      window_(window),
      document_(document),
      edit_(std::move(edit)),
      hooks_(std::move(hooks)),
      menu_(AddNamedMenu(bar, "design", QStringLiteral("Ná&vrh"))) {
    // The captures by reference, guarded among them, hold only while the constructor runs, so add
    // must not be kept for later; the handlers capture this instead.
    const auto add = [&](const char* name, const QString& caption, const QKeySequence& key,
                         const std::function<void()>& handler) {
        AddGuardedItem(this, menu_, name, caption, key, guarded, handler);
    };
    add("Vyznaovanieslova1", QStringLiteral("Vyznačovanie slova"), {},
        [this] { hooks_.selectWord(); });
    add("size", QStringLiteral("Zmeň rozmery..."), Qt::CTRL | Qt::Key_R, [this] { sizeClick(); });
    add("legenda", QStringLiteral("Legenda/Krížovka"), Qt::CTRL | Qt::Key_L,
        [this] { legendaClick(); });
    add("legendaAll", QStringLiteral("Všetko legenda"), {}, [this] { legendaAllClick(); });
    add("crossAll", QStringLiteral("Všetko krížovka"), {}, [this] { crossAllClick(); });
    add("erasechar", QStringLiteral("Vymaž znak"), Qt::SHIFT | Qt::Key_Delete,
        [this] { erasecharClick(); });
    add("eraseall2", QStringLiteral("Vymaž všetko"), {}, [this] { eraseall2Click(); });
    add("doplnlegendu", QStringLiteral("Doplň legendu"), {}, [this] { doplnlegenduClick(); });
    add("secret", QStringLiteral("Tajnička"), Qt::CTRL | Qt::Key_T, [this] { secretClick(); });
    AddNamedSeparator(menu_, "N9");
    add("autofill", QStringLiteral("Vyplň automaticky..."), {}, [this] { autofillClick(); });
    add("unique", QStringLiteral("Over jednoznačnosť"), {}, [this] { uniqueClick(); });
}

void DesignCommands::sizeClick() {
    if (!document_.openCrossword() || document_.shellSolving()) return;
    edit_(QStringLiteral("Zmeň rozmery"), [this] {
        // The asker is read when the edit runs, not when the menu is built, so SetDimensionsAsker
        // may be called after the constructor.
        document_.openCrossword()->Resize(dimensionsAsker_);
        // The window hears of the new size before the mode switch, and the cells are drawn last.
        // The hook is called unchecked: an empty one would throw std::bad_function_call inside the
        // edit.
        hooks_.resized();
        document_.SwitchMode(false);
        document_.openCrossword()->DrawCells();
    });
}

void DesignCommands::legendaClick() {
    if (!document_.openCrossword()) return;
    edit_(QStringLiteral("Legenda/Krížovka"),
          [this] { document_.openCrossword()->ToggleLegend(); });
}

void DesignCommands::legendaAllClick() {
    if (!document_.openCrossword()) return;
    edit_(QStringLiteral("Všetko legenda"), [this] { document_.openCrossword()->AllLegend(); });
}

void DesignCommands::crossAllClick() {
    if (!document_.openCrossword()) return;
    edit_(QStringLiteral("Všetko krížovka"), [this] { document_.openCrossword()->AllLetters(); });
}

void DesignCommands::erasecharClick() {
    if (!document_.openCrossword() || document_.shellSolving()) return;
    // Erasing is putting a space, so it goes through the same PutLetter as a letter would.
    edit_(QStringLiteral("Vymaž znak"), [this] { document_.openCrossword()->PutLetter(' '); });
}

void DesignCommands::eraseall2Click() {
    if (!document_.openCrossword()) return;
    edit_(QStringLiteral("Vymaž všetko"), [this] { document_.openCrossword()->EraseSolution(); });
}

void DesignCommands::doplnlegenduClick() {
    if (!document_.openCrossword()) return;
    edit_(QStringLiteral("Doplň legendu"), [this] { document_.openCrossword()->FillLegend(); });
}

void DesignCommands::secretClick() {
    if (!document_.openCrossword() || document_.shellSolving()) return;
    edit_(QStringLiteral("Tajnička"), [this] { document_.openCrossword()->SecretPhrase(); });
}
