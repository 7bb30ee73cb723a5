// The design assistant without a window: fill a crossword and check that its solution is unique.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// What "--fill OUT (FILE.tpy | --size RxC) ..." asks for.
struct FillCommand {
    QString out;
    QString file;  // the design to fill, or empty with size
    QString size;  // "RxC"
    bool freeLayout = false;
    bool force = false;  // fill a damaged file as read
    bool unique = false;
    QString seed;       // empty: a random one, shown in the summary
    QString words;      // empty: the shipped Slovak list
    QString maxLegend;  // percent, empty: 20
    QString timeout;    // seconds, empty: 60
    QString grade;      // lahka, stredna, tazka; empty: stredna
    QString minScore;   // 0-100, empty: the common words
    QString avoid;      // a file of words not to use
    QString wordsOut;   // where to write the words the fill used
};

struct CheckCommand {
    QString file;
    QString words;
};

// Exit codes: 0 done, 1 no fill found / not unique, 2 bad input. Results go to stdout, one
// line of error to stderr.
int RunFillCommand(const FillCommand& command);
int RunCheckCommand(const CheckCommand& command);

// The shipped Slovak list, beside the program.
QString DefaultWordListPath();

// The two verbs as the command line lists them.
struct CommandLineVerb;
CommandLineVerb FillVerb();
CommandLineVerb CheckVerb();
