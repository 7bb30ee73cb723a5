// A word's legend: the same consonants for the legend cell, the index key and a typed legend,
// in the order each needs, and the secret phrase's cells marked only by their own step.
#include "model/legend.h"

#include "grid_fixture.h"

namespace {

using grid_fixture::GridTest;
using grid_fixture::Kinds;

TEST(LegendTest, KeyAndTextHoldTheSameConsonantsInTheirOwnOrders) {
    struct Case {
        const char* word;  // UTF-8
        const char* text;  // the legend cell, by the Slovak alphabet
        const char* key;   // the index key, by char value (Windows-1250)
    } const cases[] = {
        {"čas", "ČS", "\xC8S"},
        {"šach", "CHŠ",
         "\x8A"
         "CH"},
        {"Ľadová", "DĽV",
         "\xBC"
         "DV"},
        {"auto", "T", "T"},
        {"oáza", "Z", "Z"},
        // An unfinished word: its empty cell stands before every letter.
        {"k s", " KS", " KS"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const std::string word = Utf8ToCp1250(c.word);
        EXPECT_EQ(Cp1250ToUtf8(LegendText(word)), c.text);
        EXPECT_EQ(ConsonantKey(word), c.key);
        // A legend typed as it is shown finds the same words.
        EXPECT_EQ(KeyOfLegendText(LegendText(word)), KeyOfLegendText(ConsonantKey(word)));
    }
    EXPECT_EQ(KeyOfLegendText(Utf8ToCp1250("šk č")), "\x8A\xC8K");
}

class SecretMarkingTest : public GridTest {};

// Row 1 across and column 1 down are secret: only the marking step makes their cells secret,
// the legends' texts come alike either way.
TEST_F(SecretMarkingTest, DerivingLegendsLeavesTheKindsOfCellsAlone) {
    auto k = Read(grid_fixture::kSecret);
    const std::string marked = Kinds(*k);
    for (int r = 0; r < k->rows; ++r) {
        for (int c = 0; c < k->cols; ++c) {
            if (k->At(r, c).kind == ckSecret) k->At(r, c).kind = ckLetter;
        }
    }
    const std::string plain = Kinds(*k);
    ASSERT_NE(plain, marked);
    k->DeriveClues();
    EXPECT_EQ(Kinds(*k), plain);
    EXPECT_EQ(k->At(1, 0).clueAcross, "* * *");
    EXPECT_EQ(Cp1250ToUtf8(k->At(2, 0).clueAcross), "N");
    k->MarkSecretWords();
    EXPECT_EQ(Kinds(*k), marked);
}

}  // namespace
