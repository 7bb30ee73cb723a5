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
#include "model/cross.h"
#include "render/fill_fair_options.h"
#include "render/outside_file.h"
#include "render/qtext.h"
#include "render/word_list.h"

namespace {

constexpr int kMostPuzzles = 999;

std::optional<QString> ReadCount(const QString& value, CollectionJob& job) {
    bool ok = false;
    job.count = value.toInt(&ok);
    if (!ok || job.count < 1 || job.count > kMostPuzzles) {
        return QStringLiteral("Počet tichopisov %1 nie je od 1 do %2.")
            .arg(value)
            .arg(kMostPuzzles);
    }
    return std::nullopt;
}

std::optional<QString> ReadSize(const QString& value, CollectionJob& job) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3})[xX×](\\d{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(value);
    job.rows = match.hasMatch() ? match.captured(1).toInt() : 0;
    job.cols = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (job.rows < 4 || job.rows > MAX_GRID_SIZE || job.cols < 4 || job.cols > MAX_GRID_SIZE) {
        return QStringLiteral("Rozmer %1 nie je RxS s číslami od 4 do %2.")
            .arg(value.isEmpty() ? QStringLiteral("(chýba --size)") : value)
            .arg(MAX_GRID_SIZE);
    }
    return std::nullopt;
}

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

// A proverb's line as rows of words: "/" ends the first row; anything but letters goes.
std::vector<std::vector<std::string>> PhraseLines(const QString& line) {
    std::vector<std::vector<std::string>> lines;
    for (const QString& part : line.split(QLatin1Char('/'))) {
        std::vector<std::string> words;
        for (const QString& word :
             part.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            QString letters;
            for (const QChar ch : word.toUpper()) {
                if (ch.isLetter()) letters += ch;
            }
            if (!letters.isEmpty()) words.push_back(ToCp1250(letters));
        }
        if (!words.empty()) lines.push_back(words);
    }
    return lines;
}

// Every line must fit the grid before the first fill: the author is told the line at once.
std::optional<QString> ReadProverbs(const QString& path, CollectionJob& job) {
    if (path.isEmpty()) return std::nullopt;
    std::istringstream in(ReadOutsideFile(path, WORD_LIST_BYTE_LIMIT), std::ios::binary);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty()) continue;
        const auto lines = PhraseLines(line);
        const bool letters = std::all_of(lines.begin(), lines.end(), [](const auto& words) {
            return std::none_of(words.begin(), words.end(), [](const std::string& word) {
                return word.find('?') != std::string::npos;
            });
        });
        if (lines.empty() || !letters || !design::PhraseGrid(job.rows, job.cols, lines)) {
            return QStringLiteral(
                       "Príslovie na riadku %1 súboru %2 („%3“) sa do mriežky %4×%5 "
                       "nezmestí.")
                .arg(number)
                .arg(path, line)
                .arg(job.rows)
                .arg(job.cols);
        }
        job.phrases.push_back(lines);
    }
    return std::nullopt;
}

// The folder must take the files: an existing folder we may write in, or one we can make.
std::optional<QString> CheckFolder(const QString& path) {
    if (path.isEmpty())
        return QStringLiteral(
            "Chýba priečinok zbierky: tichopisy --collection N PRIEČINOK --size RxS");
    QFileInfo info(path);
    if (info.exists() && !info.isDir()) {
        return QStringLiteral("%1 je súbor, nie priečinok zbierky.").arg(path);
    }
    // The nearest folder that exists decides whether the rest can be made.
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath()) break;
        info = QFileInfo(parent);
    }
    if (!info.isDir() || !info.isWritable()) {
        return QStringLiteral("Do priečinka %1 sa nedá zapisovať.").arg(info.absoluteFilePath());
    }
    return std::nullopt;
}

std::optional<QString> ReadJob(const QCommandLineParser& parser, CollectionJob& job) {
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return QStringLiteral("Nadbytočný argument %1.").arg(files[1]);
    job.folder = files.isEmpty() ? QString() : files[0];
    const auto value = [&parser](const char* name) {
        return parser.value(QString::fromLatin1(name));
    };
    if (auto failure = ReadCount(value("collection"), job)) return failure;
    if (auto failure = CheckFolder(job.folder)) return failure;
    if (auto failure = ReadSize(value("size"), job)) return failure;
    if (auto failure = ReadGrades(value("grade"), job)) return failure;
    if (auto failure = ReadSeed(value("seed"), job)) return failure;
    job.title = value("title").trimmed();
    if (job.title.isEmpty()) job.title = QStringLiteral("Tichopisy");
    job.blackAndWhite = parser.isSet(QStringLiteral("bw"));
    job.wordsPath = value("words").isEmpty() ? DefaultWordListPath() : value("words");
    try {
        if (!value("avoid").isEmpty()) job.avoided = ReadAvoidedWords(value("avoid"));
        if (auto failure = ReadProverbs(value("proverbs"), job)) return failure;
    } catch (const OutsideFileError& error) {
        return QString::fromStdString(error.what());
    }
    return std::nullopt;
}

}  // namespace

std::string RecipeWithoutSeed(const CollectionJob& job, const design::ShortWordBound& bound) {
    std::ostringstream recipe;
    recipe << job.count << ' ' << job.rows << 'x' << job.cols << ' ' << bound.twoLetters << ' '
           << bound.threeLetters << " g";
    for (const design::Grade grade : job.grades) recipe << static_cast<int>(grade);
    std::vector<std::string> avoided(job.avoided.begin(), job.avoided.end());
    std::sort(avoided.begin(), avoided.end());
    for (const std::string& word : avoided) recipe << ' ' << word;
    recipe << " |";
    for (const auto& phrase : job.phrases) {
        for (const auto& line : phrase) {
            for (const std::string& word : line) recipe << ' ' << word;
            recipe << " /";
        }
        recipe << " |";
    }
    recipe << ' ' << WordListFile(job.wordsPath);
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char ch : recipe.str()) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 0x100000001b3ULL;
    }
    std::ostringstream key;
    key << "tichopisy-zbierka 1 " << std::hex << hash << std::dec << " semienko ";
    return key.str();
}

std::string RecipeKey(const CollectionJob& job, const design::ShortWordBound& bound) {
    return RecipeWithoutSeed(job, bound) + std::to_string(job.seed);
}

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
    verb.options = {
        QCommandLineOption(QStringLiteral("size"),
                           QStringLiteral("Prázdna mriežka R riadkov a S stĺpcov."),
                           QStringLiteral("RxS")),
        QCommandLineOption(QStringLiteral("grade"),
                           QStringLiteral("Obťažnosť, alebo viac oddelených čiarkou, ktoré sa "
                                          "striedajú (stredna)."),
                           QStringLiteral("OBŤAŽNOSŤ")),
        QCommandLineOption(QStringLiteral("title"), QStringLiteral("Nadpis nad krížovkou."),
                           QStringLiteral("TEXT")),
        QCommandLineOption(QStringLiteral("avoid"),
                           QStringLiteral("Slová, ktoré nepoužiť (jedno na riadok)."),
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
