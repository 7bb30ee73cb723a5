// The sentences of "Prečo?": numerals after a preposition, the letters the crossings gave.
#include "design/why_text.h"

#include "model/text1250.h"

namespace design {

namespace {

// After "pre": the run's legend, or that it has none.
std::string ForRun(const Puzzle& puzzle, int run) {
    // A negative legend means the run has none, which is tested first so that an absent legend is
    // not mistaken for one whose key is empty. The two get different wording.
    if (puzzle.runs[run].legend < 0) return Utf8ToCp1250("bez legendy");
    const std::string& key = puzzle.legends[run];
    if (key.empty()) return Utf8ToCp1250("pre prázdnu legendu");
    // The key goes in unconverted: just the literals, written in UTF-8 here, need Utf8ToCp1250.
    return Utf8ToCp1250("pre legendu ") + key;
}

// "a K z krížiaceho sa slova", "a K, R z krížiacich sa slov".
std::string GivenLetters(const std::string& given) {
    // Callers test given for emptiness first; with no letters the text would still speak of
    // crossing words, in the plural.
    std::string letters;
    for (char c : given) {
        if (!letters.empty()) letters += ", ";
        letters.push_back(c);
    }
    return Utf8ToCp1250(" a ") + letters +
           Utf8ToCp1250(given.size() == 1 ? " z krížiaceho sa slova" : " z krížiacich sa slov");
}

}  // namespace

// The result stays UTF-8, so WordStepText joins it to its preposition and converts both in one
// call.
std::string CellsInstrumental(int count) {
    static const char* const kWords[] = {
        "",           "jedným",      "dvoma",        "troma",       "štyrmi",
        "piatimi",    "šiestimi",    "siedmimi",     "ôsmimi",      "deviatimi",
        "desiatimi",  "jedenástimi", "dvanástimi",   "trinástimi",  "štrnástimi",
        "pätnástimi", "šestnástimi", "sedemnástimi", "osemnástimi", "devätnástimi",
        "dvadsiatimi"};
    // Entry 0 is there so that the count is the index: 3 gives "troma políčkami", while 0 or 25
    // falls back to digits, "25 políčkami".
    const std::string number = count >= 1 && count <= 20 ? kWords[count] : std::to_string(count);
    return number + (count == 1 ? " políčkom" : " políčkami");
}

std::string WordStepText(const Puzzle& puzzle, int run, const std::string& word,
                         const std::string& given) {
    const Run& where = puzzle.runs[run];
    if (where.legend < 0) {
        if (given.empty()) return Utf8ToCp1250("Slovo bez legendy môže byť iba ") + word + ".";
        return Utf8ToCp1250("Slovo bez legendy") + GivenLetters(given) +
               Utf8ToCp1250(": jediné slovo je ") + word + ".";
    }
    const std::string& key = puzzle.legends[run];
    if (given.empty()) {
        return Utf8ToCp1250("Z legendy ") + key + Utf8ToCp1250(" sa hodí iba ") + word + ".";
    }
    // A run across has its legend before its cells, a run down above them; three cells across with
    // K given read "pred troma políčkami a K z krížiaceho sa slova".
    const std::string place = where.across ? " pred " : " nad ";
    return key + Utf8ToCp1250(place + CellsInstrumental(static_cast<int>(where.cells.size()))) +
           GivenLetters(given) + Utf8ToCp1250(": jediné slovo je ") + word + ".";
}

std::string CellStepText(const Puzzle& puzzle, const std::vector<int>& runs, char letter,
                         bool usesTyped) {
    // This opening takes the capital letter, so the parts after it switch to lower case and to the
    // word order that must follow it: "majú všetky slová ... tu" instead of "Všetky slová ... majú
    // tu".
    const std::string typed = Utf8ToCp1250(usesTyped ? "S už napísanými písmenami " : "");
    if (runs.size() == 1) {
        const std::string all = Utf8ToCp1250(usesTyped ? "majú všetky slová " : "Všetky slová ");
        const std::string have = Utf8ToCp1250(usesTyped ? " tu " : " majú tu ");
        return typed + all + ForRun(puzzle, runs[0]) + have + letter + ".";
    }
    // Needs two runs here, and would name just the first two of more. An empty list would index
    // past its end; WhyFinder::CellStep returns before it calls with none.
    const std::string words = Utf8ToCp1250(usesTyped ? "sa slová " : "Slová ");
    const std::string meet = Utf8ToCp1250(usesTyped ? " môžu stretnúť tu iba v písmene "
                                                    : " sa môžu stretnúť tu iba v písmene ");
    return typed + words + ForRun(puzzle, runs[0]) + Utf8ToCp1250(" a ") + ForRun(puzzle, runs[1]) +
           meet + letter + ".";
}

std::string NoStepText(bool full) {
    return Utf8ToCp1250(full ? "Všetky políčka sú vyplnené."
                             : "Z legiend a napísaných písmen sa ďalší krok odvodiť nedá.");
}

}  // namespace design
