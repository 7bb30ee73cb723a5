// The fair-fill options: names, files and the summary a designer reads.
#include "io/fill_fair_options.h"

#include <QRegularExpression>
#include <sstream>

#include "io/outside_file.h"
#include "io/qtext.h"
#include "model/text1250.h"

// Turns the grade names and word files a user gives into engine values, and a fill's result into
// Slovak text. Both ends of a grade range go through the single-name lookup, so they accept the
// same spellings. Words stay Windows-1250 bytes throughout, and become Qt strings only in the
// messages. Successful and failed fills print their time through one helper, and the success line
// ends with the fair summary.
std::optional<design::Grade> GradeOfName(const QString& name) {
    // Form D splits an accented letter into its base letter and combining marks, and removing the
    // marks (category Mn) leaves plain letters: "Ťažká" becomes "tazka". Without the split there
    // would be no separate marks to remove.
    const QString folded = name.normalized(QString::NormalizationForm_D)
                               .remove(QRegularExpression(QStringLiteral("\\p{Mn}")))
                               .toLower();
    if (folded == QStringLiteral("lahka")) return design::Grade::Easy;
    if (folded == QStringLiteral("stredna")) return design::Grade::Medium;
    if (folded == QStringLiteral("tazka")) return design::Grade::Hard;
    return std::nullopt;
}

std::optional<std::pair<design::Grade, design::Grade>> GradeRangeOfName(const QString& name) {
    // A name without a dash splits into one part, so front and back are the same and "lahka" gives
    // Easy to Easy. "lahka-" leaves an empty second end, which GradeOfName refuses.
    const QStringList ends = name.split(QLatin1Char('-'));
    if (ends.size() > 2) return std::nullopt;
    const std::optional<design::Grade> easiest = GradeOfName(ends.front());
    const std::optional<design::Grade> hardest = GradeOfName(ends.back());
    // The comparison needs the enum ordered from easiest to hardest; "tazka-lahka" is refused, not
    // swapped.
    if (!easiest || !hardest || *easiest > *hardest) return std::nullopt;
    return std::pair{*easiest, *hardest};
}

std::unordered_set<std::string> ReadAvoidedWords(const QString& path) {
    std::istringstream in(ReadOutsideFile(path, kWordListByteLimit), std::ios::binary);
    std::unordered_set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        // getline removes only the LF, so a CR LF file would otherwise keep a CR on each word and
        // match nothing.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) words.insert(LowerText(line));
    }
    return words;
}

std::string UsedWordsText(const design::Grid& filled) {
    std::string text;
    // CR LF after each word, the last one too; ReadAvoidedWords strips both, so the text reads
    // back as the same words.
    for (const std::string& word : design::WordsOf(filled)) text += word + "\r\n";
    return text;
}

QString FairFillSummary(const design::FillResult& result) {
    QString summary;
    if (result.grading) {
        summary +=
            QStringLiteral(", obťažnosť: ") + FromCp1250(design::GradeName(result.grading->grade));
    }
    summary += result.uniqueInList ? QStringLiteral(", jednoznačná")
                                   : QStringLiteral(", jednoznačná len s bežnými slovami");
    return summary;
}

namespace {

QString Seconds(double seconds) {
    // QString::number writes a dot whatever the locale, so the Slovak comma is put in by hand: 1.2
    // gives "1,20 s".
    return QString::number(seconds, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" s");
}

}  // namespace

QString FillSummary(const design::FillResult& result, std::uint64_t seed, double seconds) {
    int wordCount = 0;
    for (const design::Run& run : design::RunsOf(result.grid)) {
        // A run of a single cell is not a word and stays out of the count.
        wordCount += run.cells.size() >= 2 ? 1 : 0;
    }
    return QStringLiteral("%1×%2, %3 slov, %4 políčok s legendou, semienko %5, %6")
               .arg(result.grid.rows)
               .arg(result.grid.cols)
               .arg(wordCount)
               .arg(result.grid.LegendCount())
               .arg(seed)
               .arg(Seconds(seconds)) +
           FairFillSummary(result);
}

QString FillNotFoundText(const design::FillResult& result, double seconds, std::uint64_t seed) {
    // The engine's own explanation replaces the general text; an empty one means it has none.
    if (const std::string why = design::FillFailureText(result); !why.empty()) {
        return FromCp1250(why);
    }
    QString text = QStringLiteral("Krížovku sa nepodarilo vyplniť za %1 (semienko %2).")
                       .arg(Seconds(seconds))
                       .arg(seed);
    // At most one hint is given, and the legend share goes before the other grade. Zero means
    // there is no share to suggest.
    if (result.tryLegendPercent > 0) {
        text += QStringLiteral(
                    " Písmená tajničky potrebujú viac legendy: skúste podiel legendy "
                    "%1 %.")
                    .arg(result.tryLegendPercent);
    } else if (result.otherGrade) {
        text += QStringLiteral(" Našli sa len krížovky inej obťažnosti (%1): skúste tú.")
                    .arg(FromCp1250(design::GradeName(*result.otherGrade)));
    }
    return text;
}
