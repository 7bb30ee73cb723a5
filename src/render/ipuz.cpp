// The crossword as an ipuz puzzle of the clue-in-grid kind, for other crossword programs.
#include "render/ipuz.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "io/qtext.h"
#include "model/cross.h"
#include "model/look.h"
#include "render/export_render.h"

namespace {

// The key of our own part of a legend cell: ipuz has no field for which way a clue points.
const QString LEGEND_KEY = QStringLiteral("tichopisy:legend");
const QString SECRET_STYLE = QStringLiteral("tajnicka");

QString Hex(Color color) {
    const auto c = static_cast<std::uint32_t>(color);
    return QStringLiteral("%1%2%3")
        .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// The letters of the word the legend at (row, col) leads to.
QString WordAfter(const krizovka& grid, int row, int col, bool across) {
    const WordSpan span = grid.WordAfterLegend(grid.At(row, col), across);
    std::string word;
    for (int i = 0; i < span.length; ++i) word.push_back(grid.CellOf(span, i).solution);
    return FromCp1250(word);
}

// One clue of the list "across" or "down": where it stands and the word it leads to.
QJsonObject ClueOf(const krizovka& grid, const QString& text, const QJsonArray& location, int row,
                   int col, bool across) {
    const QString word = WordAfter(grid, row, col, across);
    return QJsonObject{{QStringLiteral("clue"), text},
                       {QStringLiteral("location"), location},
                       {QStringLiteral("answer"), word},
                       {QStringLiteral("enumeration"), QString::number(word.size())}};
}

QJsonValue LetterCell(const policko& cell) {
    if (cell.kind != ckSecret) return 0;
    return QJsonObject{{QStringLiteral("cell"), 0}, {QStringLiteral("style"), SECRET_STYLE}};
}

// A legend cell as ipuz shows it, with our own part that says which clue points which way.
QJsonObject LegendCell(const QString& acrossText, const QString& downText) {
    // As the grid shows it: across above down when the cell holds both.
    QStringList shown;
    for (const QString& text : {acrossText, downText}) {
        if (!text.isEmpty()) shown << text;
    }
    QJsonObject legend{{QStringLiteral("cell"), QStringLiteral("#")},
                       {QStringLiteral("style"), QStringLiteral("legenda")}};
    if (!shown.isEmpty()) legend[QStringLiteral("value")] = shown.join(QLatin1Char('\n'));
    QJsonObject parts;
    if (!acrossText.isEmpty()) parts[QStringLiteral("across")] = acrossText;
    if (!downText.isEmpty()) parts[QStringLiteral("down")] = downText;
    legend[LEGEND_KEY] = parts;
    return legend;
}

}  // namespace

QByteArray IpuzBytes(const krizovka& crossword, const PrintChoice& choice,
                     const AppearanceSettings& look) {
    const std::unique_ptr<krizovka> copy = crossword.PrintCopy(true);
    const krizovka& grid = *copy;
    QJsonArray puzzle;
    QJsonArray solution;
    QJsonArray across;
    QJsonArray down;
    for (int r = 0; r < grid.rows; ++r) {
        QJsonArray puzzleRow;
        QJsonArray solutionRow;
        for (int c = 0; c < grid.cols; ++c) {
            const policko& cell = grid.At(r, c);
            if (cell.IsLetter()) {
                solutionRow.append(FromCp1250(std::string(1, cell.solution)));
                puzzleRow.append(LetterCell(cell));
                continue;
            }
            solutionRow.append(QStringLiteral("#"));
            const QString acrossText = FromCp1250(cell.clueAcross);
            const QString downText = FromCp1250(cell.clueDown);
            puzzleRow.append(LegendCell(acrossText, downText));
            // Clue locations count from 1, column first, as ipuz counts cells.
            const QJsonArray location{c + 1, r + 1};
            if (!acrossText.isEmpty()) {
                across.append(ClueOf(grid, acrossText, location, r, c, true));
            }
            if (!downText.isEmpty()) down.append(ClueOf(grid, downText, location, r, c, false));
        }
        puzzle.append(puzzleRow);
        solution.append(solutionRow);
    }
    QJsonObject styles{
        {SECRET_STYLE,
         QJsonObject{{QStringLiteral("color"),
                      choice.blackAndWhite ? QStringLiteral("C0C0C0") : Hex(look.secretColor)}}},
        {QStringLiteral("legenda"),
         QJsonObject{{QStringLiteral("color"), QStringLiteral("ECECEC")}}},
    };
    QJsonObject document{
        {QStringLiteral("version"), QStringLiteral("http://ipuz.org/v2")},
        {QStringLiteral("kind"),
         QJsonArray{QStringLiteral("http://ipuz.org/crossword/arrowword#1")}},
        {QStringLiteral("title"), choice.title},
        {QStringLiteral("origin"), QStringLiteral("Tichopisy " TICHOPISY_VERSION)},
        {QStringLiteral("intro"),
         QStringLiteral("Legenda ukazuje spoluhlásky slova napravo a slova dolu, veľké a "
                        "zoradené; „* * *“ označuje slovo tajničky.")},
        {QStringLiteral("dimensions"),
         QJsonObject{{QStringLiteral("width"), grid.cols}, {QStringLiteral("height"), grid.rows}}},
        {QStringLiteral("clueplacement"), QStringLiteral("blocks")},
        {QStringLiteral("block"), QStringLiteral("#")},
        {QStringLiteral("empty"), 0},
        {QStringLiteral("styles"), styles},
        {QStringLiteral("puzzle"), puzzle},
        {QStringLiteral("solution"), solution},
        {QStringLiteral("clues"),
         QJsonObject{{QStringLiteral("Across"), across}, {QStringLiteral("Down"), down}}},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}
