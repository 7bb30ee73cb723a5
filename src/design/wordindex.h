// The word index: a word list read once, answering letter patterns and consonant keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/indexfile.h"
#include "model/file_gate.h"
#include "model/legend.h"
#include "model/text1250.h"

namespace design {

// Raised when a word list cannot be read to its end, or is refused. A file beside the list
// (its scores or avoided words) that is there but cannot be read refuses the list too, and
// is named as sideFile, with the gate's refusal. It names files as the system does, in UTF-8.
class WordListError : public TextError {
public:
    enum class Reason { Unreadable, NotAFile, TooLarge, TooManyLines };
    explicit WordListError(const std::string& what, Reason reason = Reason::Unreadable)
        : TextError(Utf8Text{what}), reason_(reason) {}
    WordListError(const std::string& what, std::string sideFile, FileRefusal refusal,
                  int errorNumber)
        : TextError(Utf8Text{what}),
          reason_(Reason::Unreadable),
          sideFile_(std::move(sideFile)),
          refusal_(refusal),
          errorNumber_(errorNumber) {}
    Reason reason() const { return reason_; }
    const std::string& SideFile() const { return sideFile_; }
    FileRefusal Refusal() const { return refusal_; }
    int ErrorNumber() const { return errorNumber_; }

private:
    Reason reason_;
    std::string sideFile_;
    FileRefusal refusal_ = FileRefusal::None;
    int errorNumber_ = 0;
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

// A word's legend key and a typed legend's (model/legend.h), in the engine's namespace too.
using ::ConsonantKey;
using ::KeyOfLegendText;

// The files of a word list, read whole: the list, and beside it "<list>.skore" and
// "<list>.vynechat" when they exist.
struct WordListFiles {
    std::string path;
    std::string list, scores, avoided;
    bool hasScores = false;
    bool hasAvoided = false;
};

// The same files in buffers of their own, for a start that only hashes them to find their
// index file.
struct WordListBuffers {
    std::string path;
    GatedBuffer list, scores, avoided;
    bool hasScores = false;
    bool hasAvoided = false;
    IndexSources Sources() const;
    WordListFiles Files() const;
};

// Only a regular file (links followed) of at most kWordListByteLimit bytes is read, and the
// same of the files beside it; throws WordListError otherwise.
WordListFiles ReadWordListFiles(const std::string& path);
WordListBuffers ReadWordListBuffers(const std::string& path);
// What an index made of those files is keyed by.
IndexSources SourcesOf(const WordListFiles& files);

// Every line of a list, in file order, exactly as the dictionary window compares them.
// Lines of up to kIndexedLength bytes are answered through per-position letter sets; longer
// ones (no crossword has them) are scanned.
// A line "slovo;skóre" is the word before the last ";" with that score; a line without one
// is the whole line with the default score.
// The index reads its tables in place from one image, made here or read from a file; a copy
// shares the image.
class WordIndex {
public:
    static constexpr std::size_t kIndexedLength = 100;

    // Reads the list from its first line; throws WordListError on a read error or past
    // kWordListLineLimit lines, and WordScoreError on a bad score.
    static WordIndex FromStream(std::istream& in);
    // Reads the list at path, then the scores of "<path>.skore" ("slovo;skóre" lines, for the
    // words it names) when it exists, and score 0 for the words of "<path>.vynechat", which
    // the designer never wants.
    static WordIndex FromFile(const std::string& path);
    // The same from files already read.
    static WordIndex FromFiles(const WordListFiles& files);
    // The index held in an image that owner keeps alive, or nothing when the image is not a
    // whole, undamaged one.
    static std::optional<WordIndex> FromImage(std::shared_ptr<const void> owner,
                                              std::span<const std::byte> image);

    // The image, to be written to a file, and the files it was made of.
    std::span<const std::byte> Image() const { return image_; }
    const IndexSources& Sources() const { return tables_.sources; }

    std::size_t Size() const { return tables_.scores.size(); }
    std::string_view Word(std::uint32_t id) const {
        return tables_.text.substr(tables_.offsets[id],
                                   tables_.offsets[id + 1] - tables_.offsets[id]);
    }
    // The words of one length, in file order.
    std::span<const std::uint32_t> OfLength(std::size_t length) const;

    // Words matching the pattern ("*" stands for exactly one byte; every other byte must be
    // equal), in file order, at most limit of them.
    std::vector<std::uint32_t> Match(std::string_view pattern, std::size_t limit) const;
    // Words whose consonant key is key and whose length is length, in file order.
    std::span<const std::uint32_t> WithKey(std::string_view key, std::size_t length) const;
    // The same, also matching the pattern (its length is the length), at most limit of them.
    std::vector<std::uint32_t> MatchKey(std::string_view key, std::string_view pattern,
                                        std::size_t limit) const;

    // One score 0–100 per word id.
    const std::vector<std::uint8_t>& Scores() const { return scores_; }
    std::uint8_t Score(std::uint32_t id) const { return tables_.scores[id]; }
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
    WordIndex() = default;
    std::vector<std::uint32_t> MatchLonger(std::string_view pattern, std::size_t limit) const;

    std::shared_ptr<const void> owner_;
    std::span<const std::byte> image_;
    IndexTables tables_;
    // A copy of the scores for the grade's vocabulary, which holds a vector (one byte a word).
    std::vector<std::uint8_t> scores_;
};

}  // namespace design
