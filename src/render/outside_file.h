// Files that come from outside the program: one gate that reads only a regular file of
// bounded size, and the crossword reader behind it that the window and the command line share.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/cross.h"

// 100 rows of 100 cells twice over with their line ends take about 20 kB.
constexpr qint64 CROSSWORD_FILE_LIMIT = 64 * 1024;
constexpr qint64 WORD_LIST_BYTE_LIMIT = 64 * 1024 * 1024;
constexpr qint64 WORD_LIST_LINE_LIMIT = 2'000'000;

// Keeps the bytes of the program's arguments, so that a file name that is not valid UTF-8
// still opens: decoded into a QString it would have lost them.
void RememberArgumentBytes(int argc, char** argv);
// The name to hand the system for a path: the bytes the user gave on the command line when
// the path came from there, else Qt's encoding of file names.
QByteArray FileNameBytes(const QString& path);

// Nothing when the path names a regular file (links followed) of at most limit bytes;
// otherwise the reason, in Slovak, to follow CannotOpenText's path.
std::optional<QString> OutsideFileProblem(const QString& path, qint64 limit);
bool OutsideFileExists(const QString& path);

// Refused by the gate or by the system; what() is the one Slovak line to show.
class OutsideFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole file through the gate; throws OutsideFileError.
std::string ReadOutsideFile(const QString& path, qint64 limit);

// A crossword file through the gate: throws OutsideFileError when it cannot be read and
// CrosswordIoError when the reader refuses its contents; what the file lacked goes to damage.
std::unique_ptr<krizovka> ReadCrosswordPath(const QString& path, FileDamage* damage);

// What a damaged file lacked, for "Súbor je poškodený: <text>.".
QString DamageText(const FileDamage& damage);

// True when the crossword has at least one letter cell: without one it is no puzzle to
// check, fill, print or export.
bool HasLetterCell(const krizovka& crossword);
extern const char* const NO_LETTER_CELL_TEXT;
