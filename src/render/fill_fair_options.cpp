// The fair-fill options: names, files and the summary a designer reads.
#include "render/fill_fair_options.h"

#include <QRegularExpression>
#include <sstream>

#include "model/text1250.h"
#include "render/outside_file.h"
#include "render/qtext.h"

// Turns a typed grade name into a grade, loads the words a fill must avoid and words its results.
// The functions share no state, but UsedWordsText writes one word a line, the form
// ReadAvoidedWords takes back.
std::optional<design::Grade> GradeOfName(const QString& name) {
    // Form D splits an accented letter into its base and a combining mark, so dropping the marks
    // (Mn) leaves the base: "Ťažká" becomes "tazka".
    const QString folded = name.normalized(QString::NormalizationForm_D)
                               .remove(QRegularExpression(QStringLiteral("\\p{Mn}")))
                               .toLower();
    if (folded == QStringLiteral("lahka")) return design::Grade::Easy;
    if (folded == QStringLiteral("stredna")) return design::Grade::Medium;
    if (folded == QStringLiteral("tazka")) return design::Grade::Hard;
    return std::nullopt;
}

std::unordered_set<std::string> ReadAvoidedWords(const QString& path) {
    std::istringstream in(ReadOutsideFile(path, kWordListByteLimit), std::ios::binary);
    std::unordered_set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        // getline cuts at the line feed only; a carriage return left on the word would keep it
        // from matching.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) words.insert(LowerText(line));
    }
    return words;
}

std::string UsedWordsText(const design::Grid& filled) {
    std::string text;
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
