// What the command-line verbs read: a crossword through the gate for outside files, refused
// with one line when it is no puzzle.
#pragma once

#include <QCommandLineOption>
#include <QString>
#include <memory>

class krizovka;

struct VerbCrossword {
    std::unique_ptr<krizovka> crossword;
    QString error;    // the one line to print when crossword is empty
    QString warning;  // what a damaged file read anyway lacked, one line
};

// Reads the crossword at path. A crossword without a letter cell is refused; a damaged one is
// refused when refuseDamaged, and read with a warning otherwise, for the verb to print once
// it has done its job, or to print instead of a failure the damage explains.
VerbCrossword ReadVerbCrossword(const QString& path, bool refuseDamaged);

// --force, which --export and --fill share: a damaged file is used as read, its missing and
// forbidden characters as empty cells.
QCommandLineOption ForceOption();

namespace design {
class WordListError;
}
