// Reading back an ipuz puzzle of the clue-in-grid kind, as the ipuz export writes it.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

// An ipuz puzzle is JSON and many times the size of the same grid as a tichopis file.
inline constexpr std::uint64_t kIpuzFileLimit = std::uint64_t{16} * 1024 * 1024;

// Whether the path names an ipuz file (by its extension, as other programs name them).
bool IsIpuzPath(const QString& path);
// The largest file the reader takes for the path: an ipuz file or a tichopis file.
std::uint64_t CrosswordFileLimitFor(const QString& path);

// The crossword of an ipuz puzzle as the text of a tichopis file (Windows-1250, CR LF), the
// solution and the secret words kept, the entries empty. Throws CrosswordIoError with the
// reason, in Slovak, when the bytes are no ipuz crossword this program can show.
std::string CrosswordTextOfIpuz(const std::string& utf8Json);
