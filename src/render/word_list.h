// The word lists as the window and the command line report them.
#pragma once

#include <QString>

namespace design {
class WordListError;
}

// What the designer reads when the word list at path cannot be used: the line and file of
// a bad score, or that the list cannot be read.
QString WordListErrorText(const design::WordListError& error, const QString& path);
