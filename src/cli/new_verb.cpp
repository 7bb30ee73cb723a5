// The --new verb: a new puzzle to solve of a size and grade, or the one a code names.
#include "cli/new_verb.h"

#include <random>

#include "cli/commandline.h"
#include "cli/design_verbs.h"
#include "design/puzzle_code.h"
#include "design/wordindex.h"
#include "io/files.h"
#include "io/fill_fair_options.h"
#include "io/qtext.h"
#include "io/word_list.h"

namespace {

// Kept apart from the 2 that Fail returns: the request was valid, but the search ended without a
// filled grid.
constexpr int kExitNotFound = 1;

// What the verb's value and --grade ask for: a code to re-create, or a size and grade with
// no seed and version yet.
struct Asked {
    // For a size, RunNewCommand adds the version and the seed once the word list is loaded; a
    // typed code brings its own.
    design::PuzzleCode code;
    bool fromCode = false;
};

// Returns the error text, or nothing on success. After an error asked may be half written, for
// instance with rows and cols set and the grade refused, so the caller must not go on with it.
std::optional<QString> ReadAsked(const NewCommand& command, Asked& asked) {
    // A size has an x and no dash; anything else is read as a code, and told as one when it
    // is none.
    if (!command.what.contains(QLatin1Char('-')) &&
        command.what.contains(QLatin1Char('x'), Qt::CaseInsensitive)) {
        std::string error;
        // The design functions take and return Windows-1250 text, hence the conversion on the way
        // in and again for the error.
        if (!design::ParsePuzzleSize(ToCp1250(command.what), asked.code.rows, asked.code.cols,
                                     error)) {
            return FromCp1250(error);
        }
        // Without --grade the default that PuzzleCode starts with stays in place.
        if (!command.grade.isEmpty()) {
            const std::optional<design::Grade> grade = GradeOfName(command.grade);
            if (!grade) {
                return QStringLiteral("Obťažnosť %1 nie je lahka, stredna ani tazka.")
                    .arg(command.grade);
            }
            asked.code.grade = *grade;
        }
        return std::nullopt;
    }
    // "15x15-S-48213-3fa91c" has an x but also dashes, so it lands here and not in the size
    // branch.
    const design::PuzzleCodeRead read = design::ParsePuzzleCode(ToCp1250(command.what));
    if (!read.code) return FromCp1250(read.error);
    // Refused even when it names the same grade as the code, rather than silently ignored.
    if (!command.grade.isEmpty()) {
        return QStringLiteral("Obťažnosť je už v kóde; --grade sa k nemu nepridáva.");
    }
    asked.code = *read.code;
    asked.fromCode = true;
    return std::nullopt;
}

}  // namespace

// Checks the request and the output name before loading the words, so a mistyped command fails
// without waiting for the list or the search.
int RunNewCommand(const NewCommand& command) {
    Asked asked;
    if (const auto failure = ReadAsked(command, asked)) return Fail(*failure);
    if (command.out.isEmpty()) return Fail(QStringLiteral("Chýba súbor, do ktorého zapísať."));
    const QString listPath = command.words.isEmpty() ? DefaultWordListPath() : command.words;
    design::PuzzleWords words;
    // The list is declared outside the try because both kinds of fill below need it; a
    // WordListError becomes an ordinary bad-input line naming the list's path.
    try {
        words = design::LoadPuzzleWords(WordListFile(listPath));
    } catch (const design::WordListError& error) {
        return Fail(WordListErrorText(error, listPath));
    }
    design::NewPuzzle made;
    if (asked.fromCode) {
        // A seed leads back to the same puzzle only over the same words, so a code made with
        // another list is refused instead of giving a different crossword. An empty text means the
        // versions agree.
        const std::string mismatch = design::VersionMismatchText(asked.code, words.version);
        if (!mismatch.empty()) return Fail(FromCp1250(mismatch));
        // FillPuzzle gives back just the result, so the code is copied here for the messages
        // below.
        made.code = asked.code;
        made.result = design::FillPuzzle(asked.code, *words.words, *words.index);
    } else {
        // Must be set before the puzzle is made, since the printed code has to name the list it
        // depends on.
        asked.code.version = words.version;
        // The remainder runs from 0 to kMaxPuzzleSeed - 1, and adding 1 moves it to 1 to
        // kMaxPuzzleSeed, so a remainder of 0 becomes seed 1.
        asked.code.seed = std::random_device{}() % design::kMaxPuzzleSeed + 1;
        made = design::MakeNewPuzzle(asked.code, *words.words, *words.index);
    }
    const QString code = QString::fromStdString(design::FormatPuzzleCode(made.code));
    // Nothing is written and stdout stays empty; the code goes to stderr, so the failed attempt
    // can still be identified.
    if (made.result.outcome != design::FillResult::Outcome::Filled) {
        ErrorLine(QStringLiteral("Krížovku %1 sa nepodarilo vyplniť.").arg(code));
        return kExitNotFound;
    }
    // Saved before the code is printed: a script that reads a code on stdout can count on the file
    // having been written.
    if (const auto failure = SaveWholeFile(command.out, design::PuzzleFileText(made.result.grid))) {
        return Fail(*failure);
    }
    PrintLine(stdout, code);
    return 0;
}

CommandLineVerb NewVerb() {
    CommandLineVerb verb;
    verb.name = QStringLiteral("new");
    verb.valueName = QStringLiteral("RxS|KÓD");
    verb.synopsis = QStringLiteral(
        "(RxS | KÓD) VÝSTUP.tpy [--grade lahka|stredna|tazka] "
        "[--words ZOZNAM]");
    // The side limits are filled in from the constants, so the help text follows them when they
    // change.
    verb.description =
        QStringLiteral(
            "Nová krížovka na lúštenie: vyplní prázdnu mriežku R riadkov a S stĺpcov (%1 až %2) "
            "tak, aby sa dala vylúštiť bez hádania, zapíše ju do VÝSTUP.tpy a na prvý riadok "
            "vypíše jej kód, napríklad 15x15-S-48213-3fa91c. S kódom namiesto rozmeru vytvorí "
            "presne tú istú krížovku, ak má program ten istý zoznam slov. Skončí s kódom 0, 1, "
            "keď sa výplň nenašla, a 2 pri chybnom vstupe.")
            .arg(design::kMinPuzzleSide)
            .arg(design::kMaxPuzzleSide);
    verb.options = {
        QCommandLineOption(QStringLiteral("grade"),
                           QStringLiteral("Obťažnosť novej krížovky: lahka, stredna (bez nej) "
                                          "alebo tazka."),
                           QStringLiteral("OBŤAŽNOSŤ")),
        QCommandLineOption(QStringLiteral("words"),
                           QStringLiteral("Zoznam slov (jedno slovo na riadok)."),
                           QStringLiteral("ZOZNAM")),
    };
    // The size or code arrives as the value of --new, which leaves one positional argument, the
    // output. With two or more, the error names the first extra one.
    verb.run = [](const QCommandLineParser& parser) {
        const QStringList files = parser.positionalArguments();
        if (files.size() > 1) return Fail(QStringLiteral("Nadbytočný argument %1.").arg(files[1]));
        NewCommand command;
        command.what = parser.value(QStringLiteral("new"));
        // A missing output is passed on as an empty string, which RunNewCommand reports.
        command.out = files.isEmpty() ? QString() : files[0];
        command.grade = parser.value(QStringLiteral("grade"));
        command.words = parser.value(QStringLiteral("words"));
        return RunNewCommand(command);
    };
    return verb;
}
