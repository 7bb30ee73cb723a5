// Every fill is checked by a checker of its own: list words only, no repeats, the designer's
// letters and marks kept, legends derived right, and the file reads back.
#include "design/fill.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <sstream>
#include <unordered_map>

#include "design/unique.h"
#include "design_support.h"
#include "model/cross.h"

using design::FillOptions;
using design::FillResult;
using design::Grid;
using design_support::GridOf;

namespace {

// Runs the grid filler on the Slovak list and on tiny made-up lists, and checks its outcome, the
// place it names on failure and the grid it returns. ExpectSoundFill does not ask the filler what
// it placed: Entries rereads the runs from the cells, Legend works out each clue again, and both
// are compared with the crossword that krizovka::Create reads from the puzzle text. Marker tells
// legend cells from letters, so it decides where each run in Entries starts and ends. The Slovak
// index and its words are shared by the tests through const references.
bool Marker(char c) { return c == '*' || c == '-' || c == '|' || c == '+'; }

// Words of the filled grid read directly from its rows and columns.
struct Entry {
    int row, col;
    bool across;
    std::string text;
    // Test legendRow alone for the edge. A down run starting in row 0 has legendRow -1, but
    // legendCol still holds its own column.
    int legendRow, legendCol;  // -1 at the edge
};

// Lists the across runs first, then the down runs, each in row order. One-letter runs are
// included, so a letter cell belongs to one across and one down entry. In "*PES*" as row 1, the
// across entry starts at column 1 with the legend cell at row 1, column 0.
std::vector<Entry> Entries(const Grid& g) {
    std::vector<Entry> out;
    for (int across = 1; across >= 0; --across) {
        for (int r = 0; r < g.rows; ++r) {
            for (int c = 0; c < g.cols; ++c) {
                if (Marker(g.At(r, c))) continue;
                const int pr = across ? r : r - 1;
                const int pc = across ? c - 1 : c;
                // A letter before this cell means the run was already taken from its first cell.
                // At the edge there is nothing before it, so a run starts here too.
                if (pr >= 0 && pc >= 0 && !Marker(g.At(pr, pc))) continue;
                Entry e{r, c, across != 0, "", pr >= 0 && pc >= 0 ? pr : -1, pc};
                for (int rr = r, cc = c; rr < g.rows && cc < g.cols && !Marker(g.At(rr, cc));
                     across ? ++cc : ++rr) {
                    e.text.push_back(g.At(rr, cc));
                }
                out.push_back(e);
            }
        }
    }
    return out;
}

// The legend a solver reads: consonants in the Slovak alphabet's order.
std::string Legend(const std::string& word) {
    std::string consonants;
    for (char c : word) {
        // A word of vowels alone leaves an empty legend, which is a real clue: the one-letter run
        // A must show nothing.
        if (std::string_view(VOWELS).find(c) == std::string_view::npos) consonants += c;
    }
    // Insertion sort by CompareChars, since byte order in Windows-1250 is not the alphabet's
    // order. ŠKOLA leaves ŠKL; K moves before Š, then L moves before Š, which gives KLŠ.
    for (std::size_t i = 1; i < consonants.size(); ++i) {
        for (std::size_t j = i; j > 0 && CompareChars(consonants[j], consonants[j - 1]) < 0; --j) {
            std::swap(consonants[j], consonants[j - 1]);
        }
    }
    return consonants;
}

// Pass the index the words were taken from and the same freeLayout the fill was given, as both
// decide what counts as sound. The ASSERT lines leave only this helper, so the calling test goes
// on after them.
void ExpectSoundFill(const Grid& start, const Grid& filled, const design::WordIndex& index,
                     bool freeLayout, const std::string& name) {
    // The sizes must match before the cells are compared, because one index walks both grids.
    ASSERT_EQ(filled.rows, start.rows) << name;
    ASSERT_EQ(filled.cols, start.cols) << name;
    std::set<std::string> list;
    // The grid holds capitals, so the list is raised to capitals before the lookup.
    for (std::uint32_t id = 0; id < index.Size(); ++id) list.insert(UpperText(index.Word(id)));
    for (std::size_t i = 0; i < start.cells.size(); ++i) {
        const char was = start.cells[i];
        const char now = filled.cells[i];
        EXPECT_NE(now, ' ') << name << " cell " << i;
        if (was != ' ') {
            EXPECT_EQ(now, was) << name << " kept cell " << i;
        } else if (!freeLayout) {
            // With the layout kept, an empty cell may only become a letter; a new legend cell
            // there would split a run.
            EXPECT_FALSE(Marker(now)) << name << " keep layout, cell " << i;
        }
    }
    std::set<std::string> seen;
    const std::vector<Entry> entries = Entries(filled);
    for (const Entry& e : entries) {
        if (freeLayout) {
            EXPECT_GE(e.legendRow, 0) << name << ": a word starts at the edge";
        }
        // One-letter runs are not words and may repeat, so they skip the list and the repeat
        // check. Their legends are still checked below.
        if (e.text.size() < 2) continue;
        EXPECT_TRUE(list.count(e.text) != 0) << name << ": " << Cp1250ToUtf8(e.text);
        // Across and down words share one set, so a word used once in each direction counts as a
        // repeat.
        EXPECT_TRUE(seen.insert(e.text).second) << name << ": twice " << Cp1250ToUtf8(e.text);
    }
    // The file reads back with the legends a solver expects.
    std::istringstream in(design::PuzzleFileText(filled));
    const auto crossword = krizovka::Create(in, nullptr);
    for (const Entry& e : entries) {
        if (e.legendRow < 0) continue;
        const policko& cell = crossword->At(e.legendRow, e.legendCol);
        const char marker = filled.At(e.legendRow, e.legendCol);
        // A '+' hides both words that start at the cell, '-' only the across one and '|' only the
        // down one. Under '-', the down word must still show its real legend.
        const bool secret = marker == '+' || marker == (e.across ? '-' : '|');
        const std::string expected = secret ? "* * *" : Legend(e.text);
        EXPECT_EQ(e.across ? cell.clueAcross : cell.clueDown, expected)
            << name << ": " << Cp1250ToUtf8(e.text);
        for (char c : e.text) EXPECT_TRUE(c != ' ');
    }
}

// The cases fill this struct by position: after the rows come freeLayout, then unique, then the
// seed.
struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool freeLayout;
    bool unique;
    std::uint64_t seed;
};

// An empty grid: the first row and column legends, the rest letter cells.
std::vector<std::string> EmptyRows(int rows, int cols) {
    std::vector<std::string> grid(rows, "*" + std::string(cols - 1, '.'));
    grid[0] = std::string(cols, '*');
    return grid;
}

TEST(FillTest, FillsAreSound) {
    const design::WordIndex& index = design_support::SlovakIndex();
    const design::FillWords* words = &design_support::SlovakFillWords();
    const std::vector<Case> cases = {
        {"empty 6x6 free",
         {"******", "*.....", "*.....", "*.....", "*.....", "*....."},
         true,
         false,
         1},
        {"empty 6x6 free, other seed",
         {"******", "*.....", "*.....", "*.....", "*.....", "*....."},
         true,
         false,
         99},
        {"8x8 free unique",
         {"********", "*.......", "*.......", "*.......", "*.......", "*.......", "*.......",
          "*......."},
         true,
         true,
         3},
        // Over 400 cells: filled a band of rows at a time, the last band down to the edge.
        {"empty 21x21 free, in bands", EmptyRows(21, 21), true, false, 6},
        {"keep layout", {"*****", "*...*", "*.*..", "*...*"}, false, false, 5},
        {"fixed word kept", {"******", "*ŠKOLA", "*.....", "*.....", "*....."}, true, false, 2},
        {"secret across and down",
         {"**|***", "-.....", "*.....", "*.....", "*....."},
         true,
         false,
         4},
        // The phrase words do not cross: a letter two secret words share binds nothing.
        {"secret kept, unique",
         {"******", "-.....", "*.....", "*|....", "*.....", "*....."},
         true,
         true,
         8},
    };
    for (const Case& c : cases) {
        const Grid start = GridOf(c.rows);
        FillOptions options;
        options.freeLayout = c.freeLayout;
        options.unique = c.unique;
        options.seed = c.seed;
        const FillResult result = design::Fill(start, *words, index, options);
        ASSERT_EQ(result.outcome, FillResult::Outcome::Filled) << c.name;
        ExpectSoundFill(start, result.grid, index, c.freeLayout, c.name);
        if (c.unique) {
            EXPECT_EQ(design::CheckSolved(result.grid, index).verdict,
                      design::Uniqueness::Verdict::Unique)
                << c.name;
        }
    }
}

// The cells hold markers as well as letters, so equal cells mean the same layout and the same
// words.
TEST(FillTest, SameSeedSameFill) {
    const design::WordIndex& index = design_support::SlovakIndex();
    const design::FillWords* words = &design_support::SlovakFillWords();
    const Grid start = GridOf({"******", "*.....", "*.....", "*.....", "*....."});
    FillOptions options;
    options.freeLayout = true;
    options.seed = 42;
    const FillResult a = design::Fill(start, *words, index, options);
    const FillResult b = design::Fill(start, *words, index, options);
    ASSERT_EQ(a.outcome, FillResult::Outcome::Filled);
    EXPECT_EQ(a.grid.cells, b.grid.cells);
}

TEST(FillTest, CancelEndsTheFill) {
    const design::WordIndex& index = design_support::SlovakIndex();
    const design::FillWords* words = &design_support::SlovakFillWords();
    // Unique fills of this size take many searches; the first progress report cancels.
    Grid start(30, 30);
    // The top row and left column become legend cells, so a word starting next to them has a place
    // for its legend.
    for (int i = 0; i < 30; ++i) start.At(0, i) = start.At(i, 0) = '*';
    std::atomic<bool> cancel{false};
    FillOptions options;
    options.freeLayout = true;
    options.unique = true;
    int reports = 0;
    const FillResult result =
        design::Fill(start, *words, index, options, &cancel, [&](const design::FillProgress&) {
            ++reports;
            cancel = true;
        });
    EXPECT_EQ(result.outcome, FillResult::Outcome::Cancelled);
    // A second report would mean the filler went on searching after the flag was set.
    EXPECT_EQ(reports, 1);
}

// An across and a down run both start at row 1, column 1, counted from 0. Only the across flag
// shows that the one with QXQ is meant.
TEST(FillTest, RunNoWordFitsIsNamed) {
    const design::WordIndex& index = design_support::SlovakIndex();
    const design::FillWords* words = &design_support::SlovakFillWords();
    const FillResult result =
        design::Fill(GridOf({"*****", "*QXQ.", "*...."}), *words, index, FillOptions{});
    EXPECT_EQ(result.outcome, FillResult::Outcome::NoWordFits);
    EXPECT_EQ(result.row, 1);
    EXPECT_EQ(result.col, 1);
    EXPECT_TRUE(result.across);
}

// Only the first O is unbound: K and the second O have open cells below them, so down words cross
// them.
TEST(FillTest, SecretVowelNoWordCrossesEndsAtOnce) {
    const design::WordIndex& index = design_support::SlovakIndex();
    const design::FillWords* words = &design_support::SlovakFillWords();
    // The O of the phrase has legend cells above and below: any vowel would do there.
    FillOptions options;
    options.unique = true;
    const FillResult result =
        design::Fill(GridOf({"*****", "-OKO*", "**...", "*...."}), *words, index, options);
    EXPECT_EQ(result.outcome, FillResult::Outcome::SecretUnbound);
    EXPECT_EQ(result.row, 1);
    EXPECT_EQ(result.col, 1);
    // The result counts from 0 and the text from 1, so row 1, column 1 is told as 2 and 2.
    EXPECT_EQ(Cp1250ToUtf8(design::FillFailureText(result)),
              "Písmeno tajničky v 2. riadku, 2. stĺpci nekríži žiadne slovo, ktoré by ho "
              "určilo, preto sa krížovka nedá vyplniť jednoznačne.");
}

TEST(FillTest, AWordOfThePhraseWithASiblingOfItsLegendStillFills) {
    const design::WordIndex& index = design_support::SlovakIndex();
    design::FillPreferences preferences;
    preferences.minScore = design::kDefaultFillMinScore;
    const auto words = design::MakeFillWords(index, preferences, 8);
    // ZLATO shares its legend with zlatý, one vowel apart: only the crossing words can fix
    // those letters, and they do; the phrase itself never stood for a word of the list.
    FillOptions options;
    options.freeLayout = true;
    options.grade = design::Grade::Medium;
    options.seed = 1;
    options.timeoutSeconds = 20;
    const Grid start = GridOf({"***|****", "*..Z....", "*..L....", "*..A....", "*..T....",
                               "*..O....", "*..*....", "*......."});
    const FillResult result = design::Fill(start, *words, index, options);
    ASSERT_EQ(result.outcome, FillResult::Outcome::Filled);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(result.grid.At(row, 3), start.At(row, 3));
    EXPECT_EQ(design::CheckSolved(result.grid, index).verdict, design::Uniqueness::Verdict::Unique);
}

TEST(FillTest, KeptLayoutThatCannotBeFilledSaysSoAtOnce) {
    // Four runs and two words: the search runs out of ways, whatever the options.
    const design::WordIndex index = design_support::IndexOf({"pa", "so"});
    const auto words = design::MakeFillWords(index, {});
    for (const bool unique : {false, true}) {
        FillOptions options;
        options.unique = unique;
        options.timeoutSeconds = 600;
        const FillResult result =
            design::Fill(GridOf({"***", "*..", "*.."}), *words, index, options);
        EXPECT_EQ(result.outcome, FillResult::Outcome::LayoutImpossible) << unique;
    }
}

TEST(FillTest, KeptLayoutOfLongWordsCrossingDenselyIsCalledTooTight) {
    // A square of nine-letter words: no search ends on it, the first fill is never found.
    const design::WordIndex& index = design_support::SlovakIndex();
    const design::FillWords* words = &design_support::SlovakFillWords();
    std::vector<std::string> rows(10, "*.........");
    rows[0] = "**********";
    FillOptions options;
    options.grade = design::Grade::Medium;
    options.timeoutSeconds = 600;
    options.firstFillSeconds = 0.5;
    const FillResult result = design::Fill(GridOf(rows), *words, index, options);
    ASSERT_EQ(result.outcome, FillResult::Outcome::LayoutTooTight);
    EXPECT_EQ(Cp1250ToUtf8(design::FillFailureText(result)),
              "Do tohto rozloženia sa za 1 s nenašlo ani jedno vyplnenie: dlhé slová sa v ňom "
              "krížia príliš husto. Pridajte políčka s legendou alebo zvoľte voľné rozloženie.");
}

TEST(FillTest, KeptLayoutOfShortRunsIsNeverCalledTooTight) {
    // No time at all for a first fill: only long runs crossing make that the layout's fault.
    const design::WordIndex index = design_support::IndexOf({"pes", "pa", "so"});
    const auto words = design::MakeFillWords(index, {});
    FillOptions options;
    options.unique = true;
    options.firstFillSeconds = 0;
    const FillResult result =
        design::Fill(GridOf({"*****", "*...*", "*.*.*"}), *words, index, options);
    EXPECT_EQ(result.outcome, FillResult::Outcome::Filled);
}

// PES is the only three-letter word, so P starts the left down run and S the right one. That
// leaves PA and SO, and A, O and E each stand alone in the other direction.
TEST(FillTest, KeptLayoutGetsVowelsInOneLetterRunsWhenItMust) {
    // Every one-letter run here must hold a vowel, which its crossing word fixes.
    const design::WordIndex index = design_support::IndexOf({"pes", "pa", "so"});
    const auto words = design::MakeFillWords(index, {});
    FillOptions options;
    options.unique = true;
    const FillResult result =
        design::Fill(GridOf({"*****", "*...*", "*.*.*"}), *words, index, options);
    ASSERT_EQ(result.outcome, FillResult::Outcome::Filled);
    EXPECT_EQ(result.grid.cells, GridOf({"*****", "*PES*", "*A*O*"}).cells);
}

TEST(FillTest, PreferredWordsFirstTheWholeListWhenTheyCannot) {
    const design::WordIndex& slovak = design_support::SlovakIndex();
    const design::FillPreferences preferences =
        design::LoadFillPreferences("../aplikacia/dictionary/slovak");
    ASSERT_FALSE(preferences.preferred.empty());
    const auto words = design::MakeFillWords(slovak, preferences);
    FillOptions options;
    options.freeLayout = true;
    const FillResult filled =
        design::Fill(GridOf({"*******", "*......", "*......", "*......", "*......", "*......"}),
                     *words, slovak, options);
    ASSERT_EQ(filled.outcome, FillResult::Outcome::Filled);
    for (const design::Run& run : design::RunsOf(filled.grid)) {
        // A one-letter run is not a word, so it cannot be looked up among the preferred ones.
        if (run.cells.size() < 2) continue;
        std::string word;
        for (int cell : run.cells) word += filled.grid.cells[cell];
        EXPECT_EQ(preferences.preferred.count(LowerText(word)), 1u) << Cp1250ToUtf8(word);
    }

    // The two preferred words would both have to come twice.
    const design::WordIndex small = design_support::IndexOf({"ab", "ba", "ac", "ca"});
    design::FillPreferences few;
    few.preferred = {"ab", "ba"};
    // Four runs need four different words, so all of the small list is used. AB over CA works: it
    // reads AC and BA down.
    const FillResult result = design::Fill(
        GridOf({"***", "*..", "*.."}), *design::MakeFillWords(small, few), small, FillOptions{});
    ASSERT_EQ(result.outcome, FillResult::Outcome::Filled);
    ExpectSoundFill(GridOf({"***", "*..", "*.."}), result.grid, small, false, "few preferred");
}

TEST(FillTest, AvoidedWordsNeverComeBack) {
    // A list of exactly the words that fit, one of them avoided: nothing else can go there.
    const design::WordIndex index = design_support::IndexOf({"oko", "ako", "ok"});
    design::FillPreferences preferences;
    preferences.avoided.insert("oko");
    const auto words = design::MakeFillWords(index, preferences);
    const FillResult result =
        design::Fill(GridOf({"****", "*...", "****"}), *words, index, FillOptions{});
    ASSERT_EQ(result.outcome, FillResult::Outcome::Filled);
    // Cells are stored row by row. With four columns, row 1 starts at cell 4 with its marker, so
    // the word fills cells 5 to 7.
    EXPECT_EQ(result.grid.cells.substr(5, 3), "AKO");
}

}  // namespace

namespace {

// A fair fill: common words only, graded as asked, no avoided word, few two-letter words.
TEST(FillTest, FairFillUsesCommonWordsAndMeetsItsGrade) {
    const design::WordIndex& index = design_support::SlovakIndex();
    design::FillPreferences preferences;
    preferences.minScore = design::kDefaultFillMinScore;
    const auto words = design::MakeFillWords(index, preferences, 10);
    std::unordered_map<std::string, int> best;
    for (std::uint32_t id = 0; id < index.Size(); ++id) {
        int& score = best[UpperText(index.Word(id))];
        score = std::max(score, int{index.Score(id)});
    }
    for (const auto grade : {design::Grade::Easy, design::Grade::Medium}) {
        FillOptions options;
        options.freeLayout = true;
        options.grade = grade;
        options.avoided = {"pes", "mama", "oko"};
        // Without a floor on single candidates this seed's fill at "stredná" leaves 41 % of
        // its cells to the crossings.
        options.seed = 8;
        const Grid start = GridOf({"*********", "*........", "*........", "*........", "*........",
                                   "*........", "*........", "*........", "*........"});
        const FillResult result = design::Fill(start, *words, index, options);
        ASSERT_EQ(result.outcome, FillResult::Outcome::Filled);
        ExpectSoundFill(start, result.grid, index, true, "fair");
        ASSERT_TRUE(result.grading.has_value());
        EXPECT_LE(result.grading->grade, grade);
        // A solver of common words writes nearly every cell from single candidates alone.
        EXPECT_GE(design::Percent(result.grading->singlesSolved, result.grading->letterCells),
                  design::kMinSinglesPercent);
        // No rare form of the whole list reads in anywhere either.
        EXPECT_TRUE(result.uniqueInList);
        EXPECT_EQ(design::CheckSolved(result.grid, index).verdict,
                  design::Uniqueness::Verdict::Unique);
        int all = 0;
        int twoLetter = 0;
        for (const std::string& word : design::WordsOf(result.grid)) {
            ++all;
            twoLetter += word.size() == 2 ? 1 : 0;
            EXPECT_GE(best[UpperText(word)], design::kDefaultFillMinScore) << Cp1250ToUtf8(word);
            EXPECT_EQ(options.avoided.count(word), 0u) << Cp1250ToUtf8(word);
        }
        EXPECT_LE(twoLetter * 100, all * design::kMaxTwoLetterPercent);
    }
}

}  // namespace

namespace {

// The grade asked for is the grade given: an easier fill is no answer to "ťažká" (ľahká,
// a ceiling all along, is asked for in the fair fill's test above).
TEST(FillTest, GradeAskedIsGradeGiven) {
    const design::WordIndex& index = design_support::SlovakIndex();
    design::FillPreferences preferences;
    preferences.minScore = design::kDefaultFillMinScore;
    const auto words = design::MakeFillWords(index, preferences, 10);
    const Grid start = GridOf({"*********", "*........", "*........", "*........", "*........",
                               "*........", "*........", "*........", "*........"});
    for (const auto grade : {design::Grade::Medium, design::Grade::Hard}) {
        FillOptions options;
        options.freeLayout = true;
        options.grade = grade;
        options.seed = 8;
        const FillResult result = design::Fill(start, *words, index, options);
        ASSERT_EQ(result.outcome, FillResult::Outcome::Filled) << static_cast<int>(grade);
        ASSERT_TRUE(result.grading.has_value());
        EXPECT_EQ(result.grading->grade, grade);
        ExpectSoundFill(start, result.grid, index, true, "graded");
    }
}

// The smallest grids and the one whose inside is five by five fill with the command line's
// defaults: their inside left whole would be a square of crossing words.
TEST(FillTest, SmallGridsFillWithDefaults) {
    const design::WordIndex& index = design_support::SlovakIndex();
    design::FillPreferences preferences;
    preferences.minScore = design::kDefaultFillMinScore;
    const auto words = design::MakeFillWords(index, preferences, 6);
    for (const int size : {4, 6}) {
        std::vector<std::string> rows(size, "*" + std::string(size - 1, '.'));
        rows[0] = std::string(size, '*');
        FillOptions options;
        options.freeLayout = true;
        options.grade = design::Grade::Medium;
        options.easiestGrade = design::Grade::Easy;
        const FillResult result = design::Fill(GridOf(rows), *words, index, options);
        ASSERT_EQ(result.outcome, FillResult::Outcome::Filled) << size;
        ExpectSoundFill(GridOf(rows), result.grid, index, true, "small");
    }
}

// Options that leave no word of the list are told before any search, not at the time limit.
TEST(FillTest, NoWordLeftIsToldAtOnce) {
    const design::WordIndex index = design_support::IndexOf({"pes", "osa"});
    design::FillPreferences preferences;
    preferences.avoided = {"pes", "osa"};
    const auto words = design::MakeFillWords(index, preferences);
    FillOptions options;
    options.freeLayout = true;
    options.timeoutSeconds = 600;
    const FillResult result =
        design::Fill(GridOf({"****", "*...", "*...", "*..."}), *words, index, options);
    EXPECT_EQ(result.outcome, FillResult::Outcome::NoWordLeft);
    EXPECT_EQ(result.attempts, 0);
    EXPECT_FALSE(design::FillFailureText(result).empty());
}

// A phrase letter that no word can cross in any layout is named before a search begins;
// one that some layout can cross is not.
TEST(FillTest, PhraseLetterNoWordCanCrossIsNamedAtOnce) {
    const design::WordIndex index = design_support::IndexOf({"pes", "ale", "mak", "pa", "sa"});
    const auto words = design::MakeFillWords(index, {});
    // Three phrase rows on top of each other: PAM, ELA and SEK are no words.
    const Grid stacked = GridOf({"*****", "-PES*", "-ALE*", "-MAK*", "*...."});
    FillOptions options;
    options.freeLayout = true;
    options.unique = true;
    const FillResult result = design::Fill(stacked, *words, index, options);
    ASSERT_EQ(result.outcome, FillResult::Outcome::PhraseUncrossable);
    EXPECT_EQ(result.attempts, 0);
    EXPECT_EQ(Cp1250ToUtf8(design::FillFailureText(result)),
              "Písmeno P slova PES tajničky v 2. riadku, 2. stĺpci nemôže krížiť žiadne slovo "
              "zo zoznamu: zmeňte tajničku alebo políčka okolo nej.");

    // PA runs down from P, and S may stand alone between legends, its own legend's letter;
    // no word of the list starts with E, and a lone vowel is anyone's guess.
    const auto vowel =
        design::UncrossablePhraseLetter(GridOf({"****", "-PES", "*...", "*..."}), *words);
    ASSERT_TRUE(vowel.has_value());
    EXPECT_EQ(vowel->letter, 'E');
    EXPECT_EQ(vowel->col, 2);
    EXPECT_EQ(vowel->word, "PES");
    EXPECT_FALSE(design::UncrossablePhraseLetter(GridOf({"****", "-PS*", "*...", "*..."}), *words));
}

}  // namespace
