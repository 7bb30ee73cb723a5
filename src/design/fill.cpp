// The filler: layouts for the free mode, restarts with growing budgets, uniqueness repairs.
#include "design/fill.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <unordered_map>

#include "design/fill_layout.h"
#include "design/fill_search.h"
#include "design/layout.h"
#include "design/random.h"
#include "design/solver.h"
#include "design/unique.h"
#include "model/cross.h"
#include "model/text1250.h"

namespace design {

// Free layouts (or restarts of a kept one) the preferred words alone get before the whole
// list takes over. Up to about 16×16 they fill most grids within a few dozen; a larger grid
// needs the long words only the whole list has, so it gets a short try.
constexpr int kKnownLayouts = 40;
constexpr int kKnownLayoutsLarge = 4;
constexpr int kLargeGridCells = 256;

namespace {

using Clock = std::chrono::steady_clock;
using fill_search::Attempt;
using fill_search::DeadRuns;
using fill_search::FillInBands;
using fill_search::FillLayout;
using fill_search::kBandCells;
using fill_search::SearchSetup;
using fill_search::TypedLettersFit;

// What a found fill is worth: fair at the grade asked for, unique against the whole list,
// and, where it falls short, the words to ban and the cells to search again.
struct Judgement {
    bool cancelled = false;
    bool fair = true;
    bool unique = false;
    std::optional<Grading> grading;
    std::vector<std::string> ban;  // upper case
    std::vector<int> redo;
};

// The words crossing the cells to search again come loose too: with them fixed, the cells
// rarely take other words.
void WidenRedo(const Grid& filled, const std::vector<Run>& runs, std::vector<int>& redo) {
    std::vector<char> marked(filled.cells.size(), 0);
    for (int cell : redo) marked[cell] = 1;
    std::vector<int> wider;
    for (const Run& run : runs) {
        if (run.cells.size() < 2 || run.secret) continue;
        if (std::none_of(run.cells.begin(), run.cells.end(), [&](int c) { return marked[c]; })) {
            continue;
        }
        wider.insert(wider.end(), run.cells.begin(), run.cells.end());
    }
    redo.insert(redo.end(), wider.begin(), wider.end());
}

// The runs whose words share their legend with the fewest others, as many as a fill one
// grade easier than asked should give up: a few for "stredná", a tenth of them for "ťažká".
std::vector<int> PlainestRuns(const Grid& filled, const std::vector<Run>& runs,
                              const WordIndex& index, Grade asked) {
    std::vector<std::pair<std::size_t, int>> shared;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        if (run.cells.size() < 2 || run.secret) continue;
        const std::string word = LowerText(TextOf(filled, run));
        shared.emplace_back(index.WithKey(ConsonantKey(word), word.size()).size(),
                            static_cast<int>(r));
    }
    std::sort(shared.begin(), shared.end());
    const std::size_t wanted =
        std::max<std::size_t>(1, shared.size() / (asked == Grade::Hard ? 10 : 30));
    std::vector<int> chosen;
    for (std::size_t i = 0; i < shared.size() && i < wanted; ++i)
        chosen.push_back(shared[i].second);
    return chosen;
}

// The runs one judged fill must redo: their words are banned and their cells searched again.
void RedoRun(const Grid& filled, const Run& run, Judgement& judgement) {
    if (run.cells.size() >= 2 && !run.secret) judgement.ban.push_back(TextOf(filled, run));
    judgement.redo.insert(judgement.redo.end(), run.cells.begin(), run.cells.end());
}

// The grade of a fill against the one asked for; false when the judgement is done with it
// (not fair, and what to search again is set).
bool JudgeGrade(const Grid& filled, const std::vector<Run>& runs, const WordIndex& index,
                const FillOptions& options, Judgement& judgement) {
    Puzzle puzzle;
    if (!PuzzleOf(filled, puzzle)) return false;
    judgement.grading =
        GradePuzzle(puzzle, index, Vocabulary{&index.Scores(), options.commonScore});
    const Grading& grading = *judgement.grading;
    const Grade got = grading.grade;
    judgement.fair = got <= *options.grade && got >= options.easiestGrade.value_or(*options.grade);
    if (judgement.fair) return true;
    if (got > *options.grade && grading.open.empty()) {
        // Solved, but too much of it only through the crossings: the cells single candidates
        // left get other words.
        judgement.redo = grading.openAfterSingles;
    } else if (got > *options.grade) {
        // Where the solver gets stuck, other words must come.
        for (const StuckRun& stuck : grading.stuck) RedoRun(filled, runs[stuck.run], judgement);
        judgement.redo.insert(judgement.redo.end(), grading.open.begin(), grading.open.end());
        return false;
    } else {
        // Too easy: the words whose legend no other word shares give way to some that only
        // their crossings tell apart.
        for (int r : PlainestRuns(filled, runs, index, *options.grade)) {
            RedoRun(filled, runs[r], judgement);
        }
    }
    WidenRedo(filled, runs, judgement.redo);
    return false;
}

Judgement Judge(const Grid& filled, const std::vector<Run>& runs, const WordIndex& index,
                const FillOptions& options, const std::atomic<bool>* cancel,
                Clock::time_point deadline) {
    Judgement judgement;
    if (options.grade && !JudgeGrade(filled, runs, index, options, judgement)) return judgement;
    // A check the deadline ended is no verdict: the caller sees its clock and stops.
    const Uniqueness check = CheckSolved(filled, index, cancel, deadline);
    judgement.cancelled = check.verdict == Uniqueness::Verdict::Cancelled;
    judgement.unique = check.verdict == Uniqueness::Verdict::Unique;
    // The word a rare alternative reading comes from goes, never to come back.
    for (const Reading& reading : check.readings) RedoRun(filled, runs[reading.run], judgement);
    judgement.redo.insert(judgement.redo.end(), check.cells.begin(), check.cells.end());
    WidenRedo(filled, runs, judgement.redo);
    return judgement;
}

// One tier of words: searches until a fill is found, the deadline passes or roundLimit
// layouts are spent (a kept layout: one round of that many restarts); -1 for no limit.
class TierFill {
public:
    TierFill(const Grid& start, const FillWords& words, const WordIndex& index,
             const FillOptions& options, Clock::time_point begin, Clock::time_point deadline,
             int attemptsBefore, int roundLimit, const std::atomic<bool>* cancel,
             const std::function<void(const FillProgress&)>& progress)
        : start_(start),
          words_(words),
          index_(index),
          options_(options),
          begin_(begin),
          deadline_(deadline),
          roundLimit_(roundLimit),
          cancel_(cancel),
          progress_(progress),
          rng_(options.seed),
          strict_(options.unique || options.grade.has_value()),
          keptLayoutTier_(!options.freeLayout && roundLimit < 0),
          firstFillBound_(keptLayoutTier_ && LongestRun(start) >= kLongCrossingRun),
          firstFillEnd_(begin + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(options.firstFillSeconds))),
          oneLetterConsonants_(strict_) {
        result_.attempts = attemptsBefore;
        for (const std::string& word : options.avoided) banned_.insert(UpperText(word));
    }

    FillResult Search() {
        for (int round = 0; Clock::now() < deadline_ && !Cancelled() &&
                            (options_.maxRounds < 0 || round < options_.maxRounds);
             ++round) {
            if (HuntOver(round)) return GiveUp();
            Grid base = start_;
            switch (NextLayout(base, round)) {
                case Next::Use:
                    break;
                case Next::Skip:
                    continue;
                case Next::GiveUp:
                    return GiveUp();
                case Next::Stop:
                    return result_;
            }
            if (std::optional<FillResult> done = FillOneLayout(std::move(base), round)) {
                return *done;
            }
        }
        if (Cancelled()) return Ended(FillResult::Outcome::Cancelled);
        return GiveUp();
    }

private:
    enum class Next { Use, Skip, GiveUp, Stop };
    // A layout's search that found nothing: what comes next.
    enum class AfterMiss { Retry, NextLayout, Done };

    // A fair fill that other words of the whole list also fit is kept while a few more
    // layouts look for one they do not; on a large grid a layout takes seconds, so the hunt
    // gets as long as the fallback took.
    bool HuntOver(int round) const {
        // Around a secret phrase most fair fills let a vowel of the phrase read another way
        // with rarer words, so the hunt for one that does not gets longer.
        const int kRoundsForUnique = typed_ ? 48 : 12;
        const Clock::duration kHuntAtLeast = std::chrono::seconds(typed_ ? 5 : 3);
        if (roundLimit_ >= 0 && round >= (options_.freeLayout ? roundLimit_ : 1)) return true;
        if (!fallback_) return false;
        const int hunt = options_.huntRounds >= 0 ? options_.huntRounds : kRoundsForUnique;
        if (round >= fallbackRound_ + hunt) return true;
        // Counted rounds end the same on every machine: the clock would not.
        return options_.maxRounds < 0 &&
               Clock::now() - begin_ >= std::max(2 * fallbackAfter_, kHuntAtLeast);
    }

    Next NextLayout(Grid& base, int round) {
        if (options_.freeLayout) {
            legendPercent_ = LegendPercent(round);
            const LayoutMade made =
                MakeFreeLayout(start_, legendPercent_, rng_, base, deadline_, usable_);
            if (made == LayoutMade::Failed && ++layoutFailures_ > 50) return Next::GiveUp;
            return made == LayoutMade::Made ? Next::Use : Next::Skip;
        }
        const int cell = strict_ ? UnboundSecretCell(base) : -1;
        if (cell < 0) return Next::Use;
        // No fill of this layout can be unique: say where, instead of searching in vain.
        result_.outcome = FillResult::Outcome::SecretUnbound;
        result_.row = cell / base.cols;
        result_.col = cell % base.cols;
        return Next::Stop;
    }

    // The search of a layout; until a fill is found, within the first fill's own bound.
    // tooTight says that bound ran out before the fill's deadline: the layout is too tight.
    Attempt SearchWithinBound(const Grid& base, int repair, std::vector<Run>& runs,
                              bool& tooTight) {
        const bool firstProof = firstFillBound_ && !foundAny_;
        const Clock::time_point searchEnd =
            firstProof ? std::min(deadline_, firstFillEnd_) : deadline_;
        Attempt attempt = SearchLayout(base, repair, searchEnd, runs);
        tooTight =
            firstProof && attempt.result == Attempt::Result::TimedOut && searchEnd < deadline_;
        foundAny_ = foundAny_ || attempt.result == Attempt::Result::Found;
        return attempt;
    }

    // A repair proven impossible is tried once more with the words crossing it freed.
    bool RepairWidened(int repair, const Attempt& attempt, Grid& base) {
        return repair > 0 && attempt.result == Attempt::Result::Impossible && WidenedRepair(base);
    }

    // The search of one layout and its repairs; a result when the fill ends there.
    std::optional<FillResult> FillOneLayout(Grid base, int round) {
        if (!Reshaped(base)) return std::nullopt;
        lastRedo_.clear();
        for (int repair = 0; repair <= 3; ++repair) {
            std::vector<Run> runs;
            bool tooTight = false;
            const Attempt attempt = SearchWithinBound(base, repair, runs, tooTight);
            if (tooTight) {
                result_.firstFillSeconds = options_.firstFillSeconds;
                return Ended(FillResult::Outcome::LayoutTooTight);
            }
            if (RepairWidened(repair, attempt, base)) continue;
            if (attempt.result != Attempt::Result::Found) {
                const AfterMiss next = Missed(attempt, runs);
                if (next == AfterMiss::Done) return result_;
                if (next == AfterMiss::NextLayout) break;
                --repair;
                continue;
            }
            if (std::optional<FillResult> done = Found(attempt.grid, runs, round, base)) {
                return done;
            }
            if (Clock::now() >= deadline_) break;
        }
        return std::nullopt;
    }

    // A small free layout through letters the designer typed, in which some runs have no
    // word before the search begins, is changed there first (ReshapeDoomed); false when it
    // stays doomed.
    bool Reshaped(Grid& base) {
        const bool typed = std::any_of(start_.cells.begin(), start_.cells.end(),
                                       [](char c) { return c != ' ' && !IsLegendMarker(c); });
        if (!options_.freeLayout || !typed || start_.rows * start_.cols > kBandCells) return true;
        const std::function<void()> none;
        const SearchSetup setup{words_,  rng_, banned_, deadline_, 0, strict_, oneLetterConsonants_,
                                cancel_, none};
        const DoomedRuns doomed = [&](const Grid& layout, int limit) {
            return DeadRuns(layout, setup, limit);
        };
        const std::function<bool()> stop = [this] {
            return Cancelled() || Clock::now() >= deadline_;
        };
        return ReshapeDoomed(start_, legendPercent_, rng_, usable_, doomed, kReshapes, stop, base);
    }

    // One search of a layout until searchEnd. A layout gets a few restarts; a fixed one all
    // the time there is, once it has shown it can be filled at all.
    Attempt SearchLayout(const Grid& base, int repair, Clock::time_point searchEnd,
                         std::vector<Run>& runs) {
        const int restartLimit = options_.freeLayout ? 12 : roundLimit_;
        const std::function<void()> onSearch = [this] { OnSearch(); };
        const bool inBands =
            options_.freeLayout && repair == 0 && start_.rows * start_.cols > kBandCells;
        SearchSetup setup{
            words_,  rng_,    banned_, searchEnd, restartLimit, strict_, oneLetterConsonants_,
            cancel_, onSearch};
        setup.sharedLegendsFirst = options_.grade == Grade::Hard &&
                                   options_.easiestGrade.value_or(Grade::Hard) == Grade::Hard;
        return inBands ? FillInBands(base, setup, runs) : FillLayout(base, setup, runs);
    }

    // A fill the search found: the answer when it passes, else nothing and base repaired
    // for the next search.
    std::optional<FillResult> Found(const Grid& filled, const std::vector<Run>& runs, int round,
                                    Grid& base) {
        if (!strict_) {
            result_.grid = filled;
            return Ended(FillResult::Outcome::Filled);
        }
        const Judgement judgement = Judge(filled, runs, index_, options_, cancel_, deadline_);
        if (judgement.cancelled) return Ended(FillResult::Outcome::Cancelled);
        if (!judgement.fair && judgement.grading && judgement.grading->open.empty()) {
            result_.otherGrade = judgement.grading->grade;
        }
        if (std::optional<FillResult> kept = Keep(judgement, filled, round)) return kept;
        base = Repaired(judgement, filled);
        return std::nullopt;
    }

    // A search that found nothing. A kept layout whose one-letter runs held consonants tries
    // once more with vowels allowed there; Done leaves the answer in result_.
    AfterMiss Missed(const Attempt& attempt, const std::vector<Run>& runs) {
        if (attempt.result == Attempt::Result::Cancelled) {
            result_.outcome = FillResult::Outcome::Cancelled;
            return AfterMiss::Done;
        }
        if (options_.freeLayout) return AfterMiss::NextLayout;
        if (attempt.result == Attempt::Result::NoWordFits) {
            const Run& run = runs[attempt.badRun];
            result_.outcome = FillResult::Outcome::NoWordFits;
            result_.row = run.row;
            result_.col = run.col;
            result_.across = run.across;
            return AfterMiss::Done;
        }
        if (attempt.result != Attempt::Result::Impossible || repaired_) {
            return AfterMiss::NextLayout;
        }
        if (oneLetterConsonants_) {
            oneLetterConsonants_ = false;
            return AfterMiss::Retry;
        }
        if (keptLayoutTier_ && !foundAny_) {
            result_.outcome = FillResult::Outcome::LayoutImpossible;
        } else {
            result_ = GiveUp();
        }
        return AfterMiss::Done;
    }

    // A fill that passed: the answer when unique in the whole list, else the fallback.
    std::optional<FillResult> Keep(const Judgement& judgement, const Grid& grid, int round) {
        if (!judgement.fair || (!judgement.unique && options_.unique)) return std::nullopt;
        FillResult found = result_;
        found.outcome = FillResult::Outcome::Filled;
        found.grid = grid;
        found.uniqueInList = judgement.unique;
        found.grading = judgement.grading;
        if (judgement.unique) return found;
        if (!fallback_) {
            fallbackRound_ = round;
            fallbackAfter_ = Clock::now() - begin_;
        }
        fallback_ = std::move(found);
        return std::nullopt;
    }

    // Repair: the words that failed go, never to come back, and only their cells are
    // searched again.
    Grid Repaired(const Judgement& judgement, const Grid& filled) {
        for (const std::string& word : judgement.ban) banned_.insert(word);
        repaired_ = true;
        lastFilled_ = filled;
        lastRedo_ = judgement.redo;
        return Cleared(filled, lastRedo_);
    }

    Grid Cleared(const Grid& filled, const std::vector<int>& cells) const {
        Grid base = filled;
        for (int cell : cells) {
            if (start_.cells[cell] == ' ') base.cells[cell] = ' ';
        }
        return base;
    }

    // A repair whose cells took no other words: the words crossing them come loose too, once
    // more, before the layout goes. Around a secret phrase the first repair is often too
    // narrow, and a new layout costs the whole search again. False when nothing more comes
    // loose.
    bool WidenedRepair(Grid& base) {
        if (!options_.freeLayout || lastRedo_.empty()) return false;
        const auto distinct = [](std::vector<int> cells) {
            std::sort(cells.begin(), cells.end());
            cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
            return cells;
        };
        std::vector<int> wider = lastRedo_;
        WidenRedo(lastFilled_, RunsOf(lastFilled_), wider);
        wider = distinct(std::move(wider));
        if (wider.size() == distinct(lastRedo_).size()) return false;
        lastRedo_ = std::move(wider);
        base = Cleared(lastFilled_, lastRedo_);
        return true;
    }

    void OnSearch() {
        ++result_.attempts;
        if (progress_) {
            progress_(FillProgress{result_.attempts,
                                   std::chrono::duration<double>(Clock::now() - begin_).count()});
        }
    }
    bool Cancelled() const { return cancel_ != nullptr && cancel_->load(); }
    FillResult Ended(FillResult::Outcome outcome) {
        result_.outcome = outcome;
        return result_;
    }
    FillResult GiveUp() const {
        if (!fallback_) {
            FillResult given = result_;
            // A share the designer set below what typed letters need is the likeliest cause.
            if (options_.freeLayout && typed_ && options_.maxLegendPercent &&
                *options_.maxLegendPercent < kTypedLettersPercent) {
                given.tryLegendPercent = kTypedLettersPercent;
            }
            return given;
        }
        FillResult fallback = *fallback_;
        fallback.attempts = result_.attempts;
        return fallback;
    }

    // Changes of one layout where its search was stuck, before a new one is made.
    static constexpr int kReshapes = 200;
    // The automatic share of a design with typed letters, which climbs by a step every so
    // many layouts.
    static constexpr int kTypedLettersPercent = 30;
    static constexpr int kLegendStep = 5;
    static constexpr int kLayoutsPerStep = 8;

    bool Typed() const {
        return std::any_of(start_.cells.begin(), start_.cells.end(),
                           [](char c) { return c != ' ' && !IsLegendMarker(c); });
    }

    // The designer's share, or the automatic one. An empty grid takes the usual share. Typed
    // letters, a secret phrase above all, fix whole rows, and the words crossing them need
    // legends near it: a phrase of two rows on a 12×12 to 19×19 fills within seconds at 30 %
    // and hardly ever at 20 %. Where even that is not enough, the share grows with the layouts
    // tried, up to the most a tichopis holds.
    int LegendPercent(int round) const {
        if (options_.maxLegendPercent) return *options_.maxLegendPercent;
        // The smallest grids have too few cells for a fifth of them to split a run.
        constexpr int kSmallGridCells = 16;
        if (!typed_) {
            return start_.rows * start_.cols <= kSmallGridCells ? kMostAutomaticLegendPercent
                                                                : kDefaultLegendPercent;
        }
        return std::min(kMostAutomaticLegendPercent,
                        kTypedLettersPercent + kLegendStep * (round / kLayoutsPerStep));
    }

    // Layouts are cheap: one that leaves a secret letter unbound is not tried.
    bool Usable(const Grid& layout) const {
        return (!strict_ || UnboundSecretCell(layout) < 0) && TypedLettersFit(layout, words_);
    }

    const Grid& start_;
    const FillWords& words_;
    const WordIndex& index_;
    const FillOptions& options_;
    const Clock::time_point begin_;
    const Clock::time_point deadline_;
    const int roundLimit_;
    const std::atomic<bool>* cancel_;
    const std::function<void(const FillProgress&)>& progress_;
    FillResult result_;
    Random rng_;
    std::unordered_set<std::string> banned_;
    const bool strict_;
    // The last tier of a kept layout: its first fill must come soon (see FillResult). A
    // layout that gives none in that time has, in practice, long words crossing too densely;
    // the samples' layouts give their first within a second or two.
    // Only long runs make a layout too tight: a large grid of short runs may need the whole
    // limit for its first fill, and the cause is not that.
    static constexpr int kLongCrossingRun = 8;
    const bool keptLayoutTier_;
    const bool firstFillBound_;
    const Clock::time_point firstFillEnd_;
    // Consonants in one-letter runs make a unique fill likelier; a kept layout with many
    // such runs may need vowels there, left for the check to judge.
    bool oneLetterConsonants_;
    // Words banned by a repair, not by the designer: an impossible layout then proves less.
    bool repaired_ = false;
    bool foundAny_ = false;
    int layoutFailures_ = 0;
    const bool typed_ = Typed();
    int legendPercent_ = kDefaultLegendPercent;
    const std::function<bool(const Grid&)> usable_ = [this](const Grid& g) { return Usable(g); };
    std::optional<FillResult> fallback_;
    // The last repair: the fill it started from and the cells it searched again.
    Grid lastFilled_;
    std::vector<int> lastRedo_;
    int fallbackRound_ = 0;
    Clock::duration fallbackAfter_{};
};

FillResult FillFrom(const Grid& start, const FillWords& words, const WordIndex& index,
                    const FillOptions& options, Clock::time_point begin, Clock::time_point deadline,
                    int attemptsBefore, int roundLimit, const std::atomic<bool>* cancel,
                    const std::function<void(const FillProgress&)>& progress) {
    return TierFill(start, words, index, options, begin, deadline, attemptsBefore, roundLimit,
                    cancel, progress)
        .Search();
}

}  // namespace

FillResult Fill(const Grid& start, const FillWords& words, const WordIndex& index,
                const FillOptions& options, const std::atomic<bool>* cancel,
                const std::function<void(const FillProgress&)>& progress) {
    const Clock::time_point begin = Clock::now();
    const auto seconds = [](double s) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
    };
    const Clock::time_point deadline = begin + seconds(options.timeoutSeconds);
    // What no search can mend is told before any begins.
    if (options.freeLayout && NoWordLeft(words)) {
        FillResult result;
        result.outcome = FillResult::Outcome::NoWordLeft;
        return result;
    }
    if (options.freeLayout) {
        if (const std::optional<PhraseLetter> letter = UncrossablePhraseLetter(start, words)) {
            FillResult result;
            result.outcome = FillResult::Outcome::PhraseUncrossable;
            result.row = letter->row;
            result.col = letter->col;
            result.phraseWord = letter->word;
            result.phraseLetter = letter->letter;
            return result;
        }
    }
    int attempts = 0;
    // Words a reader knows first, for some layouts; then the whole list. Counted in layouts,
    // not seconds, so that a seed gives the same fill on any machine. A unique fill skips
    // them: known words share their legends with too many others to be told apart.
    if (words.known && !options.unique && !options.grade) {
        const auto empty = std::count(start.cells.begin(), start.cells.end(), ' ');
        const int layouts = empty <= kLargeGridCells ? kKnownLayouts : kKnownLayoutsLarge;
        FillResult result = FillFrom(start, *words.known, index, options, begin, deadline, 0,
                                     layouts, cancel, progress);
        switch (result.outcome) {
            case FillResult::Outcome::Filled:
            case FillResult::Outcome::Cancelled:
            case FillResult::Outcome::SecretUnbound:
            case FillResult::Outcome::PhraseUncrossable:
            case FillResult::Outcome::NoWordLeft:
                return result;
            case FillResult::Outcome::NotFound:
            case FillResult::Outcome::NoWordFits:
            case FillResult::Outcome::LayoutImpossible:
            case FillResult::Outcome::LayoutTooTight:
                break;
        }
        attempts = result.attempts;
    }
    return FillFrom(start, words, index, options, begin, deadline, attempts, -1, cancel, progress);
}

}  // namespace design
