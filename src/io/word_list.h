// The word lists as the window and the command line report them.
#pragma once

#include <QString>
#include <memory>
#include <string>

namespace design {
class WordIndex;
class WordListError;
}  // namespace design

// The name the engine opens for the word list at path.
std::string WordListFile(const QString& path);

// The index of the word list at path, which the windows and the commands share: read when
// the file is new or changed, else the one already made. Throws design::WordListError when the
// list cannot be used.
std::shared_ptr<const design::WordIndex> LoadWordList(const QString& path);

// What the designer reads when the word list at path cannot be used: the line and file of
// a bad score, or that the list cannot be read.
QString WordListErrorText(const design::WordListError& error, const QString& path);
