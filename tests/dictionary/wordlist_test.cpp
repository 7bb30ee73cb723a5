// The word-list maker: which source words reach the lists, their bytes, order and line ends.
#include "wordlist.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/text1250.h"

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

}  // namespace
