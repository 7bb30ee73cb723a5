// "Prečo?" on small grids: each step it names is forced by the typed letters and the reader's
// words, a wrong letter is said first, and the sentences read as a person would say them.
#include "design/why.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>

#include "design/why_text.h"
#include "design_support.h"
#include "model/cross.h"

using design::WhyStep;
using Kind = design::WhyStep::Kind;

namespace {

constexpr int kCommon = 50;

using List = std::vector<std::pair<std::string, int>>;

std::vector<std::string> TextsOf(const List& list) {
    std::vector<std::string> texts;
    for (const auto& entry : list) texts.push_back(entry.first);
    return texts;
}

std::vector<std::uint8_t> ScoresOf(const List& list) {
    std::vector<std::uint8_t> scores;
    for (const auto& entry : list) scores.push_back(static_cast<std::uint8_t>(entry.second));
    return scores;
}

// A grid and a list whose words carry the scores given.
struct Fixture {
    Fixture(const std::vector<std::string>& rows, const List& list)
        : index(design_support::IndexOf(TextsOf(list))), scores(ScoresOf(list)) {
        EXPECT_TRUE(design::PuzzleOf(design_support::GridOf(rows), puzzle));
    }
    design::WordIndex index;
    std::vector<std::uint8_t> scores;
    design::Puzzle puzzle;
};

// The typed letters from rows like the grid's, '.' for an empty cell.
std::string Typed(const std::vector<std::string>& rows) {
    std::string typed = design_support::GridOf(rows).cells;
    for (char& c : typed) c = c == '.' ? ' ' : c;
    return typed;
}

// Every way to complete the typed letters with words the reader knows; a run none of whose
// known words fits the typed letters limits nothing, as the reader does not know its word.
class Completions {
public:
    Completions(const Fixture& f, const std::string& typed) : f_(f), letters_(typed) {
        const design::Vocabulary vocabulary{&f.scores, kCommon};
        for (std::size_t r = 0; r < f.puzzle.runs.size(); ++r) {
            const design::Run& run = f.puzzle.runs[r];
            if (run.secret) continue;
            std::vector<std::string> words;
            if (run.cells.size() >= 2) {
                words = design::KnownWords(f.puzzle, static_cast<int>(r), f.index, vocabulary);
            } else if (run.legend >= 0 && f.puzzle.legends[r].size() == 1) {
                words = {f.puzzle.legends[r]};
            } else if (run.legend >= 0 && f.puzzle.legends[r].empty()) {
                for (const char* vowel : {"A", "E", "I", "O", "U", "Y"}) words.emplace_back(vowel);
                for (const char* vowel : {"Á", "É", "Í", "Ó", "Ú", "Ý", "Ä", "Ô"}) {
                    words.push_back(Utf8ToCp1250(vowel));
                }
            }
            std::vector<std::string> fitting;
            for (const std::string& word : words) {
                if (Fits(run.cells, word)) fitting.push_back(word);
            }
            if (!fitting.empty()) runs_.emplace_back(run.cells, fitting);
        }
    }

    // Whether every completion has the step's letters in the step's cells.
    bool Force(const WhyStep& step) {
        step_ = &step;
        agree_ = true;
        any_ = false;
        Walk(0);
        return any_ && agree_;
    }

private:
    bool Fits(const std::vector<int>& cells, const std::string& word) const {
        for (std::size_t p = 0; p < cells.size(); ++p) {
            if (letters_[cells[p]] != ' ' && letters_[cells[p]] != word[p]) return false;
        }
        return true;
    }
    void Walk(std::size_t r) {
        if (r == runs_.size()) {
            any_ = true;
            for (std::size_t i = 0; i < step_->cells.size(); ++i) {
                agree_ = agree_ && letters_[step_->cells[i]] == step_->letters[i];
            }
            return;
        }
        const auto& [cells, words] = runs_[r];
        for (const std::string& word : words) {
            if (!Fits(cells, word)) continue;
            const std::string before = letters_;
            for (std::size_t p = 0; p < cells.size(); ++p) letters_[cells[p]] = word[p];
            Walk(r + 1);
            letters_ = before;
        }
    }

    const Fixture& f_;
    std::string letters_;
    std::vector<std::pair<std::vector<int>, std::vector<std::string>>> runs_;
    const WhyStep* step_ = nullptr;
    bool agree_ = true;
    bool any_ = false;
};

struct Case {
    const char* name;
    std::vector<std::string> rows;
    List list;
    std::vector<std::string> typed;
    Kind kind;
    std::vector<int> cells;
    const char* text;  // UTF-8
};

const List kSingles = {{"lak", 60}, {"lek", 60}, {"as", 60}};
const List kCrossed = {{"lak", 60}, {"lek", 60}, {"as", 60}, {"ás", 60}};

TEST(WhyTest, NamesOnlyStepsTheTypedLettersForce) {
    const std::vector<Case> cases = {
        {"word from its legend alone",
         {"****", "*LAK", "**S*"},
         kSingles,
         {"****", "*...", "**.*"},
         Kind::Word,
         {6, 10},
         "Z legendy S sa hodí iba AS."},
        {"word with a letter from the crossing",
         {"****", "*LAK", "**S*"},
         kSingles,
         {"****", "*.A.", "**S*"},
         Kind::Word,
         {5, 7},
         "KL pred troma políčkami a A z krížiaceho sa slova: jediné slovo je LAK."},
        // LAK/LEK and AS/ÁS keep two words each; only A suits both.
        {"cell both runs agree on",
         {"****", "*LAK", "**S*"},
         kCrossed,
         {"****", "*L.K", "**S*"},
         Kind::Cell,
         {6},
         "S už napísanými písmenami sa slová pre legendu KL a pre legendu S môžu stretnúť tu "
         "iba v písmene A."},
        // One-letter legends come after the words.
        {"one-letter legend",
         {"****", "*LAK", "**S*"},
         kCrossed,
         {"****", "*...", "**.*"},
         Kind::Word,
         {10},
         "Z legendy S sa hodí iba S."},
        // The common LEK would put E where A belongs: no step, though the reader knows LEK.
        {"misleading word kept back",
         {"****", "*LAK", "**S*"},
         {{"lak", 10}, {"lek", 60}, {"as", 10}},
         {"****", "*L.K", "**S*"},
         Kind::None,
         {},
         "Z legiend a napísaných písmen sa ďalší krok odvodiť nedá."},
        {"wrong letter",
         {"****", "*LAK", "**S*"},
         kSingles,
         {"****", "*.E.", "**.*"},
         Kind::Mistake,
         {},
         "V mriežke je chyba: najprv ju nájdite"},
        {"full grid",
         {"****", "*LAK", "**S*"},
         kSingles,
         {"****", "*LAK", "**S*"},
         Kind::None,
         {},
         "Všetky políčka sú vyplnené."},
        // Down, with two letters given: "nad" and the plural.
        {"down word with two letters",
         {"*****", "*K***", "*RAK*", "*VOZ*"},
         {{"krv", 60}, {"kov", 60}},
         {"*****", "*.***", "*R...", "*V..*"},
         Kind::Word,
         {6},
         "KRV nad troma políčkami a R, V z krížiacich sa slov: jediné slovo je KRV."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Fixture f(c.rows, c.list);
        const design::WhyFinder finder(f.puzzle, f.index, design::Vocabulary{&f.scores, kCommon});
        const std::string typed = Typed(c.typed);
        const WhyStep step = finder.Next(typed);
        EXPECT_EQ(step.kind, c.kind);
        EXPECT_EQ(step.cells, c.cells);
        EXPECT_EQ(Cp1250ToUtf8(step.text), c.text);
        if (step.kind == Kind::Word || step.kind == Kind::Cell) {
            EXPECT_TRUE(Completions(f, typed).Force(step));
            EXPECT_EQ(step.letters.size(), step.cells.size());
        }
    }
}

// From an empty grid to the full one, every step forced by the steps before it: what the page
// replays.
TEST(WhyTest, OrderSolvesAnEasyGridStepByStep) {
    const Fixture f({"****", "*LAK", "**S*"}, kCrossed);
    const design::WhyFinder finder(f.puzzle, f.index, design::Vocabulary{&f.scores, kCommon});
    std::string typed = Typed({"****", "*...", "**.*"});
    const std::vector<WhyStep> order = finder.Order();
    ASSERT_FALSE(order.empty());
    for (const WhyStep& step : order) {
        EXPECT_TRUE(Completions(f, typed).Force(step)) << Cp1250ToUtf8(step.text);
        for (std::size_t i = 0; i < step.cells.size(); ++i) typed[step.cells[i]] = step.letters[i];
    }
    EXPECT_EQ(typed, f.puzzle.layout.cells);
    EXPECT_EQ(finder.Next(typed).kind, Kind::None);
}

// Of two steps of one kind, the one nearer the cursor.
TEST(WhyTest, PrefersTheStepNearTheCursor) {
    const Fixture f({"****", "*LAK", "**S*"}, kCrossed);
    const design::WhyFinder finder(f.puzzle, f.index, design::Vocabulary{&f.scores, kCommon});
    const std::string typed = Typed({"****", "*...", "**.*"});
    EXPECT_EQ(finder.Next(typed, 7).cells, std::vector<int>{7});
    EXPECT_EQ(finder.Next(typed, 10).cells, std::vector<int>{10});
}

TEST(WhyTest, NumeralsAfterAPreposition) {
    EXPECT_EQ(design::CellsInstrumental(1), "jedným políčkom");
    EXPECT_EQ(design::CellsInstrumental(4), "štyrmi políčkami");
    EXPECT_EQ(design::CellsInstrumental(12), "dvanástimi políčkami");
    EXPECT_EQ(design::CellsInstrumental(27), "27 políčkami");
}

}  // namespace
