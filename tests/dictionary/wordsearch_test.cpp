// The search without the window: the wildcard test, line reading and the scan's outcomes.
#include "dictionary/wordsearch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

namespace {

TEST(MatchesPattern, ComparesBytesWithOneByteWildcards) {
    struct Case {
        const char* pattern;
        const char* word;
        bool match;
    };
    const Case cases[] = {
        {"m*s*a", "masla", true},
        {"m*s*a", "mesta", true},
        {"m*s*a", "miesta", false},  // "*" is one byte, never two
        {"m*s*a", "Masla", false},   // no case folding
        {"m*s*a", "msa", false},     // nor none
        {"mesto", "mesto", true},
        {"mesto", "mesta", false},
        {"*****", "abcde", true},
        {"\xE8*", "\xE8o", true},  // accented bytes (Windows-1250 "č") compare as bytes
        {"c*", "\xE8o", false},    // and no accent is removed
        {"a b", "a b", true},      // a space belongs to the word
        {"*", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesPattern(c.pattern, c.word), c.match)
            << '"' << c.pattern << "\" against \"" << c.word << '"';
    }
}

TEST(ReadWordLine, SplitsAtCrLfAndBareLfAndKeepsEverythingElse) {
    std::istringstream in("mesto\r\n\r\n two \nposledne");
    std::vector<std::string> lines;
    std::string line;
    while (ReadWordLine(in, line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"mesto", "", " two ", "posledne"}));
    EXPECT_FALSE(in.bad());
}

TEST(SearchWordList, ReportsTheOutcomeOfAWholeScan) {
    struct Case {
        const char* list;
        const char* pattern;
        SearchOutcome outcome;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"masla\r\nmesta\r\nmiesta\r\nMasla\r\n",
         "m*s*a",
         SearchOutcome::Found,
         {"masla", "mesta"}},
        {"masla\r\nmesta\r\n", "xyz", SearchOutcome::NoMatch, {}},
        // The last line counts even without its line end.
        {"pes\r\nmesto\r\nmesto", "mesto", SearchOutcome::Found, {"mesto", "mesto"}},
        {"", "*", SearchOutcome::NoMatch, {}},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.list);
        const SearchResult result = SearchWordList(in, c.pattern);
        EXPECT_EQ(result.outcome, c.outcome) << c.pattern;
        EXPECT_EQ(result.words, c.words) << c.pattern;
    }
}

TEST(SearchWordList, StopsAtTheLimitWithoutReadingFurther) {
    std::string list;
    for (char c = 'a'; c <= 'l'; ++c) list += std::string(3, c) + "\r\n";
    std::istringstream in(list);
    const SearchResult result = SearchWordList(in, "***");
    EXPECT_EQ(result.outcome, SearchOutcome::AtLimit);
    ASSERT_EQ(result.words.size(), kWordLimit);
    EXPECT_EQ(result.words.front(), "aaa");
    EXPECT_EQ(result.words.back(), "jjj");
    std::string next;
    ASSERT_TRUE(ReadWordLine(in, next));
    EXPECT_EQ(next, "kkk");
}

// Hands out its text, then fails the way a disk read error does.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    int_type underflow() override { throw std::ios_base::failure("read error"); }

private:
    std::string text_;
};

TEST(SearchWordList, AReadErrorIsNeverAHalfAnswer) {
    FailingBuffer buffer("masla\r\nmesta\r\nmi");
    std::istream in(&buffer);
    const SearchResult result = SearchWordList(in, "m*s*a");
    EXPECT_EQ(result.outcome, SearchOutcome::ReadError);
    EXPECT_TRUE(result.words.empty());
}

}  // namespace
