// The fair-fill options the command line and the fill dialog share: grade, lowest word
// score, words to avoid, and the words a fill used.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "design/fill.h"
#include "io/outside_file.h"

// "lahka", "stredna", "tazka" (with or without diacritics); nullopt for another name.
std::optional<design::Grade> GradeOfName(const QString& name);
// A grade or a range of them, "lahka-stredna", easiest first; nullopt for anything else.
std::optional<std::pair<design::Grade, design::Grade>> GradeRangeOfName(const QString& name);
// Reads the words of a file, one a line, lower case (Windows-1250), through the gate for
// outside files (a word list's size limit); throws OutsideFileError with the one line to show.
std::unordered_set<std::string> ReadAvoidedWords(const QString& path);
// The words of a filled grid, one a line, for a later --avoid.
std::string UsedWordsText(const design::Grid& filled);
// ", obťažnosť: stredná, jednoznačná": what a fair fill is worth, for the summary line.
QString FairFillSummary(const design::FillResult& result);
// "21×21, 140 slov, 107 políčok s legendou, semienko 3, 1,20 s" and the fair summary: what a
// fill made, as the command line and the window tell it.
QString FillSummary(const design::FillResult& result, std::uint64_t seed, double seconds);
// Why a fill found nothing, with what to change where the filler knows it (one line or two).
QString FillNotFoundText(const design::FillResult& result, double seconds, std::uint64_t seed);
