// Word scores: reading the sources and the review, and the rule that joins them.
#include "scores.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "wordlist.h"

namespace wordlists {
namespace {

// Returns a view into the caller's text, valid as long as that text is. A carriage return is
// dropped at the end, since getline leaves it there in files with CR LF lines.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

// The first matching rule wins, so the strongest evidence is tested first. Thesaurus and lemma
// without web text give 40; the thesaurus alone gives 10, the same as no evidence.
int EvidenceScore(const Evidence& e) {
    // Measured on a judged sample: web text together with hunspell's word classes keeps
    // most common words and few odd ones; the thesaurus marks the everyday ones among them.
    // Web text alone holds adverbs and particles (dnes, nikdy) but also stray forms.
    const bool lemma = e.tagged || e.inflects;
    if (e.attested && lemma) return e.thesaurus ? 70 : 60;
    if (e.attested) return kOrdinaryScore;
    if (e.thesaurus && lemma) return 40;
    if (lemma) return 25;
    return 10;
}

std::unordered_map<std::string, int> ReadReviewedScores(std::istream& in) {
    std::unordered_map<std::string, int> scores;
    ReadReviewedScores(in, scores);
    return scores;
}

// Adds to the map it is given, so several files can be read one after another. The first bad line
// ends the reading with an exception that carries its number.
void ReadReviewedScores(std::istream& in, std::unordered_map<std::string, int>& scores) {
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // The last semicolon divides the line: "slovo ; 60" gives the word "slovo" and the digits
        // "60".
        const auto semicolon = line.rfind(';');
        const std::string_view word =
            Trim(semicolon == std::string_view::npos ? line : line.substr(0, semicolon));
        if (word.empty()) throw ScoreLineError(number, "no word");
        if (semicolon == std::string_view::npos) throw ScoreLineError(number, "no \";score\"");
        const std::string_view digits = Trim(line.substr(semicolon + 1));
        int score = -1;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), score);
        // from_chars stops quietly at the first character that is no digit, so the end must be
        // compared too, or "60x" would pass as 60. It does accept a minus sign, hence the test for
        // negative scores.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
            score < 0 || score > 100) {
            throw ScoreLineError(number, "the score is not a whole number from 0 to 100");
        }
        // Stored in the form ListWord gives, since ScoreOf looks words up as they stand in the
        // list.
        const auto listed = ListWord(word);
        if (!listed) {
            throw ScoreLineError(number,
                                 "the word is not lower-case letters in UTF-8 that Windows-1250 "
                                 "can hold");
        }
        // emplace changes nothing when the word is already there, so even a repeat with the same
        // score is an error.
        if (!scores.emplace(*listed, score).second) {
            throw ScoreLineError(number,
                                 "the word was scored before, here or in another review file");
        }
    }
    // An ordinary end of file does not set bad(). The line that could not be read is the one after
    // the last counted.
    if (in.bad()) throw ScoreLineError(number + 1, "read error");
}

// Lines that ListWord refuses are skipped without a message, unlike in the review, where they stop
// the reading.
std::unordered_set<std::string> ReadAttestedWords(std::istream& in) {
    std::unordered_set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (auto word = ListWord(Trim(line))) words.insert(std::move(*word));
    }
    return words;
}

// Treats whatever stands between bars as a possible word and leaves the choice to ListWord.
// "dom|budova (term.)" offers "dom" and "budova".
std::unordered_set<std::string> ReadThesaurusWords(std::istream& in) {
    std::unordered_set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        std::string_view rest = line;
        while (!rest.empty()) {
            const auto bar = rest.find('|');
            std::string_view field = rest.substr(0, bar);
            rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
            // "slovo (term.)": the note in brackets is no part of the word.
            if (const auto bracket = field.find(" ("); bracket != std::string_view::npos) {
                field = field.substr(0, bracket);
            }
            if (auto word = ListWord(Trim(field))) words.insert(std::move(*word));
        }
    }
    return words;
}

std::unordered_map<std::string, StemFacts> ReadStemFacts(std::istream& in) {
    std::unordered_map<std::string, StemFacts> stems;
    std::string line;
    while (std::getline(in, line)) {
        const auto word = ListWord(SourceWord(line, SourceKind::Hunspell));
        if (!word) continue;
        // A word may have several entries; a fact found in one of them holds for the word.
        StemFacts& facts = stems[*word];
        facts.tagged = facts.tagged || line.find(" po:") != std::string::npos;
        const auto slash = line.find('/');
        // A slash counts only before the first blank: "dom/AB po:x" inflects, "dom po:a/b" does
        // not. With no blank at all find_first_of gives npos, which is greater than any slash
        // position.
        facts.inflects = facts.inflects || (slash != std::string::npos &&
                                            line.find_first_of(" \t") > slash);
    }
    return stems;
}

Evidence EvidenceOf(const std::string& word, const ScoreSources& sources) {
    Evidence evidence;
    if (const auto it = sources.stems.find(word); it != sources.stems.end()) {
        evidence.tagged = it->second.tagged;
        evidence.inflects = it->second.inflects;
    }
    evidence.attested = sources.attested.count(word) != 0;
    evidence.thesaurus = sources.thesaurus.count(word) != 0;
    return evidence;
}

// The order is the rule: an avoided word gets 0 even if reviewed, and a reviewed score is returned
// before the limits for short words can lower it.
int ScoreOf(const std::string& word, const ScoreSources& sources) {
    if (sources.avoided.count(word) != 0) return 0;
    if (const auto it = sources.reviewed.find(word); it != sources.reviewed.end()) {
        return it->second;
    }
    const Evidence evidence = EvidenceOf(word, sources);
    // The limits below go through std::min, so they can lower this score but never raise it.
    const int score = EvidenceScore(evidence);
    // Windows-1250: one byte a letter.
    if (word.size() <= kReviewedLength) return std::min(score, kUnreviewedShortScore);
    const bool webOnly = evidence.attested && !evidence.tagged && !evidence.inflects;
    if (webOnly && word.size() <= kWebOnlyShortLength) return std::min(score, kWebOnlyShortScore);
    return score;
}

void WriteScores(std::ostream& out, const std::vector<std::string>& words,
                 const ScoreSources& sources) {
    // Keeps the order of the words, one line for each. The words must be in the same form as the
    // keys of the sources, or the lookups find nothing.
    for (const std::string& word : words) out << word << ';' << ScoreOf(word, sources) << "\r\n";
}

}  // namespace wordlists
