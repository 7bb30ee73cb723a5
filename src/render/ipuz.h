// The crossword as an ipuz puzzle of the clue-in-grid kind, for other crossword programs.
#pragma once

#include <QByteArray>

class krizovka;
struct PrintChoice;

// The grid as an ipuz puzzle (JSON, UTF-8).
QByteArray IpuzBytes(const krizovka& crossword, const PrintChoice& choice);
