// The word index: buckets by length with per-position byte sets, and a consonant-key table.
#include "design/wordindex.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "model/cross.h"
#include "model/text1250.h"

namespace design {

namespace {

// Cuts spaces and tabs only. The result is a view into the caller's text and lives no longer than
// that text.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The word is a view into the line it came from. A line without a semicolon keeps the default
// score; bad has to be checked before the score is used.
struct ScoredLine {
    std::string_view word;
    std::uint8_t score = kDefaultWordScore;
    bool scored = false;  // the line had ";"
    bool bad = false;     // ... and no word, or no score 0–100 after it
};

// Splits at the last semicolon, so "dom ; 85" gives "dom" and 85, and "a;b;7" gives "a;b" and 7.
// Blanks are trimmed only when there is a semicolon; a plain line is the word exactly as it
// stands.
ScoredLine SplitScored(std::string_view line) {
    ScoredLine out;
    const auto semicolon = line.rfind(';');
    if (semicolon == std::string_view::npos) {
        out.word = line;
        return out;
    }
    out.scored = true;
    out.word = TrimBlanks(line.substr(0, semicolon));
    const std::string_view digits = TrimBlanks(line.substr(semicolon + 1));
    unsigned value = 0;
    // More than three digits are refused here, before the loop: a long number may wrap around in
    // value and come out under 100, but bad is already set by then.
    out.bad = out.word.empty() || digits.empty() || digits.size() > 3;
    for (char c : digits) {
        if (c < '0' || c > '9') out.bad = true;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    out.bad = out.bad || value > 100;
    // A good value is at most 100 at this point, so it fits the byte.
    out.score = static_cast<std::uint8_t>(out.bad ? 0 : value);
    return out;
}

// Calls each with every line of the stream, without its CR LF or LF.
template <typename Each>
void ForEachLine(const std::string& all, Each each) {
    // A newline at the very end starts no further line, while an empty line in between is passed
    // on: "a\n\nb" gives "a", "" and "b". The views passed to each point into all.
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        std::size_t stop = end;
        // The test against start keeps an empty first line from reading before the text.
        if (stop > start && all[stop - 1] == '\r') --stop;
        each(std::string_view(all).substr(start, stop - start));
        start = end + 1;
    }
}

// Reaching the end sets no bad bit, so only a real read error throws and a list cut short by one
// is not taken for a whole list.
std::string ReadAll(std::istream& in) {
    std::string all(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) throw WordListError("the word list could not be read to its end");
    return all;
}

// Puts the length in one byte ahead of the key, so words that share a key but not a length get
// separate entries. The length must fit that byte; WithKey checks it against kIndexedLength first.
std::string LengthKey(std::string_view key, std::size_t length) {
    std::string full(1, static_cast<char>(static_cast<unsigned char>(length)));
    full.append(key);
    return full;
}

// The words of a list as read: one after another, where each ends, and its score.
struct ListWords {
    std::string text;
    // Each end is one past the word's last byte and also the next word's start: "domles" with ends
    // 3 and 6 gives word 1 as the three bytes from 3, "les".
    std::vector<std::uint32_t> ends;
    std::vector<std::uint8_t> scores;
    std::string_view Word(std::size_t id) const {
        const std::uint32_t start = id == 0 ? 0 : ends[id - 1];
        return std::string_view(text).substr(start, ends[id] - start);
    }
};

// One read of the whole list; the lines are split as getline would split them.
ListWords SplitList(const std::string& all, const std::string& file) {
    // Counts as ForEachLine does, adding one for a last line without a newline: "a\nb" is 2. The
    // limit is thus applied before anything is reserved or parsed.
    const auto lines = static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) +
                       (!all.empty() && all.back() != '\n' ? 1 : 0);
    if (lines > kWordListLineLimit) {
        throw WordListError("the word list has too many lines",
                            WordListError::Reason::TooManyLines);
    }
    ListWords words;
    // Words are parts of their lines, so the joined text cannot outgrow the input and is allocated
    // once.
    words.text.reserve(all.size());
    words.ends.reserve(lines);
    words.scores.reserve(lines);
    std::size_t number = 0;
    ForEachLine(all, [&](std::string_view line) {
        ++number;
        const ScoredLine scored = SplitScored(line);
        // One bad line stops the whole list. An empty line is not bad: it becomes an empty word,
        // which keeps a word's id equal to its line number less one, as ApplyScores expects.
        if (scored.bad) throw WordScoreError(file, number);
        words.text.append(scored.word);
        words.ends.push_back(static_cast<std::uint32_t>(words.text.size()));
        words.scores.push_back(scored.score);
    });
    return words;
}

// Reads "slovo;skóre" lines over the scores of the words they name.
void ApplyScores(ListWords& words, const std::string& all, const std::string& file) {
    // Filled on the first line that is out of step with the list, so a score file in list order
    // never pays for the table. Its keys are views into words.text, which must not change
    // meanwhile.
    std::unordered_map<std::string_view, std::uint32_t> ids;
    std::size_t number = 0;
    const std::size_t size = words.ends.size();
    ForEachLine(all, [&](std::string_view line) {
        ++number;
        // Skipped only after it was counted, so error line numbers and the match by position stay
        // right.
        if (line.empty()) return;
        const ScoredLine scored = SplitScored(line);
        // Unlike in the list itself, a line here without a score is an error.
        if (scored.bad || !scored.scored) throw WordScoreError(file, number);
        // The scores made with a list come in its order; look the word up only otherwise.
        const std::size_t id = number - 1;
        if (id < size && words.Word(id) == scored.word) {
            words.scores[id] = scored.score;
            return;
        }
        if (ids.empty()) {
            // Goes from the last id to the first, so for a word listed twice the earlier id
            // overwrites the later one and gets the score.
            for (auto i = static_cast<std::uint32_t>(size); i-- > 0;) ids[words.Word(i)] = i;
        }
        // A scored word that the list lacks is ignored.
        if (const auto it = ids.find(scored.word); it != ids.end()) {
            words.scores[it->second] = scored.score;
        }
    });
}

// Compares whole lines, untrimmed, with the words and gives every copy of an avoided word score 0.
// The word stays in the list and keeps its id.
void ApplyAvoided(ListWords& words, const std::string& all) {
    std::unordered_set<std::string_view> avoided;
    ForEachLine(all, [&](std::string_view line) { avoided.insert(line); });
    for (std::size_t id = 0; id < words.ends.size(); ++id) {
        if (avoided.count(words.Word(id)) != 0) words.scores[id] = 0;
    }
}

// Never returns: each branch throws. The default also covers a missing list, which is an error
// here although a missing side file is not.
[[noreturn]] void RefuseList(const std::string& path, FileRefusal refusal) {
    switch (refusal) {
        case FileRefusal::NotAFile:
            throw WordListError("the word list is not a file: " + path,
                                WordListError::Reason::NotAFile);
        case FileRefusal::TooLarge:
            throw WordListError("the word list is too large: " + path,
                                WordListError::Reason::TooLarge);
        default:
            throw WordListError("the word list cannot be opened: " + path);
    }
}

// A file beside the list: absent is fine, anything else the gate refuses stops the list.
bool ReadSideFile(const std::string& path, GatedBuffer& into) {
    // Missing has to be tested before Ok, since it is a refusal too and would otherwise throw.
    into = ReadGatedBuffer(path, kWordListByteLimit);
    if (into.refusal == FileRefusal::Missing) return false;
    if (!into.Ok()) {
        throw WordListError("a file beside the word list cannot be read: " + path, path,
                            into.refusal, into.errorNumber);
    }
    return true;
}

}  // namespace

// The list comes first: if it is refused, this throws before either side file is opened.
WordListBuffers ReadWordListBuffers(const std::string& path) {
    WordListBuffers buffers;
    buffers.path = path;
    buffers.list = ReadGatedBuffer(path, kWordListByteLimit);
    if (!buffers.list.Ok()) RefuseList(path, buffers.list.refusal);
    buffers.hasScores = ReadSideFile(path + ".skore", buffers.scores);
    buffers.hasAvoided = ReadSideFile(path + ".vynechat", buffers.avoided);
    return buffers;
}

WordListFiles ReadWordListFiles(const std::string& path) {
    return ReadWordListBuffers(path).Files();
}

// An absent side file gets a default Source, not the source of an empty text. SourcesOf builds the
// same three in the same order from WordListFiles; the two must stay in step.
IndexSources WordListBuffers::Sources() const {
    return {SourceOf(list.View()), hasScores ? SourceOf(scores.View()) : IndexSources::Source{},
            hasAvoided ? SourceOf(avoided.View()) : IndexSources::Source{}};
}

// The flags are carried over because an absent side file and an empty one would otherwise look
// alike.
WordListFiles WordListBuffers::Files() const {
    WordListFiles files;
    files.path = path;
    files.list = list.View();
    if (hasScores) files.scores = scores.View();
    if (hasAvoided) files.avoided = avoided.View();
    files.hasScores = hasScores;
    files.hasAvoided = hasAvoided;
    return files;
}

IndexSources SourcesOf(const WordListFiles& files) {
    return {SourceOf(files.list), files.hasScores ? SourceOf(files.scores) : IndexSources::Source{},
            files.hasAvoided ? SourceOf(files.avoided) : IndexSources::Source{}};
}

// Only the list text is set; a stream has no side files beside it.
WordIndex WordIndex::FromStream(std::istream& in) {
    WordListFiles files;
    files.list = ReadAll(in);
    return FromFiles(files);
}

WordIndex WordIndex::FromFile(const std::string& path) {
    return FromFiles(ReadWordListFiles(path));
}

// Avoided words come after scores, so their 0 wins over a score the side file gives them. A list
// just built goes through the same FromImage as a ready image.
WordIndex WordIndex::FromFiles(const WordListFiles& files) {
    ListWords words = SplitList(files.list, files.path);
    if (files.hasScores) ApplyScores(words, files.scores, files.path + ".skore");
    if (files.hasAvoided) ApplyAvoided(words, files.avoided);
    auto image = std::make_shared<const std::vector<std::uint64_t>>(
        MakeIndexImage({words.text, words.ends, words.scores}, SourcesOf(files)));
    // Taken before the image pointer is moved. The move hands over ownership without moving the
    // vector's data, so the bytes stay where they are.
    const auto bytes = std::as_bytes(std::span(*image));
    // An image made here always reads back; anything else is a fault of this program.
    std::optional<WordIndex> index = FromImage(std::move(image), bytes);
    if (!index) throw std::logic_error("the word index made from a list does not read back");
    return std::move(*index);
}

// The span owns nothing, so owner must keep its bytes alive; the index holds on to it for that
// reason. An image that ReadIndexImage refuses gives nullopt.
std::optional<WordIndex> WordIndex::FromImage(std::shared_ptr<const void> owner,
                                              std::span<const std::byte> image) {
    std::optional<IndexTables> tables = ReadIndexImage(image);
    if (!tables) return std::nullopt;
    WordIndex index;
    index.owner_ = std::move(owner);
    index.image_ = image;
    index.tables_ = std::move(*tables);
    index.scores_.assign(index.tables_.scores.begin(), index.tables_.scores.end());
    return index;
}

// Sorts before cutting, so the limit keeps the best, and equal scores stay in the order given: ids
// 4, 7, 9 with scores 50, 80, 50 and limit 2 give 7, 4.
std::vector<std::uint32_t> WordIndex::BestFirst(std::vector<std::uint32_t> ids,
                                                std::size_t limit) const {
    std::stable_sort(ids.begin(), ids.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return scores_[a] > scores_[b]; });
    if (ids.size() > limit) ids.resize(limit);
    return ids;
}

// The table has 256 entries per position: position 2 and byte 65 read entry 577. A negative slot
// means no word of this length has that byte there. The length must be within kIndexedLength,
// which Match checks first.
const std::uint64_t* WordIndex::PositionSet(std::size_t length, std::size_t position,
                                            unsigned char byte) const {
    const IndexTables::Bucket& bucket = tables_.buckets[length];
    if (bucket.ids.empty()) return nullptr;
    const std::int32_t slot = bucket.table[position * 256 + byte];
    if (slot < 0) return nullptr;
    // Sets lie end to end, Words64 words each: slot 3 with two words a set starts at word 6.
    return bucket.sets.data() + static_cast<std::size_t>(slot) * bucket.Words64();
}

std::span<const std::uint32_t> WordIndex::OfLength(std::size_t length) const {
    // Longer words have no bucket, so the result is empty for them even when the list has some;
    // Match still finds those.
    if (length <= kIndexedLength) return tables_.buckets[length].ids;
    return {};
}

namespace {

// "*" stands for any one byte; the word has the pattern's length.
bool FitsPattern(std::string_view pattern, std::string_view word) {
    bool match = true;
    for (std::size_t i = 0; i < word.size() && match; ++i) {
        match = pattern[i] == '*' || pattern[i] == word[i];
    }
    return match;
}

}  // namespace

// Words longer than the index has buckets for are few: each is looked at.
std::vector<std::uint32_t> WordIndex::MatchLonger(std::string_view pattern,
                                                  std::size_t limit) const {
    std::vector<std::uint32_t> found;
    for (std::uint32_t id : tables_.longer) {
        const std::string_view word = Word(id);
        // Sizes are compared first because FitsPattern reads the pattern at each of the word's
        // positions.
        if (word.size() != pattern.size() || !FitsPattern(pattern, word)) continue;
        found.push_back(id);
        // Tested after adding, so a limit of 0 would still return one word; Match returns earlier
        // for 0.
        if (found.size() >= limit) break;
    }
    return found;
}

// Intersects one bit set per fixed letter, where bit i stands for the i-th word of the bucket, and
// so compares no word's text. Results come in bucket order, up to the limit.
std::vector<std::uint32_t> WordIndex::Match(std::string_view pattern, std::size_t limit) const {
    std::vector<std::uint32_t> found;
    if (limit == 0) return found;
    // The hint keeps the bucket walk the straight path: without it a lookup measured 15 %
    // slower (design_bench BM_PatternLookup) once the long words went to a function.
    if (pattern.size() > kIndexedLength) [[unlikely]] {
        return MatchLonger(pattern, limit);
    }
    const IndexTables::Bucket& bucket = tables_.buckets[pattern.size()];
    if (bucket.ids.empty()) return found;
    std::vector<const std::uint64_t*> sets;
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        // A "*" adds no set. With nothing but stars the bits below stay all ones and every word of
        // the length matches.
        if (pattern[p] == '*') continue;
        const std::uint64_t* set =
            PositionSet(pattern.size(), p, static_cast<unsigned char>(pattern[p]));
        if (set == nullptr) return found;
        sets.push_back(set);
    }
    // The words whose bit is set in every set, in order.
    const std::size_t words64 = bucket.Words64();
    for (std::size_t w = 0; w < words64; ++w) {
        std::uint64_t bits = ~std::uint64_t{0};
        for (const std::uint64_t* set : sets) bits &= set[w];
        while (bits != 0) {
            // Bit 5 of word 1 is the bucket's entry 69; the next line clears that lowest bit so
            // the loop moves on.
            const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            bits &= bits - 1;
            // The last word may have bits beyond the bucket's end, as with the all-star pattern,
            // and they stand for no entry.
            if (i >= bucket.ids.size()) break;
            found.push_back(bucket.ids[i]);
            if (found.size() >= limit) return found;
        }
    }
    return found;
}

// A binary search over the stored keys, each led by its length byte. It relies on the keys being
// sorted in the byte order that string_view compares by.
std::span<const std::uint32_t> WordIndex::WithKey(std::string_view key, std::size_t length) const {
    if (length == 0 || length > kIndexedLength) return {};
    const std::string full = LengthKey(key, length);
    // The ends hold one entry more than there are keys, so key k runs from entry k to entry k + 1.
    const std::size_t keys = tables_.keyEnds.size() - 1;
    const auto keyAt = [this](std::size_t k) {
        return tables_.keyText.substr(tables_.keyEnds[k],
                                      tables_.keyEnds[k + 1] - tables_.keyEnds[k]);
    };
    std::size_t low = 0;
    std::size_t high = keys;
    // Keys before low are less than full, and those from high on are not; the loop ends at the
    // first key not less than full.
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (keyAt(middle) < full) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    // The end is tested first, since keyAt(keys) would read past keyEnds.
    if (low == keys || keyAt(low) != full) return {};
    return tables_.keyIds.subspan(tables_.keyIdEnds[low],
                                  tables_.keyIdEnds[low + 1] - tables_.keyIdEnds[low]);
}

// The pattern's size picks the length, so the words compared are as long as the pattern. An empty
// pattern, or one beyond kIndexedLength, finds nothing.
std::vector<std::uint32_t> WordIndex::MatchKey(std::string_view key, std::string_view pattern,
                                               std::size_t limit) const {
    std::vector<std::uint32_t> found;
    for (std::uint32_t id : WithKey(key, pattern.size())) {
        // Tested before adding, so a limit of 0 gives an empty result without a check of its own.
        if (found.size() >= limit) break;
        const std::string_view word = Word(id);
        bool match = true;
        for (std::size_t i = 0; i < word.size() && match; ++i) {
            match = pattern[i] == '*' || pattern[i] == word[i];
        }
        if (match) found.push_back(id);
    }
    return found;
}

// Adds the vectors by capacity, not size, since reserved space is held as well.
std::size_t WordIndex::MemoryBytes() const {
    return image_.size() + scores_.capacity() +
           tables_.buckets.capacity() * sizeof(IndexTables::Bucket);
}

}  // namespace design
