// A new puzzle to solve without a window: "--new (RxS | KÓD) VÝSTUP.tpy".
#pragma once

#include <QString>

struct CommandLineVerb;

// What "--new" asks for.
struct NewCommand {
    QString what;   // "RxS" or a puzzle code
    QString out;    // the file to write
    QString grade;  // lahka, stredna, tazka; empty: stredna (a size only)
    QString words;  // empty: the shipped Slovak list
};

// Writes the puzzle and prints its code as the first line of stdout. Exit codes: 0 done,
// 1 no fill found, 2 bad input (a bad code or size, a code of other words).
int RunNewCommand(const NewCommand& command);

CommandLineVerb NewVerb();
