// Vowels, sorting, diacritic cycles and the clues of single words.
#include <gtest/gtest.h>

#include <sstream>

#include "model/cross.h"
#include "model/text1250.h"

namespace {

std::string Cp(const char* utf8) { return Utf8ToCp1250(utf8); }

// The clue a legend cell gets for the word written across after it.
std::string AcrossClue(const std::string& word) {
    const std::string row = "*" + word;
    std::istringstream in("1 " + std::to_string(row.size()) + "\r\n" + row + "\r\n");
    return krizovka::Create(in, nullptr)->At(0, 0).clueAcross;
}

TEST(Letters, CluesAreTheSortedConsonants) {
    const std::pair<const char*, const char*> cases[] = {
        {"ŠKOLA", "KLŠ"}, {"ZUBY", "BZ"}, {"ČAS", "ČS"},    {"AU", ""},
        {"škola", "KLŠ"}, {"ĽAĽA", "ĽĽ"}, {"DCČB", "BCČD"}, {"ŔĹ", "ĹŔ"},
    };
    for (const auto& [word, clue] : cases) {
        SCOPED_TRACE(word);
        EXPECT_EQ(AcrossClue(Cp(word)), Cp(clue));
    }
    // An unfilled design word: spaces are consonants and sort first.
    EXPECT_EQ(AcrossClue("  K "), "   K");
}

TEST(Letters, VowelsIncludeYAndAccentedFormsButNotLR) {
    for (const char* v : {"A", "y", "Ý", "ô", "Ů", "ě", "ë"}) EXPECT_TRUE(IsVowel(Cp(v)[0])) << v;
    for (const char* c : {"B", "Ĺ", "ŕ", " ", "*", "1", "Ž"})
        EXPECT_TRUE(IsConsonant(Cp(c)[0])) << c;
}

TEST(Letters, NextVariantCyclesEachGroup) {
    const std::vector<const char*> cycles = {"AÁÄ",  "CČ",  "EËÉĚ", "LĹĽ", "OÖÓÔ",
                                             "UÜÚŮ", "ZŹŽ", "SŚŠ",  "NŃŇ", "RŔŘ"};
    for (const char* utf8 : cycles) {
        const std::string cycle = Cp(utf8);
        for (size_t i = 0; i < cycle.size(); ++i) {
            EXPECT_EQ(NextVariant(cycle[i]), cycle[(i + 1) % cycle.size()]) << utf8 << " at " << i;
        }
    }
    for (char same : {'K', 'B', 'X', 'a', '5', '*', ' '}) EXPECT_EQ(NextVariant(same), same);
}

TEST(Letters, SecretWordOfVowelsStillHasBothClues) {
    std::istringstream in("2 3\r\n-AU\r\nB**\r\n");
    auto k = krizovka::Create(in, nullptr);
    EXPECT_EQ(k->At(0, 0).clueAcross, "* * *");
    EXPECT_EQ(k->At(0, 0).clueDown, "B");
    EXPECT_EQ(k->At(0, 0).kind, ckLegendBoth);
    // A secret mark with no word in its direction (last column) asks for nothing.
    EXPECT_EQ(k->At(1, 2).kind, ckLegendEmpty);
}

TEST(Letters, CycleDiacriticOnACell) {
    policko cell(0, 0);
    cell.letter = ' ';
    cell.solution = 'A';
    cell.CycleDiacritic(true);
    EXPECT_EQ(cell.letter, ' ');
    EXPECT_EQ(cell.solution, 'A');
    cell.CycleDiacritic(false);
    EXPECT_EQ(cell.letter, ' ');
    EXPECT_EQ(cell.solution, Cp("Á")[0]);
}

}  // namespace
