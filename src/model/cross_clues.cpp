// Letter knowledge: vowels, alphabetical sorting, diacritic variants, and the legend texts.
#include <cstring>

#include "model/cross.h"
#include "model/legend.h"
#include "model/secret_mark.h"
#include "model/text1250.h"

// Turns the solution into legend texts and supplies the letter rules. DeriveClues visits each
// legend cell and passes the solution of the word after it to LegendText, or puts SECRET_CLUE
// where secretMark names that direction. MarkSecretWords follows the same marks but changes the
// kind of the word's letter cells instead.
const char* const VOWELS = "AEIUOY\xC1\xC4\xC9\xCC\xCB\xCD\xD3\xD4\xD6\xDA\xDC\xD9\xDD";
// Each group between dots is one cycle: a base letter, then its variants. The dots at both ends
// let NextVariant look one byte past or before a letter without leaving the table.
const char* const VARIANT_TABLE =
    ".A\xC1\xC4.B.C\xC8.D\xCF.E\xCB\xC9\xCC.F.G.H.I\xCD.J.K.L\xC5\xBC.M.N\xD1\xD2.O\xD6\xD3\xD4"
    ".P.Q.R\xC0\xD8.S\x8C\x8A.T\x8D.U\xDC\xDA\xD9.V.W.X.Y\xDD.Z\x8F\x8E.";
const char* const SECRET_CLUE = "* * *";

bool IsVowel(char c) {
    const char upper = UpperChar(c);
    // strchr also finds the terminating zero, so without the first test '\0' would pass as a
    // vowel.
    return upper != '\0' && std::strchr(VOWELS, upper) != nullptr;
}

bool IsConsonant(char c) { return !IsVowel(c); }

std::string SortLetters(std::string s) {
    for (size_t i = 0; i < s.size(); ++i) {
        for (size_t j = i + 1; j < s.size(); ++j) {
            if (CompareChars(s[j], s[i]) < 0) std::swap(s[i], s[j]);
        }
    }
    return s;
}

char NextVariant(char c) {
    if (c == '\0') return c;
    const char* found = std::strchr(VARIANT_TABLE, c);
    if (found == nullptr) return c;
    if (found[1] != '.') return found[1];
    // The last of a group wraps to its first; B, alone in its group, comes back as B.
    const char* start = found;
    while (start[-1] != '.') --start;
    return *start;
}

void policko::CycleDiacritic(bool solving) {
    if (letter != ' ') letter = NextVariant(letter);
    if (!solving && solution != ' ') solution = NextVariant(solution);
}

namespace {

// The solution of the word the legend cell leads to.
std::string WordAfter(const krizovka& k, const policko& legend, bool across) {
    const WordSpan word = k.WordAfterLegend(legend, across);
    std::string solution;
    for (int i = 0; i < word.length; ++i) solution.push_back(k.CellOf(word, i).solution);
    return solution;
}

std::string WordClue(const krizovka& k, const policko& legend, bool across, bool secret) {
    return secret ? std::string(SECRET_CLUE) : LegendText(WordAfter(k, legend, across));
}

void MarkWordSecret(krizovka& k, const policko& legend, bool across) {
    const WordSpan word = k.WordAfterLegend(legend, across);
    // A cell where two words cross turns secret if either is marked. It still counts as a letter
    // cell, so the words keep their length.
    for (int i = 0; i < word.length; ++i) k.CellOf(word, i).kind = ckSecret;
}

CellKind LegendKindOf(const policko& legend) {
    const bool across = !legend.clueAcross.empty();
    const bool down = !legend.clueDown.empty();
    return across && down ? ckLegendBoth
           : across       ? ckLegendAcross
           : down         ? ckLegendDown
                          : ckLegendEmpty;
}

// The two clues of the legend cell at r, c and the legend kind they make.
void DeriveLegend(krizovka& k, policko& legend, int r, int c) {
    legend.clueAcross.clear();
    legend.clueDown.clear();
    const int mark = legend.secretMark;
    // The last column has no cell to the right, so the clue stays empty there: with 10 columns, c
    // = 9 is skipped.
    if (c < k.cols - 1) legend.clueAcross = WordClue(k, legend, true, MarksAcross(mark));
    if (r < k.rows - 1) legend.clueDown = WordClue(k, legend, false, MarksDown(mark));
    legend.kind = LegendKindOf(legend);
}

}  // namespace

void krizovka::MarkSecretWords() {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const policko& legend = At(r, c);
            if (!legend.IsLegend()) continue;
            if (c < cols - 1 && MarksAcross(legend.secretMark)) MarkWordSecret(*this, legend, true);
            if (r < rows - 1 && MarksDown(legend.secretMark)) MarkWordSecret(*this, legend, false);
        }
    }
}

void krizovka::DeriveClues() {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            policko& legend = At(r, c);
            // DeriveLegend replaces the kind only with another legend kind, so deriving again
            // finds the same cells.
            if (legend.IsLegend()) DeriveLegend(*this, legend, r, c);
        }
    }
}
