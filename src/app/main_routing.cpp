// Keys and mouse on the main window: menu shortcuts first, the rest to the open crossword.
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/aids_commands.h"
#include "app/keymap.h"
#include "app/main.h"

namespace {
bool IsLetterKey(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z; }
}  // namespace

bool TForm1::IsMenuShortcut(const QKeyEvent& event) const {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const QKeySequence pressed(QKeyCombination(modifiers, static_cast<Qt::Key>(event.key())));
    for (const QAction* top : menuBar()->actions()) {
        const QMenu* menu = top->menu();
        if (menu == nullptr) continue;
        for (const QAction* item : menu->actions()) {
            if (item->shortcuts().contains(pressed)) return true;
        }
    }
    return false;
}

void TForm1::RouteKey(const QKeyEvent& event) {
    // Qt passes on the shortcut of a disabled item; here such a key goes no further.
    if (IsMenuShortcut(event)) return;
    // Alt with a letter is a menu's access key; one that opens no menu types nothing either.
    // (Ctrl+Alt is AltGr on some systems, which types letters.)
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
        (IsLetterKey(event.key()) || AccentedLetterFromText(event.text()) != 0)) {
        return;
    }
    if (WordKey(event)) return;
    // A Slovak keyboard types accented letters on keys of their own; they go in as the
    // upper-case letter, just as A to Z do.
    if (const char letter = AccentedLetterFromText(event.text())) {
        TypeLetter(letter);
        return;
    }
    const std::uint16_t key = VirtualKeyFromQt(event.key(), event.modifiers());
    if (key != 0) FormKeyDown(key);
}

void TForm1::TypeText(const QString& text) {
    // Letters composed with dead keys (or by an input method) come as text, each one a step.
    for (const QChar ch : text) {
        const QString one(ch);
        if (const char letter = AccentedLetterFromText(one)) {
            TypeLetter(letter);
            continue;
        }
        const QChar upper = ch.toUpper();
        if (upper >= QLatin1Char('A') && upper <= QLatin1Char('Z')) FormKeyDown(upper.unicode());
    }
}

bool TForm1::WordKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Backspace:
            if (openCrossword()) {
                UndoableEdit(QStringLiteral("zmazanie dozadu"),
                             [this] { openCrossword()->EraseBackwards(); });
            }
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Shift+Tab comes as Backtab, or as Tab with Shift on some systems.
            if (openCrossword()) {
                openCrossword()->JumpToWord(event.key() == Qt::Key_Tab &&
                                            !event.modifiers().testFlag(Qt::ShiftModifier));
            }
            return true;
        case Qt::Key_Home:
            if (openCrossword()) openCrossword()->CursorToWordFirst();
            return true;
        case Qt::Key_End:
            if (openCrossword()) openCrossword()->CursorToWordLast();
            return true;
        default:
            return false;
    }
}

void TForm1::FormKeyDown(std::uint16_t key) {
    if (!openCrossword()) return;
    // Only letters change the grid; the other keys move the cursor, at no cost for undo.
    constexpr std::uint16_t KEY_A = 65;
    constexpr std::uint16_t KEY_Z = 90;
    if (key < KEY_A || key > KEY_Z) {
        openCrossword()->KeyDown(key);
        return;
    }
    TypeLetter(static_cast<char>(key));
}

void TForm1::TypeLetter(char letter) {
    if (!openCrossword()) return;
    // An aid of solving: in design the cursor moves as it always has.
    const bool nextWord = shellSolving() && aidsCommands_->NextWordOn();
    UndoableEdit(QStringLiteral("písmeno"), [&] { openCrossword()->TypeLetter(letter, nextWord); });
}

void TForm1::Image1MouseDown(ShiftState shift, int x, int y) {
    if (!openCrossword()) return;
    // A right double click cycles the diacritic, a double click in design turns the cell;
    // other clicks only move the cursor, at no cost for undo.
    if (!shift.doubleClick) {
        openCrossword()->MouseAt(x, y, shift);
        return;
    }
    const QString text = shift.right && shift.doubleClick ? QStringLiteral("Diakritika")
                                                          : QStringLiteral("Legenda/Krížovka");
    UndoableEdit(text, [&] { openCrossword()->MouseAt(x, y, shift); });
}

void TForm1::Image1MouseMove(ShiftState shift, int x, int y) {
    if (!shift.left || !openCrossword()) return;
    ShiftState leftOnly;
    leftOnly.left = true;
    openCrossword()->MouseAt(x, y, leftOnly);
}
