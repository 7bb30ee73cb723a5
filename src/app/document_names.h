// Names of crossword files as the user sees and chooses them: paths, lists, new names.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The path the user knows: the program's own data is reached through links beside its program
// folder, and is shown where it really lies (the shared data folder); other paths are only
// cleaned.
QString PathAsKnown(const QString& path);

// Captions of a list of files: the file name, and where two names are alike, the folder too.
QStringList RecentCaptions(const QStringList& paths);

// A crossword name the folder does not hold yet: "nova.tpy", "nova2.tpy", ...
QString UnusedCrosswordName(const QString& folder);

// The PDF "Tlač do súboru" proposes: NAME.pdf beside the crossword, or in the user's own folder
// when the crossword's folder is read-only or there is no crossword file.
QString PrintFileFor(const QString& documentPath);

// The file name a crossword is saved under: its own, but a tichopis file for an ipuz puzzle.
QString CrosswordFileName(const QString& path);

// What F2 does with a document's path.
enum class SaveWay {
    InPlace,
    // The user agreed to save a copy elsewhere, through "Ulož ako...".
    Elsewhere,
    Nothing,
};

// A file that cannot be written where it is (a shipped crossword in a read-only folder) gets
// one question: a copy in the user's own folder, or nothing.
SaveWay AskHowToSave(QWidget* parent, const QString& path);
