// tichopisy --collection: the options read and checked before anything is written.
#include "cli/collection_verb.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <random>
#include <sstream>

#include "cli/commandline.h"
#include "cli/design_verbs.h"
#include "io/fill_fair_options.h"
#include "io/outside_file.h"
#include "io/qtext.h"
#include "io/word_list.h"
#include "model/cross.h"
#include "render/collection_files.h"

namespace {

// Turns the command line of a collection into a CollectionJob and runs it. Each reader takes the
// raw text of one option, stores the value in the shared job and returns either nothing or the
// line to show the user. ReadJob calls them in turn and stops at the first failure, so
// RunCollection gets only a job whose readers all succeeded. CollectionVerb ties the two together
// in the verb's run function.
std::optional<QString> ReadCount(const QString& value, CollectionJob& job) {
    bool ok = false;
    // toInt gives 0 when the text is no number or does not fit an int; ok tells that apart from a
    // typed 0, though both are refused here.
    job.count = value.toInt(&ok);
    if (!ok || job.count < 1 || job.count > kMostCollectionPuzzles) {
        return QStringLiteral("Počet tichopisov %1 nie je od 1 do %2.")
            .arg(value)
            .arg(kMostCollectionPuzzles);
    }
    return std::nullopt;
}

// Rows come first: "12x15" gives 12 rows and 15 columns. Text that does not match leaves both at
// 0, so the range check below refuses it with the same message as a size out of range.
std::optional<QString> ReadSize(const QString& value, CollectionJob& job) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3})[xX×](\\d{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(value);
    job.rows = match.hasMatch() ? match.captured(1).toInt() : 0;
    job.cols = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (job.rows < 4 || job.rows > MAX_GRID_SIZE || job.cols < 4 || job.cols > MAX_GRID_SIZE) {
        // --size has no default here. Left out, it arrives as empty text, and the message then
        // names the missing option instead of showing a blank.
        return QStringLiteral("Rozmer %1 nie je RxS s číslami od 4 do %2.")
            .arg(value.isEmpty() ? QStringLiteral("(chýba --size)") : value)
            .arg(MAX_GRID_SIZE);
    }
    return std::nullopt;
}

// Keeps the order and any repeats of the list: "lahka, tazka" adds two grades in that order, the
// space being trimmed. The grades are appended, so the job must come with an empty list, and a bad
// name leaves the earlier ones in it.
std::optional<QString> ReadGrades(const QString& value, CollectionJob& job) {
    const QString names = value.isEmpty() ? QStringLiteral("stredna") : value;
    for (const QString& name : names.split(QLatin1Char(','))) {
        const std::optional<design::Grade> grade = GradeOfName(name.trimmed());
        if (!grade) {
            return QStringLiteral("Obťažnosť %1 nie je lahka, stredna ani tazka.").arg(name);
        }
        job.grades.push_back(*grade);
    }
    return std::nullopt;
}

std::optional<QString> ReadSeed(const QString& value, CollectionJob& job) {
    // The job records whether the user chose the seed, since a drawn number from 0 to 999999 looks
    // no different from a typed one.
    job.seedGiven = !value.isEmpty();
    if (!job.seedGiven) {
        job.seed = std::random_device{}() % 1000000;
        return std::nullopt;
    }
    bool ok = false;
    job.seed = value.toULongLong(&ok);
    if (!ok) return QStringLiteral("Semienko %1 nie je celé číslo od 0 vyššie.").arg(value);
    return std::nullopt;
}

// The order of the checks decides which mistake is told when there are several. The word files
// named by --avoid and --proverbs are read last, after the cheaper checks have passed.
std::optional<QString> ReadJob(const QCommandLineParser& parser, CollectionJob& job) {
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return QStringLiteral("Nadbytočný argument %1.").arg(files[1]);
    // A missing folder is not refused here: it goes on as an empty string for
    // CheckCollectionFolder to judge.
    job.folder = files.isEmpty() ? QString() : files[0];
    const auto value = [&parser](const char* name) {
        return parser.value(QString::fromLatin1(name));
    };
    if (auto failure = ReadCount(value("collection"), job)) return failure;
    if (auto failure = CheckCollectionFolder(job.folder)) return failure;
    if (auto failure = ReadSize(value("size"), job)) return failure;
    if (auto failure = ReadGrades(value("grade"), job)) return failure;
    if (auto failure = ReadSeed(value("seed"), job)) return failure;
    // Trimmed before the test, so a title of spaces alone also gets the default.
    job.title = value("title").trimmed();
    if (job.title.isEmpty()) job.title = QStringLiteral("Tichopisy");
    job.blackAndWhite = parser.isSet(QStringLiteral("bw"));
    job.wordsPath = value("words").isEmpty() ? DefaultWordListPath() : value("words");
    // Problems with these files can come as an OutsideFileError or as a returned line; both leave
    // this function as the same kind of text.
    try {
        if (!value("avoid").isEmpty()) job.avoided = ReadAvoidedWords(value("avoid"));
        if (auto failure = ReadCollectionProverbs(value("proverbs"), job)) return failure;
    } catch (const OutsideFileError& error) {
        return QString::fromStdString(error.what());
    }
    return std::nullopt;
}

// Takes the job by value so that it can be moved into MakeCollection; nothing here may read it
// afterwards. Progress lines go to stdout as they come, their number ignored.
int RunCollection(CollectionJob job) {
    const CollectionReport report = MakeCollection(
        std::move(job), nullptr, [](const QString& line, int) { PrintLine(stdout, line); });
    switch (report.outcome) {
        case CollectionReport::Outcome::Done:
            PrintLine(stdout, report.text);
            return 0;
        case CollectionReport::Outcome::BadInput:
            return Fail(report.text);
        // These two are no fault of the input, so they end with status 1 and not through Fail.
        case CollectionReport::Outcome::NotFilled:
        case CollectionReport::Outcome::Cancelled:
            break;
    }
    ErrorLine(report.text);
    return 1;
}

}  // namespace

CommandLineVerb CollectionVerb() {
    CommandLineVerb verb;
    verb.name = QStringLiteral("collection");
    verb.valueName = QStringLiteral("N");
    verb.synopsis = QStringLiteral(
        "N PRIEČINOK --size RxS [--grade lahka,stredna,tazka] [--title TEXT] [--avoid SÚBOR] "
        "[--seed N] [--proverbs SÚBOR] [--words ZOZNAM] [--bw]");
    verb.description = QStringLiteral(
        "Vytvorí zbierku N tichopisov (1 až 999) bez opakovaných slov zo štyroch a viac písmen: "
        "01.tpy …, zbierka.words, zbierka.txt, zbierka.pdf a zbierka.html. Prerušená zbierka "
        "pokračuje tým istým príkazom.");
    // --size, --grade, --seed, --avoid and --words are also listed by --fill, which stands earlier
    // in the verb table. CommandLine gives the parser only the first definition of a name, so such
    // an option must take a value in both lists or in neither. The texts here still appear in the
    // help and the manual. The defaults in brackets repeat those set in ReadGrades and ReadJob.
    verb.options = {
        QCommandLineOption(QStringLiteral("size"),
                           QStringLiteral("Prázdna mriežka R riadkov a S stĺpcov."),
                           QStringLiteral("RxS")),
        QCommandLineOption(QStringLiteral("grade"),
                           QStringLiteral("Obťažnosť, alebo viac oddelených čiarkou, ktoré sa "
                                          "striedajú (stredna)."),
                           QStringLiteral("OBŤAŽNOSŤ")),
        QCommandLineOption(QStringLiteral("title"),
                           QStringLiteral("Názov zbierky na titulnej strane brožúry a na "
                                          "stránke (Tichopisy)."),
                           QStringLiteral("TEXT")),
        QCommandLineOption(QStringLiteral("avoid"),
                           QStringLiteral("Slová, ktoré nepoužiť (jedno na riadok), napríklad "
                                          "zbierka.words minulej zbierky."),
                           QStringLiteral("SÚBOR")),
        QCommandLineOption(QStringLiteral("seed"), QStringLiteral("Semienko náhody."),
                           QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("proverbs"),
                           QStringLiteral("Príslovia, jedno na riadok, ako tajničky tichopisov "
                                          "po poradí; „/“ delí príslovie na dva riadky."),
                           QStringLiteral("SÚBOR")),
        QCommandLineOption(QStringLiteral("words"),
                           QStringLiteral("Zoznam slov (jedno slovo na riadok)."),
                           QStringLiteral("ZOZNAM")),
        QCommandLineOption(QStringLiteral("bw"),
                           QStringLiteral("Čiernobielo: tajnička šrafovaná.")),
    };
    verb.run = [](const QCommandLineParser& parser) {
        CollectionJob job;
        if (auto failure = ReadJob(parser, job)) return Fail(*failure);
        return RunCollection(std::move(job));
    };
    return verb;
}
