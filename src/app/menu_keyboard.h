// Gives the keyboard back to the window's own control after any menu of a menu bar closes.
#pragma once

#include <functional>

class QMenuBar;

// Every menu of the bar, those added later too, calls `giveBack` once it has closed: closed
// with Esc, a menu leaves the bar holding the keyboard, and a letter that is a menu's access
// letter would open that menu instead of reaching the window.
void ReturnKeyboardAfterMenus(QMenuBar* bar, std::function<void()> giveBack);
