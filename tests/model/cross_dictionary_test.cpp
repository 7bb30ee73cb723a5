// The dictionary bridge: the marked word as a pattern, and writing a chosen word back.
#include "grid_fixture.h"

namespace {

using grid_fixture::GridTest;
using grid_fixture::Kinds;
using grid_fixture::Letters;
using grid_fixture::Rows;
using grid_fixture::Solutions;

// Row 0: a five-cell word K _ _ S _ in columns 1..5. Row 1: a one-cell word in column 5.
// Row 2: another word in columns 1..5. Column 1: K Č M from the top edge down.
const Rows kGrid = {
    "*K..S.*",
    "*ČAS*A*",
    "*MORE.*",
};
// The untouched grid as Solutions() renders it, with rows joined by '/'. Comparing with it shows
// that a refused word left all three rows alone.
const char* const kGridSolutions = "*K..S.*/*ČAS*A*/*MORE.*";

// The wording differs by one word from the refusal DictionaryPattern gives ("vyznačené"), so a
// test also tells which of the two calls refused.
const char* const kNotMarked = "Nie je označené žiadne slovo.";
const char* const kWrongLength = "Dĺžka slova je rôzna.";

class DictionaryTest : public GridTest {
protected:
    // Besides returning the text, this lookup records the span of the marked word in wordStart and
    // wordEnd. A later Insert is checked against that span, so tests call Pattern first even when
    // the text itself is of no interest.
    std::string Pattern(krizovka& k) { return Cp1250ToUtf8(k.DictionaryPattern()); }
    void Insert(krizovka& k, const char* utf8) { k.InsertWord(Utf8ToCp1250(utf8)); }
};

TEST_F(DictionaryTest, PatternOfTheMarkedWord) {
    struct Case {
        const char* name;
        int row, col;
        bool down;
        const char* pattern;
        int start, end;
    };
    // start and end count along the word: columns for an across word, rows for a down word. Column
    // 1 read downwards is K, Č, M in rows 0 to 2, hence "kčm" with 0 and 2.
    const Case cases[] = {
        {"cursor on the first cell", 0, 1, false, "k**s*", 1, 5},
        {"cursor in mid-word", 0, 3, false, "k**s*", 1, 5},
        {"cursor on the last cell", 0, 5, false, "k**s*", 1, 5},
        {"a filled word has no wildcard", 1, 2, false, "čas", 1, 3},
        {"one cell between legend cells", 1, 5, false, "a", 5, 5},
        {"down, accents lower-cased", 1, 1, true, "kčm", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto k = ReadForDesign(kGrid);
        k->MoveCursor(&k->At(c.row, c.col));
        // A freshly read grid points across, so one toggle after placing the cursor is enough to
        // get the down word.
        if (c.down) k->ToggleDirection();
        EXPECT_EQ(Pattern(*k), c.pattern);
        EXPECT_EQ(k->wordStart, c.start);
        EXPECT_EQ(k->wordEnd, c.end);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(DictionaryTest, PatternRefusals) {
    auto k = ReadForDesign(kGrid);
    // Key 13 switches word marking off, which leaves the lookup with no word to take.
    k->KeyDown(13);
    EXPECT_EQ(k->DictionaryPattern(), "");
    EXPECT_EQ(messages, std::vector<std::string>{"Nie je vyznačené žiadne slovo."});
    // A refused lookup must not leave a span behind, or a later insert could take it for a valid
    // one.
    EXPECT_EQ(k->wordEnd, 0);

    messages.clear();
    k->ToggleLegend();  // leaves the cursor on a legend cell
    EXPECT_EQ(k->DictionaryPattern(), "");
    // A cursor on a legend cell also gives an empty pattern but stays silent, unlike the lookup
    // with marking off above.
    EXPECT_TRUE(messages.empty());
}

TEST_F(DictionaryTest, InsertWritesTheWordIntoLetterAndSolution) {
    auto k = ReadForDesign(kGrid);
    k->MoveCursor(&k->At(0, 3));
    // This assertion is also the lookup that the insert depends on; without it the word would be
    // refused as not marked.
    ASSERT_EQ(Pattern(*k), "k**s*");
    Insert(*k, "mesto");
    // The word overwrites letters already there: M replaces K and T replaces S. The pattern guides
    // the search but does not restrict what is written back. The lower-case word is stored in
    // capitals.
    EXPECT_EQ(Solutions(*k), "*MESTO*/*ČAS*A*/*MORE.*");
    EXPECT_EQ(Letters(*k), "#MESTO#/#ČAS#A#/#MORE_#");
    EXPECT_EQ(k->currentCell, &k->At(0, 5));
    EXPECT_TRUE(messages.empty());
}

TEST_F(DictionaryTest, InsertRefusesLegendMarkers) {
    auto k = ReadForDesign(kGrid);
    k->MoveCursor(&k->At(0, 3));
    ASSERT_EQ(Pattern(*k), "k**s*");
    // Each word has five characters, as many as the marked word, so the length check cannot be
    // what refuses it.
    for (const char* word : {"e-mai", "ab+cd", "a|bcd", "abc*d"}) {
        messages.clear();
        Insert(*k, word);
        EXPECT_EQ(Solutions(*k), kGridSolutions) << word;
        // The single lookup before the loop still holds after each refusal, otherwise the second
        // word would be answered with kNotMarked.
        EXPECT_EQ(messages,
                  std::vector<std::string>{"Slovo obsahuje znak, ktorý nemôže byť v krížovke."});
    }
}

TEST_F(DictionaryTest, InsertIntoTheSameSpanOfAnotherRow) {
    auto k = ReadForDesign(kGrid);
    ASSERT_EQ(Pattern(*k), "k**s*");
    // The lookup was made in row 0, but row 2 also has a word in columns 1 to 5. The recorded span
    // holds no row, so the insert accepts this word and writes where the cursor is now.
    k->MoveCursor(&k->At(2, 2));
    Insert(*k, "šťava");
    EXPECT_EQ(Solutions(*k), "*K..S.*/*ČAS*A*/*ŠŤAVA*");
}

// Whatever happened since the lookup, a refused word leaves the grid as it was.
TEST_F(DictionaryTest, InsertRefusesAWordThatNoLongerFits) {
    struct Case {
        const char* name;
        // Runs between the lookup and the insert. The lambdas below capture nothing, so they
        // convert to this plain function pointer.
        void (*since)(krizovka&);
        const char* word;
        const char* message;
    };
    // The first case keeps the span and fails on length, 3 letters against 5 cells. The others
    // leave no marked word with the recorded span: for example, the cursor at (1, 2) is in columns
    // 1 to 3, not 1 to 5.
    const Case cases[] = {
        {"a word of another length", [](krizovka&) {}, "dom", kWrongLength},
        {"word marking switched off", [](krizovka& k) { k.KeyDown(13); }, "mesto", kNotMarked},
        {"the cursor left the word", [](krizovka& k) { k.MoveCursor(&k.At(1, 2)); }, "mesto",
         kNotMarked},
        {"the direction changed", [](krizovka& k) { k.ToggleDirection(); }, "mesto", kNotMarked},
        {"the word was cut by a legend cell",
         [](krizovka& k) {
             // A legend cell at (0, 3) leaves two cells, columns 1 and 2, in front of it, so going
             // back to (0, 1) no longer finds a word in columns 1 to 5.
             k.MoveCursor(&k.At(0, 3));
             k.ToggleLegend();
             k.MoveCursor(&k.At(0, 1));
             k.ToggleWordMarking();
         },
         "mesto", kNotMarked},
        {"the cursor rests on a legend cell", [](krizovka& k) { k.MoveCursor(&k.At(0, 0)); },
         "mesto", kNotMarked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        auto k = ReadForDesign(kGrid);
        ASSERT_EQ(Pattern(*k), "k**s*");
        c.since(*k);
        // Taken after the change, because one of the changes turns a letter cell into a legend
        // cell and so alters the grid itself.
        const std::string solutions = Solutions(*k);
        Insert(*k, c.word);
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        EXPECT_EQ(Solutions(*k), solutions);
    }
}

TEST_F(DictionaryTest, InsertBeforeAnyLookupIsRefused) {
    auto k = ReadForDesign(kGrid);
    Insert(*k, "a");
    // "a" is also too short for the five marked cells, yet the message is about marking: the
    // missing lookup is noticed before lengths are compared.
    EXPECT_EQ(messages, std::vector<std::string>{kNotMarked});
    EXPECT_EQ(Solutions(*k), kGridSolutions);
}

// The dimensions question answers with a narrower grid.
class NarrowerGrid : public DimensionsAsker {
public:
    // The offered size is ignored, so the answer is 3 by 2 whatever grid asks.
    void SetWidth(int) override {}
    void SetHeight(int) override {}
    bool ShowModalOk() override { return true; }
    int Width() const override { return 3; }
    int Height() const override { return 2; }
};

TEST_F(DictionaryTest, InsertAfterAResizeNeverWritesOutsideTheGrid) {
    auto k = ReadForDesign({"ABCDEF", "GHIJKL"});
    ASSERT_EQ(Pattern(*k), "abcdef");
    NarrowerGrid asker;
    k->Resize(&asker);
    // Six letters match the recorded span 0 to 5, so the length alone would let the word through.
    // Columns 3 to 5 are gone by now, and the refusal has to come from looking at the word as it
    // is after the resize.
    Insert(*k, "mestom");
    EXPECT_EQ(messages, std::vector<std::string>{kNotMarked});
    EXPECT_EQ(Solutions(*k), "ABC/GHI");
    EXPECT_EQ(Kinds(*k), "111/111");
}

TEST_F(DictionaryTest, WithoutACursorBothDoNothing) {
    // A grid of legend cells has no letter cell for the cursor to stand on, so both calls have to
    // cope with a null currentCell.
    auto k = ReadForDesign({"**"});
    EXPECT_EQ(k->DictionaryPattern(), "");
    Insert(*k, "a");
    EXPECT_TRUE(messages.empty());
}

TEST_F(DictionaryTest, LegendQueryOfTheMarkedWordAsEntered) {
    using Refusal = krizovka::LegendQuery::Refusal;
    struct Case {
        const char* name;
        Rows solution, entries;
        int row, col;
        bool down, marking;
        Refusal refusal;
        const char* legend;
        const char* pattern;
    };
    // The pattern is built from these entries, not from the solution: row 2 holds two blanks and
    // an O, which gives "**o".
    const Rows entered = {"*|**", "-K__", "*__O"};
    // The last word runs down from the top edge, so there is no cell above it to hold a legend. A
    // secret word still returns its legend text, but its pattern stays empty.
    const Case cases[] = {
        {"a word with its legend", grid_fixture::kSecret, entered, 2, 2, false, true, Refusal::None,
         "N", "**o"},
        {"a word of the secret phrase", grid_fixture::kSecret, entered, 1, 2, false, true,
         Refusal::SecretWord, "* * *", ""},
        {"word marking off", grid_fixture::kSecret, entered, 2, 2, false, false, Refusal::NotMarked,
         "", ""},
        {"a word from the grid's edge", kGrid, {}, 1, 1, true, true, Refusal::NoLegend, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto k = Read(c.solution, c.entries);
        k->MoveCursor(&k->At(c.row, c.col));
        if (c.down) k->ToggleDirection();
        if (!c.marking) k->ToggleWordMarking();
        const krizovka::LegendQuery query = k->LegendWordQuery();
        EXPECT_EQ(query.refusal, c.refusal);
        EXPECT_EQ(Cp1250ToUtf8(query.legend), c.legend);
        EXPECT_EQ(Cp1250ToUtf8(query.pattern), c.pattern);
    }
    EXPECT_TRUE(messages.empty()) << "the window tells the refusals itself";
}

TEST_F(DictionaryTest, AWordChosenByLegendGoesIntoTheQueriedWord) {
    auto k = Read(grid_fixture::kSecret, {"*|**", "-K__", "*__O"});
    k->MoveCursor(&k->At(2, 1));
    // The legend query serves as the lookup here: it records the span just as DictionaryPattern
    // does, so the insert below is accepted.
    ASSERT_EQ(k->LegendWordQuery().refusal, krizovka::LegendQuery::Refusal::None);
    Insert(*k, "áno");
    EXPECT_EQ(Letters(*k), "####/#K__/#ÁNO");
    EXPECT_TRUE(messages.empty());
}

}  // namespace
