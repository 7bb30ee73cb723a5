// The word index answers patterns and consonant keys as a scan of the list would.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "design_support.h"

using design::WordIndex;
using design_support::IndexOf;

namespace {

// Converts each found id back to its word and from Windows-1250 to UTF-8, so the expected words
// below can be plain UTF-8 literals. The order of the ids is kept, so a comparison with Scan's
// result checks the order as well as the words.
std::vector<std::string> Texts(const WordIndex& index, const std::vector<std::uint32_t>& ids) {
    std::vector<std::string> out;
    for (std::uint32_t id : ids) out.push_back(Cp1250ToUtf8(index.Word(id)));
    return out;
}

// What the dictionary window's scan finds: matching lines in file order, up to the limit.
std::vector<std::string> Scan(const std::vector<std::string>& lines, std::string_view pattern,
                              std::size_t limit) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        // Both sides are Windows-1250, one byte to a letter, so equal sizes mean equal word
        // lengths: "škola" counts 5. An empty pattern gets past this test for empty lines alone,
        // and the loop below then leaves match true.
        if (line.size() != pattern.size()) continue;
        bool match = true;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // The star is a wildcard in the pattern but a plain character in the line: "m*s*a"
            // finds the line "m*s*a", while the pattern "masla" would not.
            match = match && (pattern[i] == '*' || pattern[i] == line[i]);
        }
        if (match) out.push_back(Cp1250ToUtf8(line));
        // The limit is tested after a word is added, so a limit of 2 stops at the second match.
        if (out.size() >= limit) break;
    }
    return out;
}

TEST(WordIndexTest, PatternsAnswerLikeTheScan) {
    // The list mixes in a capital, an empty word, a space, literal stars and other lengths, since
    // each could part the index from a plain comparison of bytes.
    const std::vector<std::string> list = {"masla", "mesta", "miesta", "Masla", "",   "a b",
                                           "škola", "mesto", "m*s*a",  "kolo",  "čas"};
    const WordIndex index = IndexOf(list);
    std::vector<std::string> lines;
    for (const std::string& w : list) lines.push_back(Utf8ToCp1250(w));
    struct Case {
        const char* pattern;
        std::size_t limit;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"m*s*a", 10, {"masla", "mesta", "m*s*a"}},
        {"m*s*a", 2, {"masla", "mesta"}},
        {"*****", 10, {"masla", "mesta", "Masla", "škola", "mesto", "m*s*a"}},
        {"", 10, {""}},
        {"a b", 10, {"a b"}},
        {"a*b", 10, {"a b"}},
        {"*kola", 10, {"škola"}},
        {"qq", 10, {}},
        {"miesta", 10, {"miesta"}},
    };
    for (const Case& c : cases) {
        const std::string pattern = Utf8ToCp1250(c.pattern);
        // Index and scan are each held against the hand-written answer, so an error they shared
        // would still show.
        EXPECT_EQ(Texts(index, index.Match(pattern, c.limit)), c.expected) << c.pattern;
        EXPECT_EQ(Scan(lines, pattern, c.limit), c.expected) << c.pattern;
    }
}

TEST(WordIndexTest, ConsonantKeysFollowTheLegends) {
    const WordIndex index = IndexOf({"škola", "kolos", "lakeš", "kôl", "zuby", "au", "ŠKOLA"});
    struct Case {
        const char* legend;
        const char* pattern;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"KLŠ", "*****", {"škola", "lakeš", "ŠKOLA"}},
        {"klš", "*k***", {"škola"}},
        {"BZ", "****", {"zuby"}},
        {"", "**", {"au"}},
        {"KL", "***", {"kôl"}},
        {"KLS", "*****", {"kolos"}},
        {"KL", "****", {}},
    };
    for (const Case& c : cases) {
        const std::string key = design::KeyOfLegendText(Utf8ToCp1250(c.legend));
        // The key ignores order, case and vowels, while the pattern fixes the length and the known
        // places with case. So "klš" with "*k***" leaves out lakeš, where k stands third, and
        // ŠKOLA, whose K is a capital.
        EXPECT_EQ(Texts(index, index.MatchKey(key, Utf8ToCp1250(c.pattern), 10)), c.expected)
            << c.legend;
    }
    // The byte 8A is the capital Š of Windows-1250. The word gives š, k, l and the legend K, L, Š,
    // yet both must come to the same key.
    EXPECT_EQ(design::ConsonantKey(Utf8ToCp1250("škola")), design::KeyOfLegendText("KL\x8a"));
}

// On the real list, random patterns agree with the scan, so the bit sets miss nothing.
TEST(WordIndexTest, ShippedListAgreesWithTheScan) {
    const WordIndex& index = design_support::SlovakIndex();
    ASSERT_GT(index.Size(), 100000u);
    std::vector<std::string> lines;
    {
        std::ifstream in("../aplikacia/dictionary/slovak", std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            // getline drops the LF but leaves the CR, which would count as one more letter and put
            // each word under the wrong length.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }
    // A fixed seed gives the same forty patterns on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 40; ++i) {
        std::string pattern(lines[rng() % lines.size()]);
        for (char& c : pattern) {
            // About two letters in three become stars. The kept letters still fit the word they
            // came from, so each pattern has at least one match in the list.
            if (rng() % 3 != 0) c = '*';
        }
        EXPECT_EQ(Texts(index, index.Match(pattern, 10)), Scan(lines, pattern, 10))
            << Cp1250ToUtf8(pattern);
    }
}

TEST(WordIndexTest, UnreadableListIsAnError) {
    EXPECT_THROW(WordIndex::FromFile("/nonexistent/slovak"), design::WordListError);
}

}  // namespace
