// Mending a band fill's repeats: each copy of a word that comes twice gets another word.
#include <algorithm>
#include <unordered_map>

#include "design/fill_search.h"

namespace design::fill_search {

namespace {

// The runs of a filled grid whose word comes twice or more, every copy but the designer's
// own letters, in grid order.
std::vector<Run> RepeatedRuns(const Grid& filled, const Grid& layout) {
    std::unordered_map<std::string, std::vector<Run>> byWord;
    for (Run& run : RunsOf(filled)) {
        if (run.cells.size() < 2 || run.secret) continue;
        byWord[TextOf(filled, run)].push_back(std::move(run));
    }
    std::vector<Run> repeated;
    for (auto& [word, copies] : byWord) {
        if (copies.size() < 2) continue;
        for (Run& run : copies) {
            if (std::any_of(run.cells.begin(), run.cells.end(),
                            [&](int cell) { return layout.cells[cell] == ' '; })) {
                repeated.push_back(std::move(run));
            }
        }
    }
    // Not the map's order, which is the library's: a seed gives the same fill everywhere.
    std::sort(repeated.begin(), repeated.end(),
              [](const Run& a, const Run& b) { return a.cells < b.cells; });
    return repeated;
}

// The cells within margin rows and columns of a run.
std::vector<int> Window(const Grid& grid, const std::vector<int>& cells, int margin) {
    const int top = std::max(0, cells.front() / grid.cols - margin);
    const int bottom = std::min(grid.rows - 1, cells.back() / grid.cols + margin);
    const int left = std::max(0, cells.front() % grid.cols - margin);
    const int right = std::min(grid.cols - 1, cells.back() % grid.cols + margin);
    std::vector<int> window;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) window.push_back(r * grid.cols + c);
    }
    return window;
}

// Windows from 5×5 cells around a short run up to 19×19, each searched with restarts in
// proportion to its margin: a large window rarely fills within a small budget.
constexpr int kFirstMargin = 2;
constexpr int kLastMargin = 9;
constexpr int kRestartsPerMargin = 2;
// Copies in a row that may find nothing, per copy left, before the grid is given up.
constexpr std::size_t kTriesPerCopy = 8;

}  // namespace

Attempt MendRepeats(const Grid& layout, const SearchSetup& setup, Attempt filled,
                    std::vector<Run>& runsOut) {
    std::vector<Run> repeated = RepeatedRuns(filled.grid, layout);
    for (std::size_t missed = 0; !repeated.empty();) {
        if (missed > kTriesPerCopy * repeated.size() || Clock::now() >= setup.deadline) {
            filled.result = Attempt::Result::Impossible;
            return filled;
        }
        const Run copy = repeated[setup.rng.Below(repeated.size())];
        // This copy's word is barred wherever the window opens the grid, the other copies'
        // too if it holds them. Other repeats may stay a while: barring them all at once
        // leaves the runs around a copy no words.
        std::unordered_set<std::string> banned = setup.banned;
        banned.insert(TextOf(filled.grid, copy));
        bool fewer = false;
        bool moved = false;
        for (int margin = kFirstMargin; margin <= kLastMargin && !moved; ++margin) {
            Grid base = filled.grid;
            for (int cell : Window(base, copy.cells, margin)) {
                if (layout.cells[cell] == ' ') base.cells[cell] = ' ';
            }
            const SearchSetup mend{setup.words,
                                   setup.rng,
                                   banned,
                                   setup.deadline,
                                   kRestartsPerMargin * margin,
                                   setup.unique,
                                   setup.oneLetterConsonants,
                                   setup.cancel,
                                   setup.onSearch,
                                   true};
            Attempt mended = FillLayout(base, mend, runsOut);
            if (mended.result == Attempt::Result::Cancelled) return mended;
            if (mended.result != Attempt::Result::Found) continue;
            std::vector<Run> left = RepeatedRuns(mended.grid, layout);
            if (left.size() > repeated.size()) continue;
            // As many repeats as before, elsewhere, is a step too: the copies that stay may
            // come loose where these were.
            fewer = left.size() < repeated.size();
            moved = true;
            filled = std::move(mended);
            repeated = std::move(left);
        }
        missed = fewer ? 0 : missed + 1;
    }
    runsOut = RunsOf(filled.grid);
    return filled;
}

}  // namespace design::fill_search
