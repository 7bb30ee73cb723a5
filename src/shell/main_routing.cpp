// Keys and mouse on the main window: menu shortcuts first, the rest to the open crossword.
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "shell/keymap.h"
#include "shell/main.h"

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
    // A Slovak keyboard types accented letters on keys of their own; they go in as the
    // upper-case letter, just as A to Z do.
    if (const char letter = AccentedLetterFromText(event.text())) {
        if (openCrossword) openCrossword->PutLetter(letter);
        return;
    }
    const std::uint16_t key = VirtualKeyFromQt(event.key(), event.modifiers());
    if (key != 0) FormKeyDown(key);
}

void TForm1::FormKeyDown(std::uint16_t key) {
    if (openCrossword) openCrossword->KeyDown(key);
}

void TForm1::Image1MouseDown(ShiftState shift, int x, int y) {
    if (openCrossword) openCrossword->MouseAt(x, y, shift);
}

void TForm1::Image1MouseMove(ShiftState shift, int x, int y) {
    if (!shift.left || !openCrossword) return;
    ShiftState leftOnly;
    leftOnly.left = true;
    openCrossword->MouseAt(x, y, leftOnly);
}
