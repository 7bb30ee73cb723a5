// How common each word of the Slovak list is: a score 0–100 from the Debian sources and
// the committed review of short and odd words.
#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace wordlists {

// An ordinary word; the scale of scored construction lists.
inline constexpr int kOrdinaryScore = 50;
// Words of up to this many letters are told apart by the review alone: web text is full
// of "al", "up", "mm".
inline constexpr std::size_t kReviewedLength = 3;
// The most an unreviewed short word gets: below an ordinary word.
inline constexpr int kUnreviewedShortScore = 30;
// Words of up to this many letters that only web text attests are mostly abbreviations
// (napr, dopr, syst) and foreign tokens (cash, crash, that): the review must vouch for them.
inline constexpr std::size_t kWebOnlyShortLength = 5;
// What such a word gets unreviewed: just below an ordinary word, so no fill uses it.
inline constexpr int kWebOnlyShortScore = 45;

// What the sources say of one word.
struct Evidence {
    bool attested = false;   // in the web text behind tesseract-ocr-slk's word list
    bool tagged = false;     // hunspell-sk names its part of speech
    bool inflects = false;   // hunspell-sk gives it endings: a stem, not a stray form
    bool thesaurus = false;  // a word of mythes-sk, headword or synonym
};

// The score the sources alone give (see the note in data/slova/posudene.txt).
int EvidenceScore(const Evidence& evidence);

// A line of a scores file that is not "slovo;skóre"; line counts from 1.
class ScoreLineError : public std::runtime_error {
public:
    ScoreLineError(int line, const std::string& what)
        : std::runtime_error(what), line_(line) {}
    int Line() const { return line_; }

private:
    int line_;
};

// Reads "slovo;skóre" lines in UTF-8 (empty lines and lines starting with "#" skipped)
// into Windows-1250 words and scores 0–100. Throws ScoreLineError on the first bad line:
// no word, a word that is not lower-case letters of Windows-1250, a score that is not a
// whole number 0–100, a word given twice.
std::unordered_map<std::string, int> ReadReviewedScores(std::istream& in);
// The same, adding to the scores of the review files read before: a word one of them
// judged already is a bad line too, so that no word is judged twice unawares.
void ReadReviewedScores(std::istream& in, std::unordered_map<std::string, int>& scores);

// The list words (Windows-1250) among the lines of a word-list dump in UTF-8: only the
// lower-case forms count, a capital is a name or the start of a sentence.
std::unordered_set<std::string> ReadAttestedWords(std::istream& in);

// Every one-word headword and synonym of a MyThes thesaurus (.dat, UTF-8).
std::unordered_set<std::string> ReadThesaurusWords(std::istream& in);

struct StemFacts {
    bool tagged = false;
    bool inflects = false;
};
// The tags and affix flags of every stem of a hunspell .dic (UTF-8).
std::unordered_map<std::string, StemFacts> ReadStemFacts(std::istream& in);

struct ScoreSources {
    std::unordered_map<std::string, StemFacts> stems;
    std::unordered_set<std::string> attested;
    std::unordered_set<std::string> thesaurus;
    std::unordered_map<std::string, int> reviewed;
    std::unordered_set<std::string> avoided;
};

// The avoid list wins, then the review, then the evidence (capped for short words).
int ScoreOf(const std::string& word, const ScoreSources& sources);
Evidence EvidenceOf(const std::string& word, const ScoreSources& sources);

// "slovo;skóre" a line, in the words' order, each line ended by CR LF.
void WriteScores(std::ostream& out, const std::vector<std::string>& words,
                 const ScoreSources& sources);

}  // namespace wordlists
