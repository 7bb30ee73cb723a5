// The word index: a word list read once, answering letter patterns and consonant keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace design {

// A word list larger than any real one is refused rather than read without bound.
constexpr std::uintmax_t kWordListByteLimit = 64 * 1024 * 1024;
constexpr std::size_t kWordListLineLimit = 2'000'000;

// Raised when a word list cannot be read to its end, or is refused.
class WordListError : public std::runtime_error {
public:
    enum class Reason { Unreadable, NotAFile, TooLarge, TooManyLines };
    explicit WordListError(const std::string& what, Reason reason = Reason::Unreadable)
        : std::runtime_error(what), reason_(reason) {}
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

// Raised for a line "slovo;skóre" whose score is not a whole number from 0 to 100, or that
// has no word. The file is the list or the scores file beside it (empty for a stream); the
// line counts from 1.
class WordScoreError : public WordListError {
public:
    WordScoreError(std::string file, std::size_t line)
        : WordListError("bad score on line " + std::to_string(line) + " of " + file),
          file_(std::move(file)),
          line_(line) {}
    const std::string& File() const { return file_; }
    std::size_t Line() const { return line_; }

private:
    std::string file_;
    std::size_t line_;
};

// How common a word is, 0–100: a word of a list without scores is an ordinary word.
inline constexpr std::uint8_t kDefaultWordScore = 50;
// The common words a reader knows start here: measured on a judged sample of the Slovak
// list, this keeps the everyday words (hovoriť, iba, dnes, dom) and few odd ones.
inline constexpr std::uint8_t kCommonWordScore = 50;

// The sorted-consonant key of a word as a solver sees it in a legend: the word's consonants,
// upper case, in byte order (the legend shows them in alphabetical order, which is the same
// multiset). Vowels are the program's vowels; everything else counts as a consonant.
std::string ConsonantKey(std::string_view word);
// The same key made from a legend text the user typed ("KLŠ", "klš").
std::string KeyOfLegendText(std::string_view consonants);

// Every line of a list, in file order, exactly as the dictionary window compares them.
// Lines of up to kIndexedLength bytes are answered through per-position letter sets; longer
// ones (no crossword has them) are scanned.
// A line "slovo;skóre" is the word before the last ";" with that score; a line without one
// is the whole line with the default score.
class WordIndex {
public:
    static constexpr std::size_t kIndexedLength = 100;

    // Reads the list from its first line; throws WordListError on a read error or past
    // kWordListLineLimit lines, and WordScoreError on a bad score.
    static WordIndex FromStream(std::istream& in);
    // Only a regular file (links followed) of at most kWordListByteLimit bytes is read; then
    // the scores of "<path>.skore" ("slovo;skóre" lines, for the words it names) when it
    // exists, and score 0 for the words of "<path>.vynechat", which the designer never wants.
    static WordIndex FromFile(const std::string& path);

    std::size_t Size() const { return offsets_.size() - 1; }
    std::string_view Word(std::uint32_t id) const {
        return std::string_view(text_).substr(offsets_[id], offsets_[id + 1] - offsets_[id]);
    }
    // The words of one length, in file order.
    const std::vector<std::uint32_t>& OfLength(std::size_t length) const;

    // Words matching the pattern ("*" stands for exactly one byte; every other byte must be
    // equal), in file order, at most limit of them.
    std::vector<std::uint32_t> Match(std::string_view pattern, std::size_t limit) const;
    // Words whose consonant key is key and whose length is length, in file order.
    const std::vector<std::uint32_t>& WithKey(std::string_view key, std::size_t length) const;
    // The same, also matching the pattern (its length is the length), at most limit of them.
    std::vector<std::uint32_t> MatchKey(std::string_view key, std::string_view pattern,
                                        std::size_t limit) const;

    // One score 0–100 per word id.
    const std::vector<std::uint8_t>& Scores() const { return scores_; }
    std::uint8_t Score(std::uint32_t id) const { return scores_[id]; }
    // The words by score, best first; equal scores keep their order (the list's order for
    // the ids a search returns). At most limit of them.
    std::vector<std::uint32_t> BestFirst(std::vector<std::uint32_t> ids, std::size_t limit) const;

    // Bytes held by the index, for the memory budget.
    std::size_t MemoryBytes() const;

    // Bit i of PositionSet(length, position, byte) is set when word OfLength(length)[i] has
    // that byte at that position; nullptr when no word has. length <= kIndexedLength.
    const std::uint64_t* PositionSet(std::size_t length, std::size_t position,
                                     unsigned char byte) const;

private:
    struct Bucket {
        std::vector<std::uint32_t> ids;
        // For each position, 256 indexes into sets (-1 when no word has that byte there).
        std::vector<std::int32_t> table;
        std::vector<std::uint64_t> sets;  // words64() words per set
        std::size_t Words64() const { return (ids.size() + 63) / 64; }
    };
    struct KeyEntry {
        std::string key;  // length byte then the consonant key
        std::vector<std::uint32_t> ids;
    };

    void Build();
    // Reads "slovo;skóre" lines over the scores of the words they name.
    void ApplyScores(std::istream& in, const std::string& file);
    void ApplyAvoided(std::istream& in);
    const KeyEntry* FindKey(std::string_view key, std::size_t length) const;

    std::string text_;
    std::vector<std::uint32_t> offsets_{0};
    std::vector<std::uint8_t> scores_;
    std::vector<Bucket> buckets_;        // by length, up to kIndexedLength
    std::vector<std::uint32_t> longer_;  // longer lines, scanned
    std::vector<KeyEntry> keys_;         // sorted by key
};

}  // namespace design
