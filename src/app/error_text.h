// The text of an error for a message box.
#pragma once

#include <QString>
#include <exception>

// The text of an error for a message box, whichever of our encodings it came in.
QString ErrorText(const std::exception& error);
