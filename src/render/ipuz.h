// The crossword as an ipuz puzzle of the clue-in-grid kind, for other crossword programs.
#pragma once

#include <QByteArray>

class krizovka;
struct AppearanceSettings;
struct PrintChoice;

// The grid as an ipuz puzzle (JSON, UTF-8), in the colours of the look.
QByteArray IpuzBytes(const krizovka& crossword, const PrintChoice& choice,
                     const AppearanceSettings& look);
