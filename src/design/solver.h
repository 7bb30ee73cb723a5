// The constraint search shared by the filler and the uniqueness check: letter sets per
// cell, candidate words per run, arc consistency over the crossings, most-constrained run
// first with failure weights (dom/wdeg), and a budget so that callers can restart.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/random.h"

namespace design {

// Up to 64 letters, each known in upper and lower case; a cell's possible letters are a
// 64-bit set over them.
class Alphabet {
public:
    static constexpr int kMaxLetters = 64;
    // Adds the letters of a word; false when the word holds a byte that is no letter or the
    // alphabet is full.
    bool AddWord(std::string_view word);
    // The letter's number, or -1.
    int IndexOf(char c) const { return index_[static_cast<unsigned char>(c)]; }
    bool Holds(std::string_view word) const;
    char Upper(int letter) const { return upper_[letter]; }
    int Size() const { return size_; }
    std::uint64_t All() const {
        return size_ == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << size_) - 1;
    }
    std::uint64_t Vowels() const;

private:
    int index_[256] = {};
    char upper_[kMaxLetters] = {};
    int size_ = 0;
    bool ready_ = false;
    void Init();
};

// Candidate words of one length, with per-position letter sets over them.
class Dict {
public:
    Dict(const Alphabet& alphabet, int length) : alphabet_(&alphabet), length_(length) {}
    // Adds a word the alphabet holds; score orders the search (higher first), and rarity
    // (how few words share its legend, 1 for none) the search for a unique solution.
    void Add(std::string_view word, float score, float rarity = 0);
    // Adds a word with, per position, the other letters that make another word of the same
    // legend there (bits over the alphabet): where two crossing words both have the same
    // letter among them, a solver cannot tell the cell's letter.
    void Add(std::string_view word, float score, float rarity,
             const std::vector<std::uint64_t>& alternatives);
    // Builds the letter sets; call once after the last Add.
    void Finish();

    int Length() const { return length_; }
    int Count() const { return static_cast<int>(texts_.size()); }
    int Words64() const { return (Count() + 63) / 64; }
    const std::string& Text(int i) const { return texts_[i]; }
    float Score(int i) const { return scores_[i]; }
    float Rarity(int i) const { return rarity_[i]; }
    int Letter(int i, int position) const { return letters_[std::size_t(i) * length_ + position]; }
    const std::uint64_t* Set(int position, int letter) const {
        return sets_.data() + (std::size_t(position) * Alphabet::kMaxLetters + letter) * Words64();
    }
    // The entry holding the word, or -1.
    int Find(std::string_view upperWord) const;
    bool HasAlternatives() const { return !alternatives_.empty(); }
    std::uint64_t Alternatives(int i, int position) const {
        return alternatives_[std::size_t(i) * length_ + position];
    }
    // The entries that can read letter at position instead of their own.
    const std::uint64_t* AlternativeSet(int position, int letter) const {
        return alternativeSets_.data() +
               (std::size_t(position) * Alphabet::kMaxLetters + letter) * Words64();
    }

private:
    const Alphabet* alphabet_;
    int length_;
    std::vector<std::string> texts_;  // upper case
    std::vector<float> scores_;
    std::vector<float> rarity_;
    std::vector<std::uint8_t> letters_;
    std::vector<std::uint64_t> sets_;
    std::vector<std::uint64_t> alternatives_;  // per entry and position; empty when none given
    std::vector<std::uint64_t> alternativeSets_;
};

struct SlotSpec {
    std::vector<int> cells;
    const Dict* dict = nullptr;  // nullptr: any letters (a secret word)
    // Entries of dict the run may take; empty means all of them.
    std::vector<int> allowed;
};

class Solver {
public:
    enum class Outcome { Stopped, Exhausted, OverBudget, Cancelled };

    Solver(std::vector<std::uint64_t> cellDomains, std::vector<SlotSpec> slots);

    // No two runs of the same dictionary take the same entry.
    void SetDistinct(bool distinct) { distinct_ = distinct; }
    // Search order: by score with this much random noise (0: dictionary order).
    void SetRandom(Random* rng, float noise) {
        rng_ = rng;
        noise_ = noise;
    }
    // How much a word's rarity adds to its score.
    void SetRarityWeight(float weight) { rarityWeight_ = weight; }
    void SetCancel(const std::atomic<bool>* cancel) { cancel_ = cancel; }
    // A search still running at the deadline ends as OverBudget.
    void SetDeadline(std::chrono::steady_clock::time_point deadline) { deadline_ = deadline; }
    // Only these runs are branched on (per slot; empty: all): the search stops once they
    // have their words, the others narrowed as far as the crossings go.
    void SetBranchSlots(std::vector<char> branch) { branch_ = std::move(branch); }
    // Entries a run must not take (kept across searches).
    void Forbid(int slot, int entry);
    // Without distinct words: a word another run holds comes cost later in a run's search
    // order, as do the entries Discourage names for it, so that repeats stay few.
    void SetRepeatCost(float cost) { repeatCost_ = cost; }
    void Discourage(int slot, int entry);
    // No cell may be read two ways: two crossing words never share an alternative letter
    // (Dict::Alternatives) at their cell, and a word has none at a free cell, one that no
    // other word with a dictionary crosses (a one-letter run, a secret).
    void SetSingleReadings(std::vector<char> freeCells);

    // Narrows the cells from the start as far as the crossings go, without a choice. False
    // when some run is left no word; RootFailure names it.
    bool Narrow();

    // Runs the search from the start. onSolution sees every solution and returns true to
    // look for more. failBudget < 0 means no budget.
    Outcome Search(long failBudget, const std::function<bool()>& onSolution);

    // During onSolution: the letters each cell may still take (single letters in every run
    // with a dictionary; a cell only in secret runs may keep several).
    const std::vector<std::uint64_t>& Domains() const { return dom_; }
    int Chosen(int slot) const;  // the entry a run took, -1 for a secret run
    long Failures() const { return failures_; }
    // The run whose words ran out before the search took its first step (in Narrow), or -1:
    // in a free layout, the place to change.
    int RootFailure() const { return rootFailure_; }

private:
    struct SlotState {
        std::vector<std::uint64_t> alive;
        std::vector<std::uint64_t> seen;  // the cell domains last taken into account
        int count = 0;
        long stamp = -1;
    };
    struct SavedSlot {
        int slot;
        SlotState state;
    };

    bool Propagate();
    bool Fail(int s);
    bool Revise(int s);
    bool DropLostLetters(int s);
    void Support(int s, std::uint64_t* support, int positions) const;
    bool NarrowCells(int s, const std::uint64_t* support, int positions);
    bool DropTakenWord(int s);
    bool DropCrossingAlternatives(int s);
    bool RemoveEntries(int t, const std::uint64_t* set);
    void Enqueue(int s);
    bool Assign(int s, int entry);
    void SaveSlot(int s);
    void SetDomain(int cell, std::uint64_t domain);
    int ChooseSlot() const;
    Outcome Recurse(const std::function<bool()>& onSolution);
    std::vector<std::pair<float, int>> TryOrder(int s) const;
    std::vector<std::uint64_t> Held(int s) const;
    Outcome TryEntry(int s, int entry, const std::function<bool()>& onSolution);
    void UndoTo(std::size_t cellMark, std::size_t slotMark);
    std::optional<Outcome> Interrupted() const;
    bool DropRefuted(int s, int entry);

    std::vector<std::uint64_t> initialDom_;
    std::vector<SlotSpec> slots_;
    std::vector<SlotState> initialState_;
    std::vector<std::vector<int>> cellSlots_;
    std::vector<std::vector<int>> cellPositions_;  // per cell: its place in each cellSlots_
    std::vector<double> weight_;

    std::vector<std::uint64_t> dom_;
    std::vector<SlotState> state_;
    std::vector<std::pair<int, std::uint64_t>> cellTrail_;
    std::vector<SavedSlot> slotTrail_;
    long level_ = 0;
    long stampCounter_ = 0;
    std::vector<int> queue_;
    std::vector<char> queued_;

    bool distinct_ = false;
    float repeatCost_ = 0;
    std::vector<std::vector<std::uint64_t>> discouraged_;  // per slot; empty when none
    Random* rng_ = nullptr;
    float noise_ = 0;
    float rarityWeight_ = 0;
    bool singleReadings_ = false;
    std::vector<char> branch_;
    std::vector<char> freeCells_;
    const std::atomic<bool>* cancel_ = nullptr;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    long failures_ = 0;
    int lastFailed_ = -1;
    int rootFailure_ = -1;
    long budget_ = -1;
    long nodes_ = 0;
};

}  // namespace design
