// The crossword as one web page that solves it offline, in any browser.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class krizovka;
struct PrintChoice;

// Why no page can be made of the crossword, as one Slovak line, or nothing when one can: a
// solution letter the page has no key or diacritic for would leave it unsolvable, and with no
// letter to find it would be solved before the first tap.
std::optional<QString> HtmlRefusal(const krizovka& crossword);

// The whole page (UTF-8): the template with the style, the script and the puzzle's data inline.
QByteArray HtmlBytes(const krizovka& crossword, const PrintChoice& choice);

// The puzzle as the page reads it (JSON): the layout, the legends and the hidden solution.
// The solution is hidden by a key taken from the layout: each letter's UTF-16 unit XOR a
// xorshift32 stream seeded by the layout's FNV-1a hash, base64 of the little-endian units.
QByteArray PlayerData(const krizovka& crossword, const QString& title);

// The page's modules (resource paths, each importing only those before it) as one inline
// module's text, without their whole-line comments.
QString InlineModules(const QStringList& resources);
