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
#include "model/file_gate.h"

// Keeps the bytes of the program's arguments, so that a file name that is not valid UTF-8
// still opens: decoded into a QString it would have lost them.
void RememberArgumentBytes(int argc, char** argv);
// The name to hand the system for a path: the bytes the user gave on the command line when
// the path came from there, else Qt's encoding of file names.
QByteArray FileNameBytes(const QString& path);

// Nothing when the path names a regular file (links followed) of at most limit bytes;
// otherwise the reason, in Slovak, to follow CannotOpenText's path.
std::optional<QString> OutsideFileProblem(const QString& path, std::uint64_t limit);
// The Slovak reason for a refusal of the gate, to follow CannotOpenText's path.
QString RefusalReason(FileRefusal refusal, int errorNumber, std::uint64_t limit);
bool OutsideFileExists(const QString& path);

// Refused by the gate or by the system; what() is the one Slovak line to show, in UTF-8 as
// Qt words it.
class OutsideFileError : public TextError {
public:
    explicit OutsideFileError(const std::string& utf8) : TextError(Utf8Text{utf8}) {}
};

// The whole file through the gate; throws OutsideFileError.
std::string ReadOutsideFile(const QString& path, std::uint64_t limit);

// What reading a crossword file came to: the crossword, or why there is none. Each caller
// words the failure for its own user: the window in a message box, a verb in one line.
struct CrosswordRead {
    enum class Failure { None, Unreadable, BadContents };
    std::unique_ptr<krizovka> crossword;  // null unless failure is None
    Failure failure = Failure::None;
    // Unreadable: the one Slovak line of the gate or the system; BadContents: the reader's own.
    std::string reason;
    FileDamage damage;  // what a file read anyway lacked
};

// The one reader of crossword files, the window's and the command line's: the file through
// the gate, then its contents.
CrosswordRead ReadCrossword(const QString& path);

// "Chybný súbor: PATH (reason)" for a file whose contents are no crossword, the reason as
// the reader gave it. A file of another crossword format, which the reader cannot take, is
// told so instead.
QString BadCrosswordText(const QString& path, const std::string& reason);

// What a damaged file lacked, for "Súbor je poškodený: <text>.".
QString DamageText(const FileDamage& damage);

// True when the crossword has at least one letter cell: without one it is no puzzle to
// check, fill, print or export.
bool HasLetterCell(const krizovka& crossword);
extern const char* const NO_LETTER_CELL_TEXT;
// Letters without a legend cell have no clue to solve them by.
extern const char* const NO_LEGEND_CELL_TEXT;
