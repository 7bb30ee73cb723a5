// The filler's words: taken from the index a length at a time with their scores and other
// readings, the words of a grid, and the preferred and avoided words beside a list.
#include <algorithm>
#include <span>
#include <sstream>

#include "design/fill.h"
#include "design/fill_search.h"
#include "design/solver.h"
#include "model/cross.h"
#include "model/text1250.h"

namespace design {

namespace {

// Per letter of word, the letters that make another word of the list with the same legend
// when put there alone: a solver who knows that word cannot tell the cell's letter unless
// the crossing word fixes it. Any word of the list counts, names and rare forms too.
std::vector<std::uint64_t> OtherReadings(const WordIndex& index,
                                         std::span<const std::uint32_t> sameLegend,
                                         const std::string& upper, Alphabet& alphabet) {
    std::vector<std::uint64_t> letters(upper.size(), 0);
    for (std::uint32_t id : sameLegend) {
        const std::string_view other = index.Word(id);
        // Words two letters apart are left to the check: barring them too leaves too few
        // words to fill with.
        int differs = -1;
        for (std::size_t p = 0; p < upper.size() && differs != -2; ++p) {
            if (UpperChar(other[p]) != upper[p]) differs = differs == -1 ? static_cast<int>(p) : -2;
        }
        if (differs < 0 || !alphabet.AddWord(other.substr(differs, 1))) continue;
        letters[differs] |= std::uint64_t{1} << alphabet.IndexOf(other[differs]);
    }
    return letters;
}

// The filler's words taken from the index one length at a time, each with its score,
// rarity and other readings; the preferred words also on a list of their own.
class FillWordsMaker {
public:
    FillWordsMaker(const WordIndex& index, const FillPreferences& preferences,
                   const std::atomic<bool>* cancel, Deadline deadline)
        : index_(index), preferences_(preferences), cancel_(cancel), deadline_(deadline) {}

    // Nothing when cancelled or out of time.
    std::shared_ptr<const FillWords> Make(int last) {
        words_ = std::make_shared<FillWords>();
        if (!preferences_.preferred.empty()) words_->known = std::make_shared<FillWords>();
        for (int length = 2; length <= last; ++length) {
            if (!AddLength(length)) return nullptr;
        }
        return words_;
    }

private:
    // Looked at every so many words, from the first: the clock costs less than a word's key.
    bool Stopped() {
        constexpr std::uint32_t kWordsBetweenChecks = 1024;
        if (seen_++ % kWordsBetweenChecks != 0) return false;
        return (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) ||
               (deadline_ && std::chrono::steady_clock::now() >= *deadline_);
    }

    bool AddLength(int length) {
        auto dict = std::make_unique<Dict>(words_->alphabet, length);
        std::unique_ptr<Dict> knownDict;
        if (words_->known) knownDict = std::make_unique<Dict>(words_->known->alphabet, length);
        for (std::uint32_t id : index_.OfLength(length)) {
            if (Stopped()) return false;
            AddWord(id, length, *dict, knownDict.get());
        }
        dict->Finish();
        words_->byLength[length] = std::move(dict);
        if (knownDict) {
            knownDict->Finish();
            words_->known->byLength[length] = std::move(knownDict);
        }
        return true;
    }

    // Whether the filler may use a word at all, before its letters are looked at.
    bool Wanted(std::string_view word, const std::string& key, int listScore) const {
        if (preferences_.avoided.count(key) != 0) return false;
        if (listScore < std::max(1, preferences_.minScore)) return false;
        // Only lower-case words: a capital marks a name or an abbreviation.
        if (UpperText(word) == word || LowerText(word) != word) return false;
        const bool preferred = preferences_.preferred.count(key) != 0;
        return preferences_.preferred.empty() || preferred ||
               std::any_of(word.begin(), word.end(), IsVowel);
    }

    void AddWord(std::uint32_t id, int length, Dict& dict, Dict* knownDict) {
        const std::string_view word = index_.Word(id);
        const std::string key(word);
        const int listScore = index_.Score(id);
        if (!Wanted(word, key, listScore) || !words_->alphabet.AddWord(word)) return;
        std::string upper = UpperText(word);
        if (words_->entry[length].count(upper) != 0) return;
        const bool preferred = preferences_.preferred.count(key) != 0;
        const auto sameLegend = index_.WithKey(ConsonantKey(word), word.size());
        // Words whose legend few other words share make fairer puzzles.
        const auto rarity = static_cast<float>(1.0 / static_cast<double>(sameLegend.size()));
        // The better known a word, the sooner the search tries it.
        const float score = static_cast<float>(listScore - kDefaultWordScore) / 10.0f;
        if (preferred && words_->known && words_->known->alphabet.AddWord(word)) {
            words_->known->entry[length].emplace(upper, knownDict->Count());
            knownDict->Add(word, 2.0f + score, rarity,
                           OtherReadings(index_, sameLegend, upper, words_->known->alphabet));
        }
        words_->entry[length].emplace(upper, dict.Count());
        dict.Add(word, (preferred ? 2.0f : 0.0f) + score, rarity,
                 OtherReadings(index_, sameLegend, upper, words_->alphabet));
    }

    const WordIndex& index_;
    const FillPreferences& preferences_;
    const std::atomic<bool>* cancel_;
    Deadline deadline_;
    std::shared_ptr<FillWords> words_;
    std::uint32_t seen_ = 0;
};

}  // namespace

std::shared_ptr<const FillWords> MakeFillWords(const WordIndex& index,
                                               const FillPreferences& preferences, int maxLength,
                                               const std::atomic<bool>* cancel, Deadline deadline) {
    const int last = maxLength > 0 ? std::min(maxLength, kMaxFillLength) : kMaxFillLength;
    return FillWordsMaker(index, preferences, cancel, deadline).Make(last);
}

std::vector<std::string> WordsOf(const Grid& grid) {
    std::vector<std::string> words;
    for (const Run& run : RunsOf(grid)) {
        if (run.cells.size() >= 2 && !run.secret) words.push_back(LowerText(TextOf(grid, run)));
    }
    return words;
}

int LongestRun(const Grid& grid) {
    std::size_t longest = 0;
    for (const Run& run : RunsOf(grid)) longest = std::max(longest, run.cells.size());
    return static_cast<int>(longest);
}

FillPreferences LoadFillPreferences(const std::string& listPath) {
    FillPreferences preferences;
    const auto read = [](const std::string& path, std::unordered_set<std::string>& into) {
        // Held to the word list's limits; a file that is there and refused stops the list.
        GatedRead file = ReadGatedFile(path, kWordListByteLimit);
        if (file.refusal == FileRefusal::Missing) return;
        if (!file.Ok()) {
            throw WordListError("a file beside the word list cannot be read: " + path, path,
                                file.refusal, file.errorNumber);
        }
        std::istringstream in(std::move(file.bytes));
        std::string line;
        for (std::size_t count = 0; count < kWordListLineLimit && std::getline(in, line); ++count) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) into.insert(line);
        }
    };
    read(listPath + ".prednost", preferences.preferred);
    read(listPath + ".vynechat", preferences.avoided);
    return preferences;
}

}  // namespace design
