// The word-list maker: which source words reach the lists, their bytes, order and line ends.
#include "wordlist.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/text1250.h"
#include "scores.h"

namespace {

using wordlists::SourceKind;

TEST(WordListMaker, KeepsLowerCaseWordsOfLettersOnly) {
    struct Case {
        const char* line;  // UTF-8
        SourceKind kind;
        const char* word;  // UTF-8, or nullptr when the word is dropped
    };
    const Case cases[] = {
        {"mačka/zZ po:noun is:feminine", SourceKind::Hunspell, "mačka"},
        {"ťava", SourceKind::Hunspell, "ťava"},
        {"Bratislava/zZ po:noun", SourceKind::Hunspell, nullptr},  // proper noun
        {"SNP", SourceKind::Hunspell, nullptr},                    // abbreviation
        {"iPhone", SourceKind::Plain, nullptr},
        {"243250", SourceKind::Hunspell, nullptr},  // the count line of a .dic
        {"dog's", SourceKind::Plain, nullptr},
        {"e.g.", SourceKind::Plain, nullptr},
        {"mp3", SourceKind::Plain, nullptr},
        {"well-known", SourceKind::Plain, nullptr},
        {"café\r", SourceKind::Plain, "café"},
        {"voilà", SourceKind::Plain, nullptr},  // "à" has no Windows-1250 byte
        {"", SourceKind::Plain, nullptr},
        // The filler's plain words: only stems tagged as a part of speech.
        {"mačka/zZ po:noun is:feminine", SourceKind::HunspellTagged, "mačka"},
        {"mg", SourceKind::HunspellTagged, nullptr},
        {"septik/B", SourceKind::HunspellTagged, nullptr},
    };
    for (const Case& c : cases) {
        const auto word = wordlists::ListWord(wordlists::SourceWord(c.line, c.kind));
        if (c.word == nullptr) {
            EXPECT_FALSE(word.has_value()) << c.line;
        } else {
            EXPECT_EQ(word, std::optional<std::string>(Utf8ToCp1250(c.word))) << c.line;
        }
    }
}

TEST(WordListMaker, WritesEachWordOnceInSlovakOrderWithCrLf) {
    std::istringstream source("5\nchyba/A\ncesta\nhrad\nčaj\nhrad/B\nCyril\nihla\ndom\nďateľ\n");
    const std::vector<std::string> words = wordlists::CollectWords(source, SourceKind::Hunspell);
    std::ostringstream out;
    wordlists::WriteWordList(out, words);
    // "č" is a letter of its own after "c" and "ch" one after "h"; "ď" only accents "d".
    EXPECT_EQ(out.str(), Utf8ToCp1250("cesta\r\nčaj\r\nďateľ\r\ndom\r\nhrad\r\nchyba\r\nihla\r\n"));
}

TEST(WordScoreMaker, ReadsTheReviewAndNamesABadLine) {
    std::istringstream good("# komentár\n\nuž;60\r\n  ťava ; 7 \nkm;0\n");
    const auto scores = wordlists::ReadReviewedScores(good);
    EXPECT_EQ(scores.size(), 3U);
    EXPECT_EQ(scores.at(Utf8ToCp1250("už")), 60);
    EXPECT_EQ(scores.at(Utf8ToCp1250("ťava")), 7);
    EXPECT_EQ(scores.at("km"), 0);

    const struct {
        const char* text;
        int line;
    } bad[] = {
        {"už;60\n;50\n", 2},   // no word
        {"už\n", 1},           // no score
        {"# x\nuž;101\n", 2},  // out of range
        {"už;-1\n", 1},
        {"už;6O\n", 1},  // a letter O
        {"už;\n", 1},
        {"dom;50\nu\xbe;50\n", 2},        // Windows-1250 bytes, not UTF-8
        {"Dom;50\n", 1},                  // a capital
        {"dom;50\nkto;60\ndom;40\n", 3},  // twice
    };
    for (const auto& c : bad) {
        std::istringstream in(c.text);
        try {
            wordlists::ReadReviewedScores(in);
            ADD_FAILURE() << c.text;
        } catch (const wordlists::ScoreLineError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.text;
        }
    }
}

TEST(WordScoreMaker, AWordJudgedInTwoReviewFilesNamesTheSecondLine) {
    std::unordered_map<std::string, int> scores;
    std::istringstream first("dom;60\nkto;60\n");
    wordlists::ReadReviewedScores(first, scores);
    std::istringstream batch("# dávka 001\nlampa;50\nkto;30\n");
    try {
        wordlists::ReadReviewedScores(batch, scores);
        ADD_FAILURE() << "kto judged twice";
    } catch (const wordlists::ScoreLineError& e) {
        EXPECT_EQ(e.Line(), 3);
    }
    std::istringstream other("ťava;50\n");
    wordlists::ReadReviewedScores(other, scores);
    EXPECT_EQ(scores.at(Utf8ToCp1250("ťava")), 50);
    EXPECT_EQ(scores.at("kto"), 60);
}

TEST(WordScoreMaker, TheAvoidListWinsThenTheReviewThenTheEvidence) {
    wordlists::ScoreSources sources;
    const auto word = [](const char* utf8) { return Utf8ToCp1250(utf8); };
    for (const char* w :
         {"hovoriť", "voda", "dnes", "pestvo", "yeti", "up", "cm", "ísť", "napr", "spravidla"}) {
        sources.attested.insert(word(w));
    }
    sources.stems[word("hovoriť")] = {false, true};
    sources.stems[word("voda")] = {true, true};
    sources.stems[word("pestvo")] = {true, true};
    sources.stems[word("šťúr")] = {true, true};
    sources.stems[word("yeti")] = {true, true};
    sources.thesaurus.insert(word("voda"));
    sources.reviewed[word("pestvo")] = 0;
    sources.reviewed[word("yeti")] = 90;
    sources.reviewed[word("ísť")] = 60;
    sources.reviewed[word("dnes")] = 60;
    sources.avoided.insert(word("yeti"));
    const struct {
        const char* word;
        int score;
    } cases[] = {
        {"voda", 70},       // attested, tagged, in the thesaurus
        {"hovoriť", 60},    // attested, inflects
        {"spravidla", 50},  // attested only: adverbs and stray forms
        {"napr", 45},       // attested only and short: abbreviations, below an ordinary word
        {"dnes", 60},       // ... unless the review vouches for it
        {"šťúr", 25},       // a tagged stem no text uses
        {"druzg", 10},      // nothing speaks for it
        {"pestvo", 0},      // the review wins over the evidence
        {"yeti", 0},        // the avoid list wins over the review
        {"ísť", 60},        // a reviewed short word
        {"up", 30},         // a short word nobody reviewed: at most 30
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wordlists::ScoreOf(word(c.word), sources), c.score) << c.word;
    }
    std::ostringstream out;
    wordlists::WriteScores(out, {word("voda"), word("yeti")}, sources);
    EXPECT_EQ(out.str(), "voda;70\r\nyeti;0\r\n");
}

}  // namespace
