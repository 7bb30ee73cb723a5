// Word scores: "slovo;skóre" lines, the scores and avoided words beside a list, the order
// by score, and the scores the build gives the shipped Slovak list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "design_support.h"

using design::WordIndex;
using design_support::IndexOf;
using design_support::SlovakIndex;

namespace {

// Ids run from 0 to Size() - 1 in the order of the lines. The index holds Windows-1250 bytes, so
// each word is turned into UTF-8 before it is compared with this file's literals.
std::vector<std::string> WordsOf(const WordIndex& index) {
    std::vector<std::string> words;
    for (std::uint32_t id = 0; id < index.Size(); ++id) {
        words.push_back(Cp1250ToUtf8(index.Word(id)));
    }
    return words;
}

// Binary mode leaves the "\r\n" of the text as written, and trunc lets a test write the same path
// again with other lines. The stream closes on return, so the whole file is on disk before an
// index reads it.
void WriteFile(const std::filesystem::path& path, const std::string& utf8) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Utf8ToCp1250(utf8);
}

TEST(WordScores, ALineIsTheWordBeforeItsScore) {
    const WordIndex index =
        IndexOf({"mesto;70", "kniha", "arg;0", "voda ; 100", "a b;7", "a;b;9", "", "dom;050"});
    // "voda ; 100" loses the blanks beside its semicolon, but "a b" keeps the one inside. "a;b;9"
    // is split at its last semicolon. The empty line stays as an empty word, so ids keep matching
    // lines.
    EXPECT_EQ(WordsOf(index),
              (std::vector<std::string>{"mesto", "kniha", "arg", "voda", "a b", "a;b", "", "dom"}));
    // A line without a score gets 50, the empty one too. "050" is read as decimal 50, not as octal
    // 40.
    EXPECT_EQ(index.Scores(), (std::vector<std::uint8_t>{70, 50, 0, 100, 7, 9, 50, 50}));
    // The score never reaches a search: a pattern is matched against the word alone.
    EXPECT_EQ(index.Match("mesto", 10), std::vector<std::uint32_t>{0});
    EXPECT_TRUE(index.Match("mesto;70", 10).empty());
}

TEST(WordScores, ABadScoreNamesItsLine) {
    const struct {
        std::vector<std::string> lines;
        std::size_t line;
    } cases[] = {
        {{"mesto;101"}, 1},         {{"dom", "mesto;-1"}, 2},
        {{"dom", "", "mesto;"}, 3}, {{";50"}, 1},
        {{"dom", "mesto;5x"}, 2},   {{"mesto;1000"}, 1},
        {{"dom;60", " ;60"}, 2},    {{"mesto;5 0"}, 1},
    };
    for (const auto& c : cases) {
        try {
            IndexOf(c.lines);
            // Reached only if IndexOf did not throw. ADD_FAILURE is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.lines.back() << " was taken";
        } catch (const design::WordScoreError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.lines.back();
            // These lines come from memory, so the error has a line but no file to name.
            EXPECT_TRUE(e.File().empty());
        }
    }
}

TEST(WordScores, TheScoresAndTheAvoidedWordsBesideAListCount) {
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / "tichopisy-wordscores";
    std::filesystem::create_directories(folder);
    // The side files are found by adding ".skore" and ".vynechat" to this path, so all three must
    // share the folder and the base name.
    const std::string list = (folder / "slovak").string();
    WriteFile(list, "dom\r\nvoda;80\r\nkto\r\nyeti;90\r\núľ\r\n");
    // In the list's order or not: each line scores the word it names.
    WriteFile(list + ".skore", "dom;70\r\nkto;20\r\núľ;65\r\nneznáme;10\r\n");
    WriteFile(list + ".vynechat", "yeti\r\n");
    const WordIndex index = WordIndex::FromFile(list);
    // dom, kto and úľ take 70, 20 and 65 from the score file, and voda keeps the 80 of its own
    // line. yeti gets 0, since the avoid list beats its 90. neznáme is not in the list and is
    // passed over without an error.
    EXPECT_EQ(index.Scores(), (std::vector<std::uint8_t>{70, 80, 20, 0, 65}));

    // The error must name the score file and count the line within it, although FromFile was given
    // only the list's path.
    WriteFile(list + ".skore", "dom;70\r\nkto;200\r\n");
    try {
        WordIndex::FromFile(list);
        ADD_FAILURE() << "a bad score was taken";
    } catch (const design::WordScoreError& e) {
        EXPECT_EQ(e.File(), list + ".skore");
        EXPECT_EQ(e.Line(), 2U);
    }
    WriteFile(list, "dom\r\nvoda;x\r\n");
    try {
        WordIndex::FromFile(list);
        ADD_FAILURE() << "a bad score was taken";
    } catch (const design::WordScoreError& e) {
        EXPECT_EQ(e.File(), list);
        EXPECT_EQ(e.Line(), 2U);
    }
    // The checks after the throws are EXPECTs, which do not end the test, so a failed one still
    // gets as far as this removal.
    std::filesystem::remove_all(folder);
}

TEST(WordScores, BestFirstKeepsTheOrderOfEqualScores) {
    const WordIndex index = IndexOf({"a;50", "b;70", "c", "d;0", "e;70", "f;100"});
    // The scores are a 50, b 70, c 50 by default, d 0, e 70 and f 100. So f leads, b stays before
    // e, a before c, and d comes last.
    EXPECT_EQ(index.BestFirst({0, 1, 2, 3, 4, 5}, 10),
              (std::vector<std::uint32_t>{5, 1, 4, 0, 2, 3}));
    // The limit cuts after the ordering: e with 70 is taken although it was given last. c and a
    // tie at 50, and c wins because it was given first, not because of its id.
    EXPECT_EQ(index.BestFirst({3, 2, 0, 4}, 2), (std::vector<std::uint32_t>{4, 2}));
    // A list without scores keeps the list's order.
    const WordIndex plain = IndexOf({"a", "b", "c"});
    EXPECT_EQ(plain.BestFirst({0, 1, 2}, 10), (std::vector<std::uint32_t>{0, 1, 2}));
}

// The shipped list: the odd words a reader found in earlier puzzles score below the common
// words' threshold, everyday words of every word class at or above it, avoided words 0.
TEST(WordScores, TheShippedListPartsCommonWordsFromOddOnes) {
    const WordIndex& index = SlovakIndex();
    std::map<std::string, std::uint8_t> scores;
    for (std::uint32_t id = 0; id < index.Size(); ++id) {
        scores[Cp1250ToUtf8(index.Word(id))] = index.Score(id);
    }
    const char* const odd[] = {"druzg", "šťúr", "ĺrska", "pestvo", "url",   "odp",  "adm",
                               "ems",   "ext",  "aidsy", "yetov",  "ka",    "kjú",  "xi",
                               "up",    "it",   "shop",  "al",     "am",    "is",   "mm",
                               "cm",    "arg",  "arí",   "árí",    "brň",   "crč",  "háá",
                               "hóó",   "mále", "kava",  "orig",   "topás", "tranz"};
    for (const char* word : odd) {
        // This must come before the lookup: operator[] would add a missing word with score 0,
        // which would pass the check below.
        ASSERT_TRUE(scores.count(word)) << word;
        EXPECT_LT(scores[word], design::kCommonWordScore) << word;
    }
    const char* const common[] = {"hovoriť", "mlčať", "iba",  "už",    "kto",   "často",
                                  "dom",     "voda",  "dnes", "nikdy", "aj",    "ja",
                                  "na",      "že",    "ešte", "škola", "pes",   "krásny",
                                  "ísť",     "noc",   "ej",   "fuj",   "strom", "pracovať"};
    for (const char* word : common) {
        ASSERT_TRUE(scores.count(word)) << word;
        EXPECT_GE(scores[word], design::kCommonWordScore) << word;
    }
    for (const char* word : {"aids", "yeti", "šik", "vrz"}) {
        ASSERT_TRUE(scores.count(word)) << word;
        EXPECT_EQ(scores[word], 0) << word;
    }
}

}  // namespace
