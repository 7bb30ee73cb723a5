// Fuzzes the filler: any small grid, either layout, with and without the demand for a unique
// solution, a small list built in and a budget of searches. It ends, and a fill it reports keeps
// the designer's cells, leaves no cell empty, uses words of the list once each and, when asked
// for, passes the uniqueness check.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>

#include "design/fill.h"
#include "design/unique.h"
#include "design/wordindex.h"
#include "model_driver.h"

namespace {

using fuzz::Require;

const char* const kWords =
    "oko\nano\nkos\nsok\nosa\nles\npes\nmak\nkoza\nkosa\nlama\nmama\nosem\nkoleso\ntak\ntam\n"
    "ale\neso\nkolo\nmost\nsoma\nako\nmeta\nsako\ntelo\nlet\nmat\nto\non\nom\nak\nos\nso\n"
    "ty\nmy\nvy\nza\nna\npo\nte\nse\nsa\nem\nel\nes\nka\nla\nma\nta\nlom\nsom\ntom\nkam\n";

const design::WordIndex& SmallIndex() {
    static const design::WordIndex index = [] {
        std::istringstream in(kWords);
        return design::WordIndex::FromStream(in);
    }();
    return index;
}

const design::FillWords& SmallWords() {
    static const auto words = design::MakeFillWords(SmallIndex(), {});
    return *words;
}

bool InList(const std::string& upper) {
    std::istringstream in(kWords);
    std::string word;
    while (std::getline(in, word)) {
        std::string up;
        for (const char c : word) up.push_back(static_cast<char>(c - 'a' + 'A'));
        if (up == upper) return true;
    }
    return false;
}

// Layouts and searches one input may spend: counted, not timed, so that an input does the same
// work on every run and a slow machine finds no false hang.
constexpr int kRoundBudget = 2;
constexpr int kSearchBudget = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    design::FillOptions options;
    options.freeLayout = data[0] & 1;
    options.unique = data[0] & 2;
    options.maxLegendPercent = data[0] >> 2;
    options.seed = data[1];
    // Only a safety net: the budget of searches ends every input long before.
    options.timeoutSeconds = 60;
    options.maxRounds = kRoundBudget;
    // Up to 7×7, none, one row or one column included.
    const int rows = data[2] % 8;
    const int cols = (data[2] / 8) % 8;
    static const char cells[] = "    *** -|+AOKS";
    design::Grid start(rows, cols);
    for (std::size_t i = 0; i < start.cells.size(); ++i) {
        start.cells[i] = 3 + i < size ? cells[data[3 + i] % (sizeof cells - 1)] : ' ';
    }

    std::atomic<bool> stop{false};
    const design::FillResult result =
        design::Fill(start, SmallWords(), SmallIndex(), options, &stop,
                     [&stop](const design::FillProgress& progress) {
                         if (progress.attempts >= kSearchBudget) stop = true;
                     });
    if (result.outcome != design::FillResult::Outcome::Filled) return 0;
    const design::Grid& grid = result.grid;
    Require(grid.rows == rows && grid.cols == cols, "the fill changed the grid's size");
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
        Require(grid.cells[i] != ' ', "the fill left an empty cell");
        if (start.cells[i] != ' ') Require(grid.cells[i] == start.cells[i], "a given cell changed");
        if (start.cells[i] == ' ' && !options.freeLayout) {
            Require(!grid.IsLegend(static_cast<int>(i)), "a fixed layout gained a legend");
        }
    }
    std::set<std::string> used;
    for (const design::Run& run : design::RunsOf(grid)) {
        if (run.cells.size() < 2 || run.secret) continue;
        bool given = true;
        for (const int cell : run.cells) given = given && start.cells[cell] != ' ';
        if (given) continue;
        const std::string word = design::TextOf(grid, run);
        Require(InList(word), "the fill put a word that is not on the list");
        Require(used.insert(word).second, "the fill used a word twice");
    }
    if (options.unique) {
        Require(
            design::CheckSolved(grid, SmallIndex()).verdict == design::Uniqueness::Verdict::Unique,
            "a fill asked to be unique is not");
    }
    return 0;
}
