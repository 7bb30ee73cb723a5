// The --fill and --check verbs: read, run the engine, write the whole file or the report.
#include "cli/design_verbs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>

#include "cli/commandline.h"
#include "cli/fill_progress.h"
#include "design/check_grade.h"
#include "design/fill.h"
#include "design/indexcache.h"
#include "design/unique.h"
#include "io/files.h"
#include "io/fill_fair_options.h"
#include "io/outside_file.h"
#include "io/qtext.h"
#include "io/verb_input.h"
#include "io/word_list.h"
#include "model/cross.h"
#include "model/secret_mark.h"

namespace {

// Carries out the verbs that fill a crossword and check one for a single solution, and describes
// both for the command-line table. A verb's run function copies the parser's raw text into a
// command struct; RunFillCommand and RunCheckCommand turn it into a grid and a word index before
// they call the engine. Helpers hand bad input back as text to show, and the caller ends through
// Fail. Status 1 is for usable input without the wanted result: no fill found, or a crossword that
// is not unique.
constexpr int kExitNotFound = 1;
// The crossword's one solution holds for a solver of the common words, but the whole list
// fits its legends another way: the fill and the check both end with this.
constexpr int kExitUniqueOnlyWithCommonWords = 3;

// Reads a crossword file; the error text for the user when it cannot, and what a damaged
// file read anyway lacked.
std::optional<design::Grid> ReadGrid(const QString& path, bool refuseDamaged, QString& error,
                                     QString& warning) {
    // Three results are possible: no grid and an error, a grid with an empty warning, or a grid
    // with a warning. The warning is only handed back, so the caller decides when to print it.
    const VerbCrossword read = ReadVerbCrossword(path, refuseDamaged);
    if (!read.crossword) {
        error = read.error;
        return std::nullopt;
    }
    warning = read.warning;
    return design::GridOf(*read.crossword);
}

// The index the windows and commands share, read from an index file of the list.
std::shared_ptr<const design::WordIndex> ReadWords(const QString& path, QString& error) {
    try {
        // Only a WordListError becomes text and a null pointer. Other exceptions pass through to
        // CommandLine::RunWithoutWindow, which prints those derived from std::exception.
        return LoadWordList(path);
    } catch (const design::WordListError& failure) {
        error = WordListErrorText(failure, path);
        return nullptr;
    }
}

// Two decimals and a decimal comma: 12.5 gives "12,50 s".
QString Seconds(double seconds) {
    return QString::number(seconds, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" s");
}

}  // namespace

QString DefaultWordListPath() { return DataFile(QStringLiteral("dictionary/slovak")); }

// --grade: one grade or a range; with none, a fair fill is what the shipped crosswords are.
std::optional<QString> ParseGrade(const QString& name, design::FillOptions& options) {
    // Both ends are set before the name is looked at, so without --grade the fill may come out
    // easy or medium.
    options.grade = design::Grade::Medium;
    options.easiestGrade = design::Grade::Easy;
    if (name.isEmpty()) return std::nullopt;
    const auto range = GradeRangeOfName(name);
    if (!range) {
        return QStringLiteral("Obťažnosť %1 nie je lahka, stredna, tazka ani ich rozpätie.")
            .arg(name);
    }
    // The pair runs from the easiest grade to the hardest: "lahka-stredna" sets easiestGrade to
    // Easy and grade to Medium.
    options.easiestGrade = range->first;
    options.grade = range->second;
    return std::nullopt;
}

// The options of --fill as the command gives them; the line to fail with when one is bad.
std::optional<QString> ParseFillOptions(const FillCommand& command, design::FillOptions& options,
                                        int& minScore) {
    // An empty grid of a size has only its frame of legends: the filler places the rest, as
    // with --free-layout, or no word would fit its rows.
    options.freeLayout = command.freeLayout || !command.size.isEmpty();
    // From here on an empty string means that the option was not given, and the value already in
    // options or minScore stays. The caller must therefore pass both in with their defaults set.
    options.unique = command.unique;
    bool ok = true;
    if (command.seed.isEmpty()) {
        // A drawn seed lies between 0 and 999999. RunFillCommand passes it to the summary and to
        // the failure text, just as it does a typed one.
        options.seed = std::random_device{}() % 1000000;
    } else {
        options.seed = command.seed.toULongLong(&ok);
        if (!ok) {
            return QStringLiteral("Semienko %1 nie je celé číslo od 0 vyššie.").arg(command.seed);
        }
    }
    if (!command.maxLegend.isEmpty()) {
        const int percent = command.maxLegend.toInt(&ok);
        // Stored before the check, which does no harm as a bad value ends the command.
        options.maxLegendPercent = percent;
        if (!ok || percent < 0 || percent > 100) {
            return QStringLiteral("Podiel legendy %1 nie je od 0 do 100.").arg(command.maxLegend);
        }
    }
    if (!command.timeout.isEmpty()) {
        options.timeoutSeconds = command.timeout.toDouble(&ok);
        if (!ok || !(options.timeoutSeconds > 0) || options.timeoutSeconds > 1e6) {
            return QStringLiteral("Čas %1 nie je kladný počet sekúnd.").arg(command.timeout);
        }
    }
    if (auto failure = ParseGrade(command.grade, options)) return failure;
    if (!command.minScore.isEmpty()) {
        minScore = command.minScore.toInt(&ok);
        if (!ok || minScore < 0 || minScore > 100) {
            return QStringLiteral("Skóre %1 nie je od 0 do 100.").arg(command.minScore);
        }
    }
    if (!command.avoid.isEmpty()) {
        // The file of words to avoid is read here, during option parsing, so an unreadable one
        // ends the command before the word list is loaded.
        try {
            options.avoided = ReadAvoidedWords(command.avoid);
        } catch (const OutsideFileError& error) {
            return QString::fromStdString(error.what());
        }
    }
    if (command.out.isEmpty()) return QStringLiteral("Chýba súbor, do ktorého zapísať.");
    // The two are equal when both are empty or both are given, and either way it is unclear what
    // to fill.
    if (command.file.isEmpty() == command.size.isEmpty()) {
        return QStringLiteral("Zadajte buď krížovku, alebo --size RxS.");
    }
    return std::nullopt;
}

// The grid to fill: an empty one of --size, or the crossword read from its file.
std::optional<QString> StartGrid(const FillCommand& command, design::Grid& start,
                                 QString& warning) {
    // Relies on ParseFillOptions having made sure that exactly one of size and file is given. The
    // start grid is set only on success.
    if (!command.size.isEmpty()) {
        static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3})[xX×](\\d{1,3})$"));
        const QRegularExpressionMatch match = pattern.match(command.size);
        // At most three digits match, so toInt cannot overflow. Text that does not match gives 0
        // and fails the range check: "12x15" is 12 rows by 15 columns, while "12" is refused.
        const int rows = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int cols = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (rows < 3 || rows > MAX_GRID_SIZE || cols < 3 || cols > MAX_GRID_SIZE) {
            return QStringLiteral("Rozmer %1 nie je RxS s číslami od 3 do %2.")
                .arg(command.size)
                .arg(MAX_GRID_SIZE);
        }
        start = design::Grid(rows, cols);
        // The top row and the left column become legend cells, with the corner set by both loops.
        // The other cells stay as the Grid constructor left them.
        for (int r = 0; r < rows; ++r) start.At(r, 0) = '*';
        for (int c = 0; c < cols; ++c) start.At(0, c) = '*';
    } else {
        QString error;
        // --force turns the refusal of damaged files off; what the file lacked then comes back in
        // warning.
        std::optional<design::Grid> grid = ReadGrid(command.file, !command.force, error, warning);
        if (!grid) return error;
        start = *grid;
    }
    return std::nullopt;
}

// Goes from options to start grid, word list, prepared words, search and saving, and writes no
// file before a fill is found. Bad input ends through Fail, a search without result with status 1,
// and a found fill with 0 or 3.
int RunFillCommand(const FillCommand& command) {
    // The time limit holds for the whole command: reading the list and making its words
    // ready count too.
    QElapsedTimer timer;
    timer.start();
    // The same starting moment as the timer, kept as a time point because MakeFillWords takes a
    // deadline and not a duration.
    const auto begun = std::chrono::steady_clock::now();
    design::FillOptions options;
    int minScore = design::kDefaultFillMinScore;
    if (const auto failure = ParseFillOptions(command, options, minScore)) return Fail(*failure);
    design::Grid start;
    QString warning;
    if (const auto failure = StartGrid(command, start, warning)) return Fail(*failure);
    QString error;
    const QString wordsPath = command.words.isEmpty() ? DefaultWordListPath() : command.words;
    const auto index = ReadWords(wordsPath, error);
    if (!index) return Fail(error);
    // Held back until the word list has loaded, so that a command failing before this point prints
    // only its error.
    if (!warning.isEmpty()) ErrorLine(warning);

    // Keeps the user's whole limit for the deadline, the progress line and the messages, because
    // options.timeoutSeconds is cut down below to what the search has left.
    const double limit = options.timeoutSeconds;
    design::FillPreferences preferences;
    try {
        preferences = design::LoadFillPreferences(WordListFile(wordsPath));
    } catch (const design::WordListError& refused) {
        return Fail(WordListErrorText(refused, wordsPath));
    }
    // Must follow the load, which replaces the whole struct. The score from --min-score, or the
    // default, wins over whatever the loaded preferences held.
    preferences.minScore = minScore;
    const auto deadline = begun + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(limit));
    // The longest run is taken from the start grid, so this has to come after StartGrid.
    const auto words =
        design::MakeFillWords(*index, preferences, design::LongestRun(start), nullptr, deadline);
    // No words means that the deadline passed during the preparation. That is a result and not bad
    // input, hence status 1.
    if (!words) {
        ErrorLine(QStringLiteral("Krížovku sa nepodarilo vyplniť: čas %1 uplynul už pri príprave "
                                 "slov zo zoznamu.")
                      .arg(Seconds(limit)));
        return kExitNotFound;
    }
    // The search gets only the rest of the time: with a limit of 30 s and 12.5 s spent, 17.5 s.
    // The floor of 0.01 keeps the value positive when the preparation used up everything.
    options.timeoutSeconds = std::max(0.01, limit - static_cast<double>(timer.elapsed()) / 1000.0);
    design::FillResult result;
    {
        // The block ends the life of the progress line before any result or error is printed
        // below.
        FillProgressLine line(limit);
        result = design::Fill(start, *words, *index, options, nullptr, line.Callback());
    }
    // Measured from the start of the command, so the time told to the user includes reading and
    // preparing the words.
    const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    // A design no layout can fill is bad input: nothing was searched.
    if (result.outcome == design::FillResult::Outcome::PhraseUncrossable) {
        return Fail(FromCp1250(design::FillFailureText(result)));
    }
    if (result.outcome != design::FillResult::Outcome::Filled) {
        ErrorLine(FillNotFoundText(result, seconds, options.seed));
        return kExitNotFound;
    }
    // The crossword is saved before the list of used words. If the second save fails, the command
    // ends through Fail with the crossword already written.
    if (const auto failure = SaveWholeFile(command.out, design::PuzzleFileText(result.grid))) {
        return Fail(*failure);
    }
    if (!command.wordsOut.isEmpty()) {
        if (const auto failure = SaveWholeFile(command.wordsOut, UsedWordsText(result.grid))) {
            return Fail(*failure);
        }
    }
    PrintLine(stdout, FillSummary(result, options.seed, seconds));
    // The crossword has been saved in both cases; the status only tells whether its solution is
    // also unique with the whole list.
    return result.uniqueInList ? 0 : kExitUniqueOnlyWithCommonWords;
}

// Checks run from cheap to costly: the file, its empty cells and its legends are judged before the
// word list is loaded. Uniqueness and grade are worked out from the same puzzle and index, and the
// exit status needs both.
int RunCheckCommand(const CheckCommand& command) {
    QString error;
    QString warning;
    // A damaged file is let through here, unlike in --fill without --force, so that the warning
    // can say what it lacked.
    std::optional<design::Grid> grid = ReadGrid(command.file, false, error, warning);
    if (!grid) return Fail(error);
    design::Puzzle puzzle;
    // The empty cells of a damaged file are what it lacked: that is the one line to tell.
    if (!design::PuzzleOf(*grid, puzzle)) {
        return Fail(
            !warning.isEmpty()
                ? warning
                : QStringLiteral("Krížovka %1 má prázdne políčko, nie je to hotová krížovka.")
                      .arg(command.file));
    }
    // Letters with no legend have no clue: no puzzle to call unique.
    if (std::none_of(grid->cells.begin(), grid->cells.end(), IsLegendMarker)) {
        return Fail(QString::fromUtf8(NO_LEGEND_CELL_TEXT));
    }
    const QString wordsPath = command.words.isEmpty() ? DefaultWordListPath() : command.words;
    const auto index = ReadWords(wordsPath, error);
    if (!index) return Fail(error);
    if (!warning.isEmpty()) ErrorLine(warning);
    const design::Uniqueness result = design::CheckUniqueness(puzzle, *index);
    const design::Grading grading = GradeForCheck(puzzle, *index);
    QString report = ToQString(CheckVerdictText(puzzle, result, grading));
    // Takes off one line end at most, so the verdict text may come with or without it.
    if (report.endsWith(QLatin1Char('\n'))) report.chop(1);
    PrintLine(stdout, report);
    PrintLine(stdout, FromCp1250(design::GradeLine(grading)));
    // Unique with the whole list gives 0 whatever the grade. Otherwise the grading decides between
    // 3, unique for a solver of the common words, and 1.
    if (result.verdict == design::Uniqueness::Verdict::Unique) return 0;
    return UniqueOnlyWithCommonWords(result, grading) ? kExitUniqueOnlyWithCommonWords
                                                      : kExitNotFound;
}

namespace {

// Shared by both verbs, so their texts cannot drift apart. It is built during static
// initialization, so FillVerb and CheckVerb must not be called from another file's static
// initializers, which could run earlier.
const QCommandLineOption kWordsOption(QStringLiteral("words"),
                                      QStringLiteral("Zoznam slov (jedno slovo na riadok)."),
                                      QStringLiteral("ZOZNAM"));

}  // namespace

// PrepareForJobs builds the verb table before the application object exists, so nothing in this
// function may depend on one. Work that needs the application belongs in run.
CommandLineVerb FillVerb() {
    CommandLineVerb verb;
    verb.name = QStringLiteral("fill");
    verb.valueName = QStringLiteral("VÝSTUP");
    verb.synopsis = QStringLiteral(
        "VÝSTUP (SÚBOR.tpy | --size RxS) [--force] [--free-layout] [--unique] [--seed N] "
        "[--words ZOZNAM] [--max-legend PERCENTO] [--timeout SEKUNDY] "
        "[--grade lahka|stredna|tazka|OD-DO] [--min-score N] [--avoid SÚBOR] [--words-out SÚBOR]");
    verb.description = QStringLiteral(
        "Vyplní krížovku slovami a zapíše ju ako hotovú úlohu. Skončí s kódom 0, keď je "
        "riešenie jednoznačné s celým zoznamom slov, 3, keď je jednoznačné len s bežnými "
        "slovami (krížovka sa zapíše), 1, keď sa výplň nenašla, a 2 pri chybnom vstupe, "
        "napríklad pri tajničke, ktorú nemôže krížiť žiadne slovo. Na termináli ukazuje, "
        "koľko pokusov a času z limitu hľadanie zatiaľ stálo.");
    // The size range 3 to 100 is plain text here, while StartGrid checks against 3 and
    // MAX_GRID_SIZE: change them together. Percentages, seconds and scores are filled in from the
    // design constants.
    verb.options = {
        QCommandLineOption(QStringLiteral("size"),
                           QStringLiteral("Prázdna mriežka R riadkov a S stĺpcov (3 až 100); "
                                          "legendu rozmiestni program ako s --free-layout."),
                           QStringLiteral("RxS")),
        ForceOption(),
        QCommandLineOption(QStringLiteral("free-layout"),
                           QStringLiteral("Aj prázdne políčka sa môžu stať legendou.")),
        QCommandLineOption(QStringLiteral("unique"),
                           QStringLiteral("Iba krížovka s jednoznačným riešením.")),
        QCommandLineOption(QStringLiteral("seed"), QStringLiteral("Semienko náhody."),
                           QStringLiteral("N")),
        kWordsOption,
        QCommandLineOption(QStringLiteral("max-legend"),
                           QStringLiteral("Najviac toľko percent prázdnych políčok sa stane "
                                          "legendou; bez nej podľa potreby: %1 v prázdnej "
                                          "mriežke, okolo vpísaných písmen až do %2.")
                               .arg(design::kDefaultLegendPercent)
                               .arg(design::kMostAutomaticLegendPercent),
                           QStringLiteral("PERCENTO")),
        QCommandLineOption(QStringLiteral("timeout"),
                           QStringLiteral("Najdlhší čas celého príkazu v sekundách, s prípravou "
                                          "slov (%1).")
                               .arg(design::kDefaultFillSeconds),
                           QStringLiteral("SEKUNDY")),
        QCommandLineOption(
            QStringLiteral("grade"),
            QStringLiteral(
                "Obťažnosť, akú krížovka bude mať, alebo rozpätie OD-DO (lahka-stredna); bez "
                "nej ľahká alebo stredná. Každá sa dá vylúštiť bez hádania so slovami, ktoré "
                "riešiteľ pozná (skóre aspoň %1). lahka: každé slovo vyplýva zo svojej legendy "
                "a už vpísaných písmen. stredna: tak sa vylúšti aspoň %2 % políčok, ostatné "
                "určia až krížiace sa slová. tazka: väčšiu časť určia až krížiace sa slová.")
                .arg(design::kCommonWordScore)
                .arg(design::kMediumSinglesPercent),
            QStringLiteral("OBŤAŽNOSŤ")),
        QCommandLineOption(QStringLiteral("min-score"),
                           QStringLiteral("Najnižšie skóre slova, 0 až 100 (%1).")
                               .arg(design::kDefaultFillMinScore),
                           QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("avoid"),
                           QStringLiteral("Slová, ktoré nepoužiť (jedno na riadok)."),
                           QStringLiteral("SÚBOR")),
        QCommandLineOption(QStringLiteral("words-out"),
                           QStringLiteral("Zapíše slová, ktoré výplň použila."),
                           QStringLiteral("SÚBOR")),
    };
    verb.run = [](const QCommandLineParser& parser) {
        // The output is the value of --fill itself and the crossword to read is the positional
        // argument, so "--fill b.tpy a.tpy" reads a.tpy and writes b.tpy. A second positional
        // argument is refused, not ignored.
        const QStringList files = parser.positionalArguments();
        if (files.size() > 1) return Fail(QStringLiteral("Nadbytočný argument %1.").arg(files[1]));
        FillCommand command;
        // The parser gives an empty string for an option that was not given, and these have no
        // default value. An option given with empty text therefore counts as left out.
        command.out = parser.value(QStringLiteral("fill"));
        command.file = files.isEmpty() ? QString() : files[0];
        command.size = parser.value(QStringLiteral("size"));
        command.freeLayout = parser.isSet(QStringLiteral("free-layout"));
        command.force = parser.isSet(QStringLiteral("force"));
        command.unique = parser.isSet(QStringLiteral("unique"));
        command.seed = parser.value(QStringLiteral("seed"));
        command.words = parser.value(QStringLiteral("words"));
        command.maxLegend = parser.value(QStringLiteral("max-legend"));
        command.timeout = parser.value(QStringLiteral("timeout"));
        command.grade = parser.value(QStringLiteral("grade"));
        command.minScore = parser.value(QStringLiteral("min-score"));
        command.avoid = parser.value(QStringLiteral("avoid"));
        command.wordsOut = parser.value(QStringLiteral("words-out"));
        return RunFillCommand(command);
    };
    return verb;
}

// Here the crossword is the value of --check, so even a single positional argument is one too
// many.
CommandLineVerb CheckVerb() {
    CommandLineVerb verb;
    verb.name = QStringLiteral("check");
    verb.valueName = QStringLiteral("SÚBOR.tpy");
    verb.synopsis = QStringLiteral("SÚBOR.tpy [--words ZOZNAM]");
    verb.description = QStringLiteral(
        "Overí, či má krížovka jednoznačné riešenie. Kódy ako pri --fill: 0 jednoznačné s "
        "celým zoznamom slov, 3 jednoznačné len s bežnými slovami, 1 nie je jednoznačné.");
    verb.options = {kWordsOption};
    verb.run = [](const QCommandLineParser& parser) {
        const QStringList files = parser.positionalArguments();
        if (!files.isEmpty()) return Fail(QStringLiteral("Nadbytočný argument %1.").arg(files[0]));
        // Filled by position: the file comes first, then the word list, so the order of the fields
        // in CheckCommand matters.
        return RunCheckCommand(CheckCommand{parser.value(QStringLiteral("check")),
                                            parser.value(QStringLiteral("words"))});
    };
    return verb;
}
