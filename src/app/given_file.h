// The crossword named on the command line, opened in the window once it is shown.
#pragma once

#include <QString>

class TForm1;

// Opens the file in the window. A file that is not there is said in the window too, not only
// on stderr, which a program started from the desktop has nobody reading: the text told, for
// the caller's stderr, or empty when the file was there (other failures tell themselves).
QString OpenGivenFile(TForm1& window, const QString& file);
