// The program's data folder, the whole-file save and the texts of a failed file operation.
#pragma once

#include <QString>
#include <optional>
#include <string>

// The folder that holds the program, with its trailing separator. The data folders
// lie beside it ("../aplikacia/...").
QString ProgramFolder();
// Tests point the program at a data tree of their own.
void SetProgramFolderForTesting(const QString& folder);
// A file or folder of the program's data: "<programFolder>../aplikacia/<relative>".
QString DataFile(const QString& relative, const QString& programFolder = ProgramFolder());
// The folder of the help pages, with its trailing separator: "<programFolder>../dokument/help/".
QString HelpFolder(const QString& programFolder = ProgramFolder());

// What the user is told when a file cannot be opened or saved: "<what><path> (<reason>)".
// A reason Qt took from the system is told in Slovak.
QString CannotOpenText(const QString& path, const QString& reason);
QString CannotSaveText(const QString& path, const QString& reason);
// The Slovak wording of a reason Qt gave for a failed file operation; others stay as given.
QString SlovakFileErrorReason(const QString& reason);

// Replaces the file with the bytes only once all of them are written, so a failed save
// never leaves a truncated file in place of the old one, and syncs its folder after the
// rename. A link is followed (the user chose it); a fifo or a device refuses the save. The
// name given on the command line keeps its bytes.
// Returns the text to show the user when the save failed.
std::optional<QString> SaveWholeFile(const QString& path, const std::string& bytes);

// The same for a file the program names itself (a record, a list it keeps): a link or a special
// file standing at path is replaced as a name, never written through.
std::optional<QString> SaveOwnFile(const QString& path, const std::string& bytes);

// The path with ".<extension>" added when the file's own name holds no dot; dots in the
// folders on the way do not count.
QString WithDefaultExtension(const QString& path, const QString& extension);
