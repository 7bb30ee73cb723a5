// The word index: buckets by length with per-position byte sets, and a consonant-key table.
#include "design/wordindex.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "model/cross.h"
#include "model/text1250.h"

namespace design {

namespace {

// Loads a word list into one text buffer with parallel scores and answers lookups by length, by
// letter pattern and by consonant key. FromFile checks and reads the file, hands the bytes to
// FromStream, which splits the lines and calls Build, and then applies the optional score and
// avoid files. Build must run before a lookup, as it fills the length buckets, the position sets
// and the sorted key table. A word's id is its place in the list, and lookups return ids in that
// order unless BestFirst sorts them by score. The empty vector here lets lookups that return a
// reference answer "nothing found".
const std::vector<std::uint32_t> kNoWords;

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The word is a view into the line it was split from, so it must not outlive that text.
struct ScoredLine {
    std::string_view word;
    std::uint8_t score = kDefaultWordScore;
    bool scored = false;  // the line had ";"
    bool bad = false;     // ... and no word, or no score 0–100 after it
};

ScoredLine SplitScored(std::string_view line) {
    ScoredLine out;
    // The last semicolon splits the line, so "A;B;50" is the word "A;B" with score 50. A line
    // without one is taken whole, blanks included, with the default score.
    const auto semicolon = line.rfind(';');
    if (semicolon == std::string_view::npos) {
        out.word = line;
        return out;
    }
    out.scored = true;
    out.word = TrimBlanks(line.substr(0, semicolon));
    const std::string_view digits = TrimBlanks(line.substr(semicolon + 1));
    unsigned value = 0;
    // At most three digits are taken, so a long number that wraps around in the loop below is
    // already marked bad.
    out.bad = out.word.empty() || digits.empty() || digits.size() > 3;
    for (char c : digits) {
        if (c < '0' || c > '9') out.bad = true;
        // For "40" value goes 0, 4, 40. A character that is no digit spoils value, but bad is set
        // by then and the score becomes 0.
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    out.bad = out.bad || value > 100;
    out.score = static_cast<std::uint8_t>(out.bad ? 0 : value);
    return out;
}

// Calls each with every line of the stream, without its CR LF or LF.
template <typename Each>
void ForEachLine(const std::string& all, Each each) {
    // A final newline does not start another line, while blank lines in between are passed on:
    // "A\r\n\nB" gives "A", "" and "B". The views point into all, which must outlive whatever
    // keeps them.
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        std::size_t stop = end;
        // The test against start keeps a blank line from looking at the byte before it.
        if (stop > start && all[stop - 1] == '\r') --stop;
        each(std::string_view(all).substr(start, stop - start));
        start = end + 1;
    }
}

std::string ReadAll(std::istream& in) {
    std::string all(std::istreambuf_iterator<char>(in), {});
    // Reaching the end of the stream is normal; only bad() tells of a real read error, which would
    // otherwise pass for a shorter list.
    if (in.bad()) throw WordListError("the word list could not be read to its end");
    return all;
}

// Puts the length before the key as one byte, so that one sorted table serves all lengths: key
// "BRT" with length 5 becomes the byte 5 followed by "BRT". Callers keep the length within
// kIndexedLength.
std::string LengthKey(std::string_view key, std::size_t length) {
    std::string full(1, static_cast<char>(static_cast<unsigned char>(length)));
    full.append(key);
    return full;
}

}  // namespace

// Sorting makes the key independent of the letters' order, and repeated consonants stay repeated:
// "strom" gives "MRST". A word without consonants gives an empty key.
std::string ConsonantKey(std::string_view word) {
    std::string key;
    for (char c : word) {
        if (IsConsonant(c)) key.push_back(UpperChar(c));
    }
    std::sort(key.begin(), key.end());
    return key;
}

// Must sort and upper-case exactly as ConsonantKey does, or a typed legend would miss its words:
// "t r s" gives "RST". Only spaces are dropped; other characters stay in the key.
std::string KeyOfLegendText(std::string_view consonants) {
    std::string key;
    for (char c : consonants) {
        if (c != ' ') key.push_back(UpperChar(c));
    }
    std::sort(key.begin(), key.end());
    return key;
}

WordIndex WordIndex::FromStream(std::istream& in) {
    WordIndex index;
    // One read of the whole list; the lines are split as getline would split them.
    const std::string all = ReadAll(in);
    // An unterminated last line counts too: "A\nB" has one newline and two lines, "A\nB\n" two
    // newlines and also two lines. An empty list has none.
    const auto lines = static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) +
                       (!all.empty() && all.back() != '\n' ? 1 : 0);
    if (lines > kWordListLineLimit) {
        throw WordListError("the word list has too many lines",
                            WordListError::Reason::TooManyLines);
    }
    index.text_.reserve(all.size());
    std::size_t number = 0;
    ForEachLine(all, [&](std::string_view line) {
        ++number;
        const ScoredLine scored = SplitScored(line);
        // No file name is known here; FromFile catches the error and throws it again with the path
        // and the same line number.
        if (scored.bad) throw WordScoreError({}, number);
        // A blank line is stored as an empty word, so ids stay in step with line numbers, which
        // ApplyScores relies on. The offset pushed next is the end of this word in text_.
        index.text_.append(scored.word);
        index.offsets_.push_back(static_cast<std::uint32_t>(index.text_.size()));
        index.scores_.push_back(scored.score);
    });
    index.Build();
    return index;
}

WordIndex WordIndex::FromFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found || error) {
        throw WordListError("the word list cannot be opened: " + path);
    }
    // A directory or a device is turned away before file_size and the read, which make sense only
    // for a regular file.
    if (status.type() != std::filesystem::file_type::regular) {
        throw WordListError("the word list is not a file: " + path,
                            WordListError::Reason::NotAFile);
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kWordListByteLimit) {
        throw WordListError("the word list is too large: " + path, WordListError::Reason::TooLarge);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw WordListError("the word list cannot be opened: " + path);
    std::string all;
    all.reserve(static_cast<std::size_t>(size));
    std::vector<char> chunk(1 << 16);
    // A file that grows while it is read is held to the same limit.
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
        all.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (all.size() > kWordListByteLimit) {
            throw WordListError("the word list is too large: " + path,
                                WordListError::Reason::TooLarge);
        }
    }
    if (in.bad()) throw WordListError("the word list could not be read to its end");
    std::istringstream bytes(std::move(all), std::ios::binary);
    WordIndex index;
    try {
        index = FromStream(bytes);
    } catch (const WordScoreError& e) {
        throw WordScoreError(path, e.Line());
    }
    // Both side files are optional, and one that cannot be opened is passed over. Scores come
    // first, so that a word in the avoid file ends at 0 whatever the score file gave it.
    if (std::ifstream scores(path + ".skore", std::ios::binary); scores) {
        index.ApplyScores(scores, path + ".skore");
    }
    if (std::ifstream avoided(path + ".vynechat", std::ios::binary); avoided) {
        index.ApplyAvoided(avoided);
    }
    return index;
}

void WordIndex::ApplyScores(std::istream& in, const std::string& file) {
    const std::string all = ReadAll(in);
    std::unordered_map<std::string_view, std::uint32_t> ids;
    std::size_t number = 0;
    ForEachLine(all, [&](std::string_view line) {
        ++number;
        // A blank line is skipped only after it was counted, which keeps the later lines in step
        // with the ids.
        if (line.empty()) return;
        const ScoredLine scored = SplitScored(line);
        // Unlike in the word list, a line without a score is an error here.
        if (scored.bad || !scored.scored) throw WordScoreError(file, number);
        // The scores made with a list come in its order; look the word up only otherwise.
        const std::size_t id = number - 1;
        if (id < Size() && Word(static_cast<std::uint32_t>(id)) == scored.word) {
            scores_[id] = scored.score;
            return;
        }
        if (ids.empty()) {
            // Walking backwards lets the lowest id win for a repeated word: with copies at 3 and
            // 8, 8 is stored first and 3 replaces it. The map is built at the first line out of
            // step, so a file in list order never pays for it.
            for (std::uint32_t i = Size(); i-- > 0;) ids[Word(i)] = i;
        }
        // A scored word that the list does not hold is ignored.
        if (const auto it = ids.find(scored.word); it != ids.end()) {
            scores_[it->second] = scored.score;
        }
    });
}

// Compares whole lines byte for byte, without trimming or changing case, and sets the score of
// each matching entry to 0, repeated words included. The words stay in the index and can still be
// found.
void WordIndex::ApplyAvoided(std::istream& in) {
    const std::string all = ReadAll(in);
    std::unordered_set<std::string_view> avoided;
    ForEachLine(all, [&](std::string_view line) { avoided.insert(line); });
    for (std::uint32_t id = 0; id < Size(); ++id) {
        if (avoided.count(Word(id)) != 0) scores_[id] = 0;
    }
}

std::vector<std::uint32_t> WordIndex::BestFirst(std::vector<std::uint32_t> ids,
                                                std::size_t limit) const {
    // The stable sort keeps equal scores in the order given: ids 4, 7, 9 with scores 50, 80, 50
    // come out as 7, 4, 9. The cut to limit must follow the sort, or better words further back
    // would be lost.
    std::stable_sort(ids.begin(), ids.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return scores_[a] > scores_[b]; });
    if (ids.size() > limit) ids.resize(limit);
    return ids;
}

// Expects a fresh index: buckets_ is reset, but longer_ and keys_ are only appended to.
void WordIndex::Build() {
    buckets_.assign(kIndexedLength + 1, Bucket{});
    for (std::uint32_t id = 0; id < Size(); ++id) {
        const std::size_t length = Word(id).size();
        if (length <= kIndexedLength) {
            buckets_[length].ids.push_back(id);
        } else {
            longer_.push_back(id);
        }
    }
    for (std::size_t length = 1; length <= kIndexedLength; ++length) {
        Bucket& bucket = buckets_[length];
        if (bucket.ids.empty()) continue;
        // The table maps a position and a byte to the number of a bit set, with -1 where no word
        // has that byte there. The first pass hands out the numbers, so that memory goes only to
        // pairs that occur.
        bucket.table.assign(length * 256, -1);
        std::int32_t sets = 0;
        for (std::uint32_t id : bucket.ids) {
            const std::string_view word = Word(id);
            for (std::size_t p = 0; p < length; ++p) {
                std::int32_t& slot = bucket.table[p * 256 + static_cast<unsigned char>(word[p])];
                if (slot < 0) slot = sets++;
            }
        }
        const std::size_t words64 = bucket.Words64();
        bucket.sets.assign(static_cast<std::size_t>(sets) * words64, 0);
        for (std::size_t i = 0; i < bucket.ids.size(); ++i) {
            const std::string_view word = Word(bucket.ids[i]);
            for (std::size_t p = 0; p < length; ++p) {
                const std::int32_t slot =
                    bucket.table[p * 256 + static_cast<unsigned char>(word[p])];
                // Bit i stands for the i-th word of the bucket, not for its id: word 70 is bit 6
                // of the second 64-bit element.
                bucket.sets[static_cast<std::size_t>(slot) * words64 + i / 64] |= std::uint64_t{1}
                                                                                  << (i % 64);
            }
        }
    }
    // Keys are gathered in file order, so every key's words stay in file order.
    std::vector<std::pair<std::string, std::uint32_t>> pairs;
    pairs.reserve(Size());
    for (std::uint32_t id = 0; id < Size(); ++id) {
        const std::string_view word = Word(id);
        // Empty words and words beyond the indexed length get no key, and FindKey turns the same
        // lengths away.
        if (word.empty() || word.size() > kIndexedLength) continue;
        pairs.emplace_back(LengthKey(ConsonantKey(word), word.size()), id);
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, id] : pairs) {
        // After the sort equal keys are neighbours, so comparing with the last entry is enough to
        // group them. The table ends up sorted, as the binary search in FindKey needs.
        if (keys_.empty() || keys_.back().key != key) keys_.push_back(KeyEntry{key, {}});
        keys_.back().ids.push_back(id);
    }
}

const std::vector<std::uint32_t>& WordIndex::OfLength(std::size_t length) const {
    if (length <= kIndexedLength) return buckets_[length].ids;
    return kNoWords;
}

// Needs position < length <= kIndexedLength, which is not checked here. The result has one bit per
// word in the bucket and points into the index; nullptr means that no word of this length has the
// byte at this position.
const std::uint64_t* WordIndex::PositionSet(std::size_t length, std::size_t position,
                                            unsigned char byte) const {
    const Bucket& bucket = buckets_[length];
    if (bucket.ids.empty()) return nullptr;
    const std::int32_t slot = bucket.table[position * 256 + byte];
    if (slot < 0) return nullptr;
    return bucket.sets.data() + static_cast<std::size_t>(slot) * bucket.Words64();
}

std::vector<std::uint32_t> WordIndex::Match(std::string_view pattern, std::size_t limit) const {
    std::vector<std::uint32_t> found;
    // The limit is tested only after a word has been added, so 0 has to be handled up front.
    if (limit == 0) return found;
    if (pattern.size() > kIndexedLength) {
        // Words beyond the indexed length have no bit sets and are compared one by one.
        for (std::uint32_t id : longer_) {
            const std::string_view word = Word(id);
            if (word.size() != pattern.size()) continue;
            bool match = true;
            for (std::size_t i = 0; i < word.size() && match; ++i) {
                match = pattern[i] == '*' || pattern[i] == word[i];
            }
            if (match) {
                found.push_back(id);
                if (found.size() >= limit) break;
            }
        }
        return found;
    }
    const Bucket& bucket = buckets_[pattern.size()];
    if (bucket.ids.empty()) return found;
    std::vector<const std::uint64_t*> sets;
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        if (pattern[p] == '*') continue;
        const std::uint64_t* set =
            PositionSet(pattern.size(), p, static_cast<unsigned char>(pattern[p]));
        // One letter that no word has at its place rules out the whole pattern.
        if (set == nullptr) return found;
        sets.push_back(set);
    }
    const std::size_t words64 = bucket.Words64();
    for (std::size_t w = 0; w < words64; ++w) {
        // Starting from all ones makes a pattern of stars only match the whole bucket; each fixed
        // letter then removes the words without it.
        std::uint64_t bits = ~std::uint64_t{0};
        for (const std::uint64_t* set : sets) bits &= set[w];
        while (bits != 0) {
            const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            bits &= bits - 1;
            // With no fixed letter the last element has bits beyond the bucket: of 70 words, the
            // second element uses bits 0 to 5, and the scan stops at i = 70. Bits come out in
            // rising order, so nothing valid follows.
            if (i >= bucket.ids.size()) break;
            found.push_back(bucket.ids[i]);
            if (found.size() >= limit) return found;
        }
    }
    return found;
}

const WordIndex::KeyEntry* WordIndex::FindKey(std::string_view key, std::size_t length) const {
    if (length == 0 || length > kIndexedLength) return nullptr;
    const std::string full = LengthKey(key, length);
    // The search must order keys as the sort in Build does. lower_bound gives the first key not
    // below full, which may be a different one, hence the test for equality after it.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), full,
                               [](const KeyEntry& e, const std::string& k) { return e.key < k; });
    if (it == keys_.end() || it->key != full) return nullptr;
    return &*it;
}

// The reference points into the index, or to the shared empty vector when the key is unknown.
const std::vector<std::uint32_t>& WordIndex::WithKey(std::string_view key,
                                                     std::size_t length) const {
    const KeyEntry* entry = FindKey(key, length);
    return entry ? entry->ids : kNoWords;
}

std::vector<std::uint32_t> WordIndex::MatchKey(std::string_view key, std::string_view pattern,
                                               std::size_t limit) const {
    std::vector<std::uint32_t> found;
    for (std::uint32_t id : WithKey(key, pattern.size())) {
        if (found.size() >= limit) break;
        const std::string_view word = Word(id);
        bool match = true;
        for (std::size_t i = 0; i < word.size() && match; ++i) {
            // The key lookup includes the pattern's length, so each word here is exactly as long
            // as the pattern and no index runs past either.
            match = pattern[i] == '*' || pattern[i] == word[i];
        }
        if (match) found.push_back(id);
    }
    return found;
}

// Adds up reserved capacity rather than used size. It is an estimate: the Bucket objects and the
// allocator's own overhead are left out.
std::size_t WordIndex::MemoryBytes() const {
    std::size_t bytes = text_.capacity() + offsets_.capacity() * sizeof(std::uint32_t) +
                        scores_.capacity() +
                        longer_.capacity() * sizeof(std::uint32_t);
    for (const Bucket& b : buckets_) {
        bytes += b.ids.capacity() * sizeof(std::uint32_t) +
                 b.table.capacity() * sizeof(std::int32_t) +
                 b.sets.capacity() * sizeof(std::uint64_t);
    }
    for (const KeyEntry& k : keys_) {
        bytes += sizeof(KeyEntry) + k.key.capacity() + k.ids.capacity() * sizeof(std::uint32_t);
    }
    return bytes;
}

}  // namespace design
