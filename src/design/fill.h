// The filler: fills the empty letter cells of a design with words of a list.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "design/grade.h"
#include "design/grid.h"
#include "design/wordindex.h"

namespace design {

// The defaults of a fill, for the command line's help and the fill dialog alike.
// The share of legend cells an empty grid gets: the look of the shipped crosswords (with
// the legends of the first row and column, 26-30 % of all cells). It is a ceiling the layout
// rarely reaches: it places legends until the runs are short enough, and the rest lets a
// stuck search split the run where it got stuck. A fifth was too little for the reader's
// vocabulary, whose six-letter words are few: a 20×20 took tens of seconds.
inline constexpr int kDefaultLegendPercent = 25;
// How far the automatic share goes for a design with letters of its own: a secret phrase
// fixes its rows, and the words crossing it need more legends around them. The shipped
// crosswords hold 28-42 % legend cells of all their cells; past this share a grid reads as
// a list of short words.
inline constexpr int kMostAutomaticLegendPercent = 40;
// Seconds a fill may take, the making of its words included.
inline constexpr double kDefaultFillSeconds = 60;

struct FillOptions {
    // Empty letter cells may become legend cells too.
    bool freeLayout = false;
    // Free layout: the share of the empty letter cells that may become legend cells; none
    // lets the filler choose (kDefaultLegendPercent, more where typed letters need it).
    std::optional<int> maxLegendPercent;
    // Keep searching until the uniqueness check passes.
    bool unique = false;
    // Fair: a fill is kept only when a solver who knows the common words (score
    // commonScore or more) solves it without guessing, and its grade is this one, or
    // between easiestGrade and this one when that is set.
    std::optional<Grade> grade;
    std::optional<Grade> easiestGrade;
    int commonScore = kCommonWordScore;
    // Words never to use, lower case (e.g. the words of last week's puzzles).
    std::unordered_set<std::string> avoided;
    std::uint64_t seed = 1;
    double timeoutSeconds = kDefaultFillSeconds;
    // A kept layout: how long the first fill may take before the layout is called too tight.
    double firstFillSeconds = 10;
    // At most this many rounds of one layout each (a free layout makes a new one each round),
    // -1 for no limit. With the searches bounded too (a cancel from the progress), a fill does
    // the same work on every machine, whatever time it is given.
    int maxRounds = -1;
    // Layouts a fair fill that other words of the whole list also fit waits for one they do
    // not fit, -1 for the filler's own count; a large grid spends seconds on each.
    int huntRounds = -1;
};

// The lowest score a fill takes by default: the common words, since a word the solver of a
// fair puzzle does not know leaves its cells to the crossings at best.
inline constexpr int kDefaultFillMinScore = kCommonWordScore;
// A fair fill at the grade "stredná" leaves at most a tenth of its cells to the crossings.
inline constexpr int kMinSinglesPercent = kMediumSinglesPercent;
// A free layout keeps at most this share of its words two letters long.
inline constexpr int kMaxTwoLetterPercent = 15;

// Words to prefer and words never to use, lower case, Windows-1250. When some words are
// preferred, the others come later and only when they hold a vowel: the vowel-less among
// them are mostly abbreviations.
struct FillPreferences {
    std::unordered_set<std::string> preferred;
    std::unordered_set<std::string> avoided;
    // Words scored below this never fill a grid; a word scored 0 never does.
    int minScore = 0;
};

// The preferences that come with a list: "<list>.prednost" and "<list>.vynechat", one word
// a line, each read when it exists. Throws WordListError when one is there but refused.
FillPreferences LoadFillPreferences(const std::string& listPath);

struct FillProgress {
    int attempts = 0;
    double seconds = 0;
};

struct FillResult {
    // LayoutImpossible: the search of a kept layout ran out of ways without one fill.
    // LayoutTooTight: it found none in firstFillSeconds either, which in practice
    // means long words crossing too densely; the designer is told rather than kept waiting.
    enum class Outcome {
        Filled,
        NotFound,
        Cancelled,
        NoWordFits,
        SecretUnbound,
        LayoutImpossible,
        LayoutTooTight,
        PhraseUncrossable,
        NoWordLeft
    };
    Outcome outcome = Outcome::NotFound;
    Grid grid;         // the filled grid when Filled
    int attempts = 0;  // searches run
    // NoWordFits: a run that no word of the list can take, as row, column, across.
    // PhraseUncrossable: a letter of the secret phrase (row, column, phrase) that no word of
    // the list can cross in any layout; the design itself must change.
    // SecretUnbound: a letter of the secret phrase that no crossing word can fix, so the
    // kept layout has no unique fill (row and column).
    int row = 0;
    int col = 0;
    bool across = true;
    // LayoutTooTight: how long the first fill was sought.
    double firstFillSeconds = 0;
    // PhraseUncrossable: the secret word and its letter (Windows-1250, upper case).
    std::string phraseWord;
    char phraseLetter = 0;
    // NotFound: what the designer could change. A legend share that may be too small (0 for
    // none), and the grade of fills found and left for not being the one asked for.
    int tryLegendPercent = 0;
    std::optional<Grade> otherGrade;
    // Filled: no other words of the whole list fit the legends; the grade of a fair fill.
    bool uniqueInList = false;
    std::optional<Grading> grading;
};

// A letter of the secret phrase, its word and place.
struct PhraseLetter {
    int row = 0;
    int col = 0;
    std::string word;  // upper case, Windows-1250
    char letter = 0;
};

class FillWords;
// The first letter of a secret word in start that no word of words can cross in any free
// layout (every run across it would hold typed letters no word has, or it is a vowel with
// nothing but legends beside it); nothing when every letter can be crossed. Quick: made for
// telling the designer before a search begins.
std::optional<PhraseLetter> UncrossablePhraseLetter(const Grid& start, const FillWords& words);

// Whether the options (lowest score, avoided words) left no word of the list at all.
bool NoWordLeft(const FillWords& words);

// The words of a filled grid (runs of two or more letters), lower case, in run order.
std::vector<std::string> WordsOf(const Grid& grid);

// Why a fill that ended NoWordFits, SecretUnbound or a layout outcome could not be done, for
// the designer (Windows-1250, one or two sentences); empty for the other outcomes.
std::string FillFailureText(const FillResult& result);

// The words the filler draws from, made once per list and preferences. A caller that fills
// one grid only may stop at its longest run: most of a list is longer words. A large list
// takes a while: null once cancel is set or the deadline has passed.
std::shared_ptr<const FillWords> MakeFillWords(const WordIndex& index,
                                               const FillPreferences& preferences,
                                               int maxLength = 0,
                                               const std::atomic<bool>* cancel = nullptr,
                                               Deadline deadline = {});
// The longest run of the grid: no fill of it, in either layout, needs a longer word.
int LongestRun(const Grid& grid);

// Letters the designer typed, legend cells and secret marks stay; every run of two or more
// letters becomes a word of the list, no word twice. Cancel is polled often; progress is
// called after every search.
FillResult Fill(const Grid& start, const FillWords& words, const WordIndex& index,
                const FillOptions& options, const std::atomic<bool>* cancel = nullptr,
                const std::function<void(const FillProgress&)>& progress = {});

}  // namespace design
