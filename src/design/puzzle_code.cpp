// Puzzle codes: reading and writing them, the words version they hold, and the fill they name.
#include "design/puzzle_code.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "design/indexfile.h"
#include "model/text1250.h"

namespace design {

namespace {

// Raised whenever the filler would make another puzzle of the same seed and words, so that an
// old code is refused rather than answered with a different crossword.
constexpr int kFillRecipe = 1;
// IsVersion demands exactly this many digits and PuzzleWordsVersion cuts its hash to them, so
// another number here makes every code written before unreadable.
constexpr std::size_t kVersionDigits = 6;
// What a message repeats of a pasted text.
constexpr std::size_t kShownLength = 40;

std::string Shown(std::string_view text) {
    if (text.size() <= kShownLength) return std::string(text);
    return std::string(text.substr(0, kShownLength)) + "...";
}

std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// The limit on digits is what lets Number run without an overflow check; the callers here pass 3
// and 5. An empty text is refused, so a missing number never reads as 0.
bool AllDigits(std::string_view text, std::size_t most) {
    return !text.empty() && text.size() <= most &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Expects text that passed AllDigits. For 213 the value goes 2, 21, 213.
int Number(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

// Empty parts are kept: n dashes give n + 1 parts, so "15x15--1" gives three, the middle one
// empty, and an empty text gives one. The parts are views into text.
std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t dash = text.find('-');
        parts.push_back(text.substr(0, dash));
        if (dash == std::string_view::npos) return parts;
        text.remove_prefix(dash + 1);
    }
}

std::string MalformedText(std::string_view text) {
    // The pasted text is joined as it came, outside the conversion, which is for the UTF-8
    // literals of this source.
    return Utf8ToCp1250("Kód ") + Shown(text) +
           Utf8ToCp1250(
               " nemá tvar RxS-OBŤAŽNOSŤ-SEMIENKO-VERZIA, napríklad 15x15-S-48213-3fa91c.");
}

bool IsVersion(std::string_view text) {
    return text.size() == kVersionDigits && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

// A code may be typed in upper case, but PuzzleWordsVersion prints lower-case digits and
// VersionMismatchText compares the strings exactly.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The separators keep neighbouring numbers apart: size 1 with hash 23 and size 12 with hash 3
// would otherwise give the same text.
void MixSource(std::string& key, const IndexSources::Source& source) {
    key += std::to_string(source.exists) + ':' + std::to_string(source.size) + ':' +
           std::to_string(source.hash) + ';';
}

}  // namespace

// Two grades share T, so a code made for NeedsGuessing reads back as Hard.
char GradeLetter(Grade grade) {
    switch (grade) {
        case Grade::Easy:
            return 'L';
        case Grade::Medium:
            return 'S';
        case Grade::Hard:
        case Grade::NeedsGuessing:
            break;
    }
    return 'T';
}

std::optional<Grade> GradeOfLetter(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'L':
            return Grade::Easy;
        case 'S':
            return Grade::Medium;
        case 'T':
            return Grade::Hard;
        default:
            return std::nullopt;
    }
}

std::string FormatPuzzleCode(const PuzzleCode& code) {
    return std::to_string(code.rows) + 'x' + std::to_string(code.cols) + '-' +
           GradeLetter(code.grade) + '-' + std::to_string(code.seed) + '-' + code.version;
}

bool ParsePuzzleSize(std::string_view text, int& rows, int& cols, std::string& error) {
    text = Trimmed(text);
    const std::size_t x = text.find_first_of("xX");
    // Three digits are let through so that 100x15 gets the message about the range rather than the
    // one about the form. A second x, as in 15x15x2, fails because the part after the first is not
    // all digits.
    if (x == std::string_view::npos || !AllDigits(text.substr(0, x), 3) ||
        !AllDigits(text.substr(x + 1), 3)) {
        error = Utf8ToCp1250("Rozmer ") + Shown(text) +
                Utf8ToCp1250(" nemá tvar RxS, napríklad 15x15.");
        return false;
    }
    // Both outputs are written before the range check, so after a failure they may hold a refused
    // size.
    rows = Number(text.substr(0, x));
    cols = Number(text.substr(x + 1));
    if (rows < kMinPuzzleSide || rows > kMaxPuzzleSide || cols < kMinPuzzleSide ||
        cols > kMaxPuzzleSide) {
        error = Utf8ToCp1250("Rozmer ") + std::string(text) +
                Utf8ToCp1250(" je mimo rozsahu: riadkov aj stĺpcov môže byť od " +
                             std::to_string(kMinPuzzleSide) + " do " +
                             std::to_string(kMaxPuzzleSide) + ".");
        return false;
    }
    return true;
}

// The parts are checked from left to right and the first fault is the one reported. read.code is
// set at the very end, so it holds a value exactly when all four parts passed.
PuzzleCodeRead ParsePuzzleCode(std::string_view text) {
    text = Trimmed(text);
    PuzzleCodeRead read;
    const std::vector<std::string_view> parts = Parts(text);
    if (parts.size() != 4) {
        read.error = MalformedText(text);
        return read;
    }
    PuzzleCode code;
    if (!ParsePuzzleSize(parts[0], code.rows, code.cols, read.error)) {
        // Not a size at all: the whole text is no code.
        if (parts[0].find_first_of("xX") == std::string_view::npos)
            read.error = MalformedText(text);
        return read;
    }
    const std::optional<Grade> grade =
        parts[1].size() == 1 ? GradeOfLetter(parts[1][0]) : std::nullopt;
    if (!grade) {
        read.error = Utf8ToCp1250("Obťažnosť ") + Shown(parts[1]) +
                     Utf8ToCp1250(" v kóde nepoznám: je L (ľahká), S (stredná) alebo T (ťažká).");
        return read;
    }
    code.grade = *grade;
    // Five digits cannot exceed 99999, which is kMaxPuzzleSeed, so just the lower end needs a
    // test: 0 and 00000 are refused.
    if (!AllDigits(parts[2], 5) || Number(parts[2]) < 1) {
        read.error =
            Utf8ToCp1250("Semienko ") + Shown(parts[2]) +
            Utf8ToCp1250(" v kóde nie je číslo od 1 do " + std::to_string(kMaxPuzzleSeed) + ".");
        return read;
    }
    code.seed = static_cast<std::uint64_t>(Number(parts[2]));
    if (!IsVersion(parts[3])) {
        read.error = Utf8ToCp1250("Verzia ") + Shown(parts[3]) +
                     Utf8ToCp1250(" v kóde nie je šesť šestnástkových číslic (0-9, a-f).");
        return read;
    }
    code.version = Lower(parts[3]);
    read.code = code;
    return read;
}

// The recipe, the sources, the least score and both word sets go into one text whose hash gives
// the version. Their order and separators are part of it, so altering them changes the version of
// every list.
std::string PuzzleWordsVersion(const WordIndex& index, const FillPreferences& preferences) {
    std::string key = "recipe " + std::to_string(kFillRecipe) + ';';
    const IndexSources& sources = index.Sources();
    MixSource(key, sources.list);
    MixSource(key, sources.scores);
    MixSource(key, sources.avoided);
    key += "min " + std::to_string(preferences.minScore) + ';';
    // The sets hold their words in no fixed order.
    for (const auto* words : {&preferences.preferred, &preferences.avoided}) {
        std::vector<std::string> sorted(words->begin(), words->end());
        std::sort(sorted.begin(), sorted.end());
        // The line end after each word keeps "ab", "c" apart from "a", "bc", and the semicolon
        // after the set makes moving a word from preferred to avoided change the key.
        for (const std::string& word : sorted) key += word + '\n';
        key += ';';
    }
    // Sixteen hex digits and the closing zero. Padding with zeros guarantees the six digits kept,
    // which are the top 24 bits of the hash.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(HashText(key)));
    return std::string(digits, kVersionDigits);
}

std::string VersionMismatchText(const PuzzleCode& code, const std::string& version) {
    if (code.version == version) return {};
    return Utf8ToCp1250("Kód ") + FormatPuzzleCode(code) +
           Utf8ToCp1250(" je z inej verzie zoznamu slov (" + code.version +
                        ") ako tento program (" + version +
                        "): rovnakú krížovku by z neho nevytvoril.");
}

Grid PuzzleStart(int rows, int cols) {
    Grid grid(rows, cols);
    for (int r = 0; r < rows; ++r) grid.At(r, 0) = '*';
    for (int c = 0; c < cols; ++c) grid.At(0, c) = '*';
    return grid;
}

FillOptions PuzzleFillOptions(const PuzzleCode& code) {
    FillOptions options;
    options.freeLayout = true;
    options.grade = code.grade;
    options.easiestGrade = code.grade;
    options.seed = code.seed;
    // Only a cancel stops it early: rounds and the searches' own budgets bound the work.
    options.timeoutSeconds = 1e9;
    options.firstFillSeconds = 1e9;
    options.maxRounds = kPuzzleRounds;
    // Fair at its grade is what a solver needs; the hunt for a fill no rarer word also fits
    // would cost a 30x30 minutes.
    options.huntRounds = 1;
    return options;
}

FillResult FillPuzzle(const PuzzleCode& code, const FillWords& words, const WordIndex& index,
                      const std::atomic<bool>* cancel,
                      const std::function<void(const FillProgress&)>& progress) {
    // code.version takes no part here, so a code read from text has to be compared through
    // VersionMismatchText beforehand.
    return Fill(PuzzleStart(code.rows, code.cols), words, index, PuzzleFillOptions(code), cancel,
                progress);
}

NewPuzzle MakeNewPuzzle(PuzzleCode code, const FillWords& words, const WordIndex& index,
                        const std::atomic<bool>* cancel,
                        const std::function<void(const FillProgress&)>& progress) {
    NewPuzzle made;
    for (int attempt = 0; attempt < kPuzzleSeedTries; ++attempt) {
        // The code is stored before the seed moves on, so code and result belong to the same
        // attempt, also when the last one fails.
        made.code = code;
        made.result = FillPuzzle(code, words, index, cancel, progress);
        if (made.result.outcome == FillResult::Outcome::Filled ||
            made.result.outcome == FillResult::Outcome::Cancelled) {
            return made;
        }
        // Wraps inside the range a code can hold: 1 becomes 2, 99998 becomes 99999, and 99999
        // becomes 1, never 0.
        code.seed = code.seed % kMaxPuzzleSeed + 1;
    }
    return made;
}

}  // namespace design
