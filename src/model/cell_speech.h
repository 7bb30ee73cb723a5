// The grid in words, for a screen reader: a cell, a legend and the word at the cursor.
#pragma once

#include <string>

class krizovka;
class policko;

// Texts are Windows-1250, as every text of the model.

// A letter cell by itself: its letter or "prázdne", then "chybné" while it is marked wrong and
// "tajnička" when it belongs to the secret phrase. A legend cell: its legends in words while
// solving; in design, where no legend is shown, only "legenda".
std::string CellSpeech(const krizovka& k, const policko& cell);
// A legend cell's legends, letter by letter with their directions ("vodorovne K R V, zvisle
// M S"); a legend of the secret phrase is "tajnička".
std::string LegendSpeech(const policko& legend);
// The cell with the word through it in the writing direction, as the cursor cell is read:
// "K, vodorovne, legenda KRV, 3 písmená, 2. písmeno".
std::string CursorCellSpeech(const krizovka& k, const policko& cell);
// The word at the cursor as a whole: "slovo: K _ V, legenda KRV, 3 písmená"; empty without a
// cursor on a letter cell.
std::string WordSpeech(const krizovka& k);
