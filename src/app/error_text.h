// The text of an error for a message box.
#pragma once

#include <QString>
#include <exception>

// The text of an error for a message box; the program's errors carry UTF-8.
QString ErrorText(const std::exception& error);
