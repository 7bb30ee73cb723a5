// The long computations of the design assistant give up at a deadline or a cancel, whichever
// part of their work they are in, and say which it was.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "design/fill.h"
#include "design/unique.h"
#include "design_support.h"

using design::Uniqueness;
using design_support::GridOf;
using design_support::IndexOf;
using Verdict = Uniqueness::Verdict;
using Clock = std::chrono::steady_clock;

namespace {

const Clock::time_point kPast = Clock::now() - std::chrono::seconds(1);
const Clock::time_point kFuture = Clock::now() + std::chrono::hours(1);

TEST(StopTest, MakingFillWordsGivesUp) {
    const design::WordIndex index = IndexOf({"oko", "kos", "lak"});
    std::atomic<bool> cancelled{true};
    std::atomic<bool> running{false};
    EXPECT_EQ(design::MakeFillWords(index, {}, 0, nullptr, kPast), nullptr);
    EXPECT_EQ(design::MakeFillWords(index, {}, 0, &cancelled, kFuture), nullptr);
    EXPECT_NE(design::MakeFillWords(index, {}, 0, &running, kFuture), nullptr);
}

TEST(StopTest, UniquenessCheckGivesUpWhereverItIs) {
    const design::WordIndex index = IndexOf({"lak", "lek", "as"});
    std::atomic<bool> cancelled{true};
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        const std::atomic<bool>* cancel;
        design::Deadline deadline;
        Verdict verdict;
    };
    const Case cases[] = {
        // Runs with words stop while their candidates are gathered; a secret run has none,
        // so the search itself stops (it polls a cancel only now and then, so a search this
        // small finishes).
        {"words, past", {"****", "*LAK", "**S*"}, nullptr, kPast, Verdict::TimedOut},
        {"words, cancelled", {"****", "*LAK", "**S*"}, &cancelled, kFuture, Verdict::Cancelled},
        {"secret only, past", {"****", "-LAK"}, nullptr, kPast, Verdict::TimedOut},
        {"words, in time", {"****", "*LAK", "**S*"}, nullptr, kFuture, Verdict::Unique},
    };
    for (const Case& c : cases) {
        const Uniqueness result = design::CheckSolved(GridOf(c.rows), index, c.cancel, c.deadline);
        EXPECT_EQ(result.verdict, c.verdict) << c.name;
        if (c.verdict == Verdict::Unique) continue;
        EXPECT_TRUE(result.cells.empty() && result.readings.empty() && result.unfit.empty())
            << c.name;
    }
    design::Puzzle puzzle;
    ASSERT_TRUE(design::PuzzleOf(GridOf({"****", "*LAK"}), puzzle));
    Uniqueness timedOut;
    timedOut.verdict = Verdict::TimedOut;
    EXPECT_EQ(Cp1250ToUtf8(design::ReportText(puzzle, timedOut)),
              "Overovanie nestihlo skončiť v určenom čase.\n");
}

// A grid with no legend lets every run take any word of its length: proving that this one
// has a single solution, or finding a second, takes the whole list far longer than any test
// may run. A cancel from another thread ends it wherever it has got to by then.
TEST(StopTest, UniquenessCheckOfAHardGridEndsWhenCancelled) {
    const design::Grid grid = GridOf({"ETOMKNKN", "UTMEPSTT", "KUALEOKN", "PKIKUSNE", "URKUITER",
                                      "ISSUMISA", "EPNLAOSP", "KUMRLIAR"});
    const design::WordIndex& index = design_support::SlovakIndex();
    std::atomic<bool> cancel{false};
    std::thread canceller([&cancel] { cancel = true; });
    const Uniqueness result = design::CheckSolved(grid, index, &cancel, kFuture);
    canceller.join();
    EXPECT_EQ(result.verdict, Verdict::Cancelled);
}

}  // namespace
