// The constraint search: arc consistency over crossings, dom/wdeg choice, two-way branching.
#include "design/solver.h"

#include <algorithm>
#include <bit>

#include "model/cross.h"
#include "model/text1250.h"

namespace design {

namespace {

// Fills crossing runs of cells with dictionary words by propagation and depth-first search.
// Alphabet numbers the letters, Dict turns its words into one bit set per position and letter, and
// Solver keeps a letter mask per cell and a set of live words per run. Propagate revises queued
// runs until nothing changes; Recurse picks a run, tries its words and takes each refuted one back
// through the two trails. Words go into the alphabet before the dictionary, and Finish runs after
// the last word and before the search. Forbid and SetSingleReadings edit the initial state that
// Narrow and Search start from.
bool Intersects(const std::uint64_t* a, const std::uint64_t* b, int words) {
    for (int w = 0; w < words; ++w) {
        if ((a[w] & b[w]) != 0) return true;
    }
    return false;
}

}  // namespace

void Alphabet::Init() {
    if (ready_) return;
    std::fill(std::begin(index_), std::end(index_), -1);
    ready_ = true;
}

// Both cases of a letter get the same number, handed out in order of first sight. A refused word
// leaves the letters met before the refusal in the alphabet.
bool Alphabet::AddWord(std::string_view word) {
    Init();
    for (char c : word) {
        if (index_[static_cast<unsigned char>(c)] >= 0) continue;
        const char upper = UpperChar(c);
        const char lower = LowerChar(c);
        // A letter is a byte that has two cases; anything else never fills a cell.
        if (upper == lower || size_ >= kMaxLetters) return false;
        upper_[size_] = upper;
        index_[static_cast<unsigned char>(upper)] = size_;
        index_[static_cast<unsigned char>(lower)] = size_;
        ++size_;
    }
    return true;
}

// Before the first AddWord the index table is not set up, so the flag is tested first; then just
// an empty word is held.
bool Alphabet::Holds(std::string_view word) const {
    if (!ready_) return word.empty();
    for (char c : word) {
        if (index_[static_cast<unsigned char>(c)] < 0) return false;
    }
    return true;
}

std::uint64_t Alphabet::Vowels() const {
    std::uint64_t set = 0;
    for (int l = 0; l < size_; ++l) {
        if (IsVowel(upper_[l])) set |= std::uint64_t{1} << l;
    }
    return set;
}

// letters_ holds the numbers of all words with no mark between them, so a word must have length_
// letters, all of them already in the alphabet.
void Dict::Add(std::string_view word, float score, float rarity) {
    std::string upper;
    upper.reserve(word.size());
    for (char c : word) {
        upper.push_back(UpperChar(c));
        letters_.push_back(static_cast<std::uint8_t>(alphabet_->IndexOf(c)));
    }
    texts_.push_back(std::move(upper));
    scores_.push_back(score);
    rarity_.push_back(rarity);
}

void Dict::Add(std::string_view word, float score, float rarity,
               const std::vector<std::uint64_t>& alternatives) {
    // Entries added before without alternatives have none.
    alternatives_.resize(std::size_t(Count()) * length_, 0);
    Add(word, score, rarity);
    for (int p = 0; p < length_; ++p) {
        alternatives_.push_back(p < static_cast<int>(alternatives.size()) ? alternatives[p] : 0);
    }
}

// Needs every word added, since the width of the sets follows from the number of words. Each set
// has a bit per entry: entry 70 is bit 6 of its second 64-bit word. The tables start from zero, so
// it can run again after more words.
void Dict::Finish() {
    const int words64 = Words64();
    const std::size_t size = std::size_t(length_) * Alphabet::kMaxLetters * words64;
    sets_.assign(size, 0);
    if (!alternatives_.empty()) {
        alternatives_.resize(std::size_t(Count()) * length_, 0);
        alternativeSets_.assign(size, 0);
    }
    for (int i = 0; i < Count(); ++i) {
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        for (int p = 0; p < length_; ++p) {
            const std::size_t row = std::size_t(p) * Alphabet::kMaxLetters;
            sets_[(row + Letter(i, p)) * words64 + i / 64] |= bit;
            if (alternatives_.empty()) continue;
            // Clearing the lowest set bit each time, mask 1010 gives letter 1, then letter 3.
            for (std::uint64_t other = Alternatives(i, p); other != 0; other &= other - 1) {
                alternativeSets_[(row + std::countr_zero(other)) * words64 + i / 64] |= bit;
            }
        }
    }
}

// Compares with the upper-case texts, so a word in lower case is not found. It scans from the
// front, and the first of equal words wins.
int Dict::Find(std::string_view upperWord) const {
    for (int i = 0; i < Count(); ++i) {
        if (texts_[i] == upperWord) return i;
    }
    return -1;
}

// A run without a dictionary is listed at its cells but gets no words, so it is neither narrowed
// nor branched on. The dictionaries are held by pointer and must outlive the solver.
Solver::Solver(std::vector<std::uint64_t> cellDomains, std::vector<SlotSpec> slots)
    : initialDom_(std::move(cellDomains)), slots_(std::move(slots)) {
    cellSlots_.resize(initialDom_.size());
    cellPositions_.resize(initialDom_.size());
    initialState_.resize(slots_.size());
    weight_.assign(slots_.size(), 1.0);
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        const SlotSpec& slotSpec = slots_[s];
        for (std::size_t p = 0; p < slotSpec.cells.size(); ++p) {
            // The two lists run in step: entry k of cellPositions_ is the place of the cell in the
            // run at entry k of cellSlots_.
            cellSlots_[slotSpec.cells[p]].push_back(static_cast<int>(s));
            cellPositions_[slotSpec.cells[p]].push_back(static_cast<int>(p));
        }
        if (slotSpec.dict == nullptr) continue;
        SlotState& st = initialState_[s];
        const int count = slotSpec.dict->Count();
        st.alive.assign(slotSpec.dict->Words64(), 0);
        // An empty list allows everything, not nothing.
        if (slotSpec.allowed.empty()) {
            for (int i = 0; i < count; ++i) st.alive[i / 64] |= std::uint64_t{1} << (i % 64);
        } else {
            for (int i : slotSpec.allowed) st.alive[i / 64] |= std::uint64_t{1} << (i % 64);
        }
        // All bits set means every letter counts as seen, so the first revision takes each letter
        // a cell lacks as lost and drops its words.
        st.seen.assign(slotSpec.cells.size(), ~std::uint64_t{0});
        for (std::uint64_t w : st.alive) st.count += std::popcount(w);
    }
    queued_.assign(slots_.size(), 0);
}

// Changes the initial state, so it takes effect at the next Narrow. The bit is tested first, or
// forbidding an entry twice would lower the count twice.
void Solver::Forbid(int slot, int entry) {
    SlotState& st = initialState_[slot];
    std::uint64_t& word = st.alive[entry / 64];
    const std::uint64_t bit = std::uint64_t{1} << (entry % 64);
    if ((word & bit) != 0) {
        word &= ~bit;
        --st.count;
    }
}

// The entry stays allowed: TryOrder merely lowers its key, and does so when repeatCost_ is above
// zero.
void Solver::Discourage(int slot, int entry) {
    if (discouraged_.empty()) discouraged_.resize(slots_.size());
    std::vector<std::uint64_t>& bits = discouraged_[slot];
    if (bits.empty()) bits.assign(initialState_[slot].alive.size(), 0);
    bits[entry / 64] |= std::uint64_t{1} << (entry % 64);
}

// The entries of run s's dictionary that other runs hold, with those discouraged for s.
std::vector<std::uint64_t> Solver::Held(int s) const {
    std::vector<std::uint64_t> held(state_[s].alive.size(), 0);
    if (!discouraged_.empty() && !discouraged_[s].empty()) held = discouraged_[s];
    for (std::size_t t = 0; t < slots_.size(); ++t) {
        if (static_cast<int>(t) == s || slots_[t].dict != slots_[s].dict) continue;
        if (state_[t].count != 1) continue;
        const int entry = Chosen(static_cast<int>(t));
        held[entry / 64] |= std::uint64_t{1} << (entry % 64);
    }
    return held;
}

void Solver::SetSingleReadings(std::vector<char> freeCells) {
    singleReadings_ = true;
    freeCells_ = std::move(freeCells);
    // A word with another reading at a free cell never fits there: out from the start, so
    // that the crossings see it too.
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        const Dict* dict = slots_[s].dict;
        if (dict == nullptr || !dict->HasAlternatives()) continue;
        SlotState& st = initialState_[s];
        for (std::size_t p = 0; p < slots_[s].cells.size(); ++p) {
            if (!freeCells_[slots_[s].cells[p]]) continue;
            for (int letter = 0; letter < Alphabet::kMaxLetters; ++letter) {
                const std::uint64_t* set = dict->AlternativeSet(static_cast<int>(p), letter);
                for (int w = 0; w < dict->Words64(); ++w) st.alive[w] &= ~set[w];
            }
        }
        st.count = 0;
        for (std::uint64_t w : st.alive) st.count += std::popcount(w);
    }
}

// Gives the lowest live entry, which is the run's word once count is 1; -1 without a dictionary or
// live words.
int Solver::Chosen(int slot) const {
    if (slots_[slot].dict == nullptr) return -1;
    const SlotState& st = state_[slot];
    for (std::size_t w = 0; w < st.alive.size(); ++w) {
        if (st.alive[w] != 0) return static_cast<int>(w * 64) + std::countr_zero(st.alive[w]);
    }
    return -1;
}

// One copy per run and level is enough, since undoing goes back to the start of the level. The
// copy is taken before the stamp changes, so undoing restores the older stamp too.
void Solver::SaveSlot(int s) {
    if (state_[s].stamp == level_) return;
    slotTrail_.push_back(SavedSlot{s, state_[s]});
    state_[s].stamp = level_;
}

void Solver::SetDomain(int cell, std::uint64_t domain) {
    cellTrail_.emplace_back(cell, dom_[cell]);
    dom_[cell] = domain;
}

// Takes out the words that use a letter their cells have lost since the run last looked.
// False when none is left.
bool Solver::DropLostLetters(int s) {
    const SlotSpec& slotSpec = slots_[s];
    const Dict& dict = *slotSpec.dict;
    bool changed = false;
    for (int p = 0; p < dict.Length(); ++p) {
        const std::uint64_t current = dom_[slotSpec.cells[p]];
        if (state_[s].seen[p] == current) continue;
        SaveSlot(s);
        SlotState& st = state_[s];
        // With letters 0111 seen and 0101 now in the cell, 0010 is left and the words with letter
        // 1 at p go. An undo restores seen together with the words.
        std::uint64_t removed = st.seen[p] & ~current;
        st.seen[p] = current;
        for (; removed != 0; removed &= removed - 1) {
            const std::uint64_t* set = dict.Set(p, std::countr_zero(removed));
            for (int w = 0; w < dict.Words64(); ++w) st.alive[w] &= ~set[w];
            changed = true;
        }
    }
    SlotState& st = state_[s];
    if (changed) {
        int count = 0;
        for (std::uint64_t w : st.alive) count += std::popcount(w);
        st.count = count;
    }
    return st.count != 0 || Fail(s);
}

// The letters each position of run s can still take, by whichever way is cheaper: through
// the words left, or through the letters left.
void Solver::Support(int s, std::uint64_t* support, int positions) const {
    const SlotSpec& slotSpec = slots_[s];
    const Dict& dict = *slotSpec.dict;
    const SlotState& st = state_[s];
    const int words64 = dict.Words64();
    // Walking the words costs words times length; testing the letters costs open letters times set
    // width. With 130 open letters and sets 100 units wide that is 13000, so 40 words of 5 letters
    // (200) are walked and 5000 of them (25000) are not.
    long bitCost = 0;
    for (int p = 0; p < positions; ++p) bitCost += std::popcount(dom_[slotSpec.cells[p]]);
    bitCost *= words64;
    if (static_cast<long>(st.count) * dict.Length() <= bitCost) {
        for (int w = 0; w < words64; ++w) {
            for (std::uint64_t bits = st.alive[w]; bits != 0; bits &= bits - 1) {
                const int i = w * 64 + std::countr_zero(bits);
                for (int p = 0; p < positions; ++p) {
                    support[p] |= std::uint64_t{1} << dict.Letter(i, p);
                }
            }
        }
        return;
    }
    for (int p = 0; p < positions; ++p) {
        for (std::uint64_t letters = dom_[slotSpec.cells[p]]; letters != 0;
             letters &= letters - 1) {
            const int letter = std::countr_zero(letters);
            if (Intersects(st.alive.data(), dict.Set(p, letter), words64)) {
                support[p] |= std::uint64_t{1} << letter;
            }
        }
    }
}

// Narrows the cells of run s to the letters its words support and wakes the runs crossing
// a narrowed cell. False when a cell is left without a letter.
bool Solver::NarrowCells(int s, const std::uint64_t* support, int positions) {
    const SlotSpec& slotSpec = slots_[s];
    for (int p = 0; p < positions; ++p) {
        const int cell = slotSpec.cells[p];
        const std::uint64_t narrowed = dom_[cell] & support[p];
        if (narrowed == dom_[cell]) continue;
        if (narrowed == 0) return Fail(s);
        SetDomain(cell, narrowed);
        SaveSlot(s);
        // The run's live words already use just these letters, so marking them as seen spares it a
        // second look; the other runs at the cell do need one.
        state_[s].seen[p] = narrowed;
        for (int other : cellSlots_[cell]) {
            if (other != s) Enqueue(other);
        }
    }
    return true;
}

// Run s has its word: no other run of the same dictionary may take it.
bool Solver::DropTakenWord(int s) {
    const Dict* dict = slots_[s].dict;
    const int entry = Chosen(s);
    const std::uint64_t bit = std::uint64_t{1} << (entry % 64);
    for (std::size_t t = 0; t < slots_.size(); ++t) {
        if (static_cast<int>(t) == s || slots_[t].dict != dict) continue;
        if ((state_[t].alive[entry / 64] & bit) == 0) continue;
        SaveSlot(static_cast<int>(t));
        state_[t].alive[entry / 64] &= ~bit;
        if (--state_[t].count == 0) return Fail(static_cast<int>(t));
        // With a word gone some letters may have lost their last support, so the run must be
        // revised again.
        Enqueue(static_cast<int>(t));
    }
    return true;
}

// Run s lost its last word: it weighs more in the choice of the next run to branch on.
bool Solver::Fail(int s) {
    // Narrow does not reset the weights, so a later Search on the same solver starts from what
    // earlier ones learned.
    weight_[s] += 1;
    lastFailed_ = s;
    return false;
}

// The order matters: words whose letters are gone leave first, so that the support comes from
// words that still fit, and that support then narrows the cells. The last two rules need a settled
// word, so they wait until count is 1.
bool Solver::Revise(int s) {
    if (slots_[s].dict == nullptr) return true;
    if (!DropLostLetters(s)) return false;
    std::uint64_t support[128] = {};
    const int positions = std::min(slots_[s].dict->Length(), 128);
    Support(s, support, positions);
    if (!NarrowCells(s, support, positions)) return false;
    if (state_[s].count != 1) return true;
    if (distinct_ && !DropTakenWord(s)) return false;
    return !singleReadings_ || DropCrossingAlternatives(s);
}

// queued_ mirrors the queue, so a run waits in it at most once.
void Solver::Enqueue(int s) {
    if (queued_[s]) return;
    queued_[s] = 1;
    queue_.push_back(s);
}

// Takes the entries of set out of run t; false when none is left.
bool Solver::RemoveEntries(int t, const std::uint64_t* set) {
    const int words64 = slots_[t].dict->Words64();
    if (!Intersects(state_[t].alive.data(), set, words64)) return true;
    SaveSlot(t);
    SlotState& st = state_[t];
    int count = 0;
    for (int w = 0; w < words64; ++w) {
        st.alive[w] &= ~set[w];
        count += std::popcount(st.alive[w]);
    }
    st.count = count;
    if (count == 0) return Fail(t);
    Enqueue(t);
    return true;
}

// Run s has its word: the words crossing it may not read its other letters at their cells.
bool Solver::DropCrossingAlternatives(int s) {
    const SlotSpec& slotSpec = slots_[s];
    if (!slotSpec.dict->HasAlternatives()) return true;
    const int entry = Chosen(s);
    for (std::size_t p = 0; p < slotSpec.cells.size(); ++p) {
        const std::uint64_t letters = slotSpec.dict->Alternatives(entry, static_cast<int>(p));
        if (letters == 0) continue;
        const int cell = slotSpec.cells[p];
        if (freeCells_[cell]) return Fail(s);
        for (std::size_t k = 0; k < cellSlots_[cell].size(); ++k) {
            const int t = cellSlots_[cell][k];
            const Dict* other = slots_[t].dict;
            if (t == s || other == nullptr || !other->HasAlternatives()) continue;
            for (std::uint64_t rest = letters; rest != 0; rest &= rest - 1) {
                // If both words can read the same other letter at the shared cell, they could
                // switch to it together and the grid would have a second reading, so such crossing
                // words go.
                const std::uint64_t* set =
                    other->AlternativeSet(cellPositions_[cell][k], std::countr_zero(rest));
                if (!RemoveEntries(t, set)) return false;
            }
        }
    }
    return true;
}

bool Solver::Propagate() {
    while (!queue_.empty()) {
        const int s = queue_.back();
        queue_.pop_back();
        queued_[s] = 0;
        if (!Revise(s)) {
            // Flags left set here would make Enqueue pass over these runs after the search has
            // backed up.
            for (int t : queue_) queued_[t] = 0;
            queue_.clear();
            return false;
        }
    }
    return true;
}

// Sets the run to one word without testing that it is live; Recurse does that. A clash shows in
// the Propagate that follows, so the result here is always true.
bool Solver::Assign(int s, int entry) {
    SaveSlot(s);
    SlotState& st = state_[s];
    std::fill(st.alive.begin(), st.alive.end(), 0);
    st.alive[entry / 64] = std::uint64_t{1} << (entry % 64);
    st.count = 1;
    if (!queued_[s]) {
        queued_[s] = 1;
        queue_.push_back(s);
    }
    return true;
}

// The smallest ratio of live words to weight wins: 12 words at weight 4 (3) go before 5 words at
// weight 1 (5). Equal ratios leave the earlier run. With branch_ set, runs outside it are settled
// by propagation or left open. -1 means nothing is left to choose.
int Solver::ChooseSlot() const {
    int best = -1;
    double bestValue = 0;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        if (slots_[s].dict == nullptr || state_[s].count <= 1) continue;
        if (!branch_.empty() && !branch_[s]) continue;
        const double value = state_[s].count / weight_[s];
        if (best < 0 || value < bestValue) {
            best = static_cast<int>(s);
            bestValue = value;
        }
    }
    return best;
}

// Cells and runs are rebuilt from the initial state and each run is queued once, so no narrowing
// of an earlier search carries over.
bool Solver::Narrow() {
    dom_ = initialDom_;
    state_ = initialState_;
    cellTrail_.clear();
    slotTrail_.clear();
    level_ = 0;
    queue_.clear();
    std::fill(queued_.begin(), queued_.end(), 0);
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        queued_[s] = 1;
        queue_.push_back(static_cast<int>(s));
    }
    // Names the run that failed before any branching, or stays -1.
    rootFailure_ = -1;
    if (Propagate()) return true;
    rootFailure_ = lastFailed_;
    return false;
}

// A negative budget sets no limit. A clash before the first branch gives Exhausted, the same as a
// search that ran to its end.
Solver::Outcome Solver::Search(long failBudget, const std::function<bool()>& onSolution) {
    failures_ = 0;
    budget_ = failBudget;
    if (!Narrow()) return Outcome::Exhausted;
    return Recurse(onSolution);
}

// The entries still alive in run s, in the order the search tries them: by score, rarity
// and noise when random, else the dictionary's own order.
std::vector<std::pair<float, int>> Solver::TryOrder(int s) const {
    const SlotSpec& slotSpec = slots_[s];
    std::vector<std::pair<float, int>> order;
    order.reserve(state_[s].count);
    const std::vector<std::uint64_t> held =
        repeatCost_ > 0 ? Held(s) : std::vector<std::uint64_t>{};
    for (std::size_t w = 0; w < state_[s].alive.size(); ++w) {
        std::uint64_t bits = state_[s].alive[w];
        while (bits != 0) {
            const int i = static_cast<int>(w * 64) + std::countr_zero(bits);
            bits &= bits - 1;
            float key = -static_cast<float>(order.size());
            if (rng_ != nullptr) {
                // One draw per live entry, in dictionary order; another number or order of draws
                // changes what a seed gives.
                key = slotSpec.dict->Score(i) + rarityWeight_ * slotSpec.dict->Rarity(i) +
                      noise_ * rng_->UnitFloat();
            }
            if (!held.empty() && ((held[w] >> (i % 64)) & 1) != 0) key -= repeatCost_;
            order.emplace_back(key, i);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    return order;
}

// One entry for run s and the search below it. Anything but Exhausted ends the whole
// search and leaves the state as it is; Exhausted leaves it as it was before.
Solver::Outcome Solver::TryEntry(int s, int entry, const std::function<bool()>& onSolution) {
    const long parentLevel = level_;
    const std::size_t cellMark = cellTrail_.size();
    const std::size_t slotMark = slotTrail_.size();
    // A number not used before in this solver, so no stamp from another branch can pass for a copy
    // saved at this level.
    level_ = ++stampCounter_;
    Assign(s, entry);
    if (Propagate()) {
        const Outcome outcome = Recurse(onSolution);
        if (outcome != Outcome::Exhausted) return outcome;
    } else {
        // Counts clashes straight after an assignment; those deeper down were counted at their own
        // node.
        ++failures_;
    }
    UndoTo(cellMark, slotMark);
    level_ = parentLevel;
    return Outcome::Exhausted;
}

void Solver::UndoTo(std::size_t cellMark, std::size_t slotMark) {
    // Newest first: a cell narrowed from 7 to 5 to 1 left 7 and 5 on the trail and has to end at
    // 7.
    while (cellTrail_.size() > cellMark) {
        dom_[cellTrail_.back().first] = cellTrail_.back().second;
        cellTrail_.pop_back();
    }
    while (slotTrail_.size() > slotMark) {
        state_[slotTrail_.back().slot] = std::move(slotTrail_.back().state);
        slotTrail_.pop_back();
    }
}

// Between two entries of a run: the budget spent, the caller's time up, or a cancel.
std::optional<Solver::Outcome> Solver::Interrupted() const {
    if (budget_ >= 0 && failures_ > budget_) return Outcome::OverBudget;
    if (deadline_ && std::chrono::steady_clock::now() >= *deadline_) return Outcome::OverBudget;
    if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) {
        return Outcome::Cancelled;
    }
    return std::nullopt;
}

// The refuted word leaves the run for the rest of this branch; false when that leaves the
// run nothing or the crossings nothing.
bool Solver::DropRefuted(int s, int entry) {
    // Saved under the level of the current node, so the removal lasts while the other words of
    // this run are tried and goes when the node above backs up.
    SaveSlot(s);
    state_[s].alive[entry / 64] &= ~(std::uint64_t{1} << (entry % 64));
    if (--state_[s].count == 0) return false;
    if (!queued_[s]) {
        queued_[s] = 1;
        queue_.push_back(s);
    }
    return Propagate();
}

Solver::Outcome Solver::Recurse(const std::function<bool()>& onSolution) {
    if ((++nodes_ & 63) == 0 && cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) {
        return Outcome::Cancelled;
    }
    // The caller's time is up: it sees a spent budget and looks at its clock. Read at every
    // node: on a large grid one node's propagation costs far more than the clock.
    if (deadline_ && std::chrono::steady_clock::now() >= *deadline_) return Outcome::OverBudget;
    const int s = ChooseSlot();
    // No open run left means a solution. The callback returns true to go on to the next one, false
    // to stop.
    if (s < 0) return onSolution() ? Outcome::Exhausted : Outcome::Stopped;

    for (const auto& [key, entry] : TryOrder(s)) {
        // The order was made before the loop; propagating a refuted word may have taken this entry
        // out since.
        if ((state_[s].alive[entry / 64] & (std::uint64_t{1} << (entry % 64))) == 0) continue;
        const Outcome outcome = TryEntry(s, entry, onSolution);
        if (outcome != Outcome::Exhausted) return outcome;
        if (const std::optional<Outcome> stop = Interrupted()) return *stop;
        // A false here closes the other half of the branch: without the refuted words this run or
        // its crossings have no way left.
        if (!DropRefuted(s, entry)) return Outcome::Exhausted;
    }
    return Outcome::Exhausted;
}

}  // namespace design
