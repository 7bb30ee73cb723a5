// The fair-fill options the command line and the fill dialog share: grade, lowest word
// score, words to avoid, and the words a fill used.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <unordered_set>

#include "design/fill.h"
#include "render/outside_file.h"

// "lahka", "stredna", "tazka" (with or without diacritics); nullopt for another name.
std::optional<design::Grade> GradeOfName(const QString& name);
// Reads the words of a file, one a line, lower case (Windows-1250), through the gate for
// outside files (a word list's size limit); throws OutsideFileError with the one line to show.
std::unordered_set<std::string> ReadAvoidedWords(const QString& path);
// The words of a filled grid, one a line, for a later --avoid.
std::string UsedWordsText(const design::Grid& filled);
// ", obťažnosť: stredná, jednoznačná": what a fair fill is worth, for the summary line.
QString FairFillSummary(const design::FillResult& result);
