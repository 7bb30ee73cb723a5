// The crossword as an ipuz puzzle of the clue-in-grid kind, for other crossword programs.
#include "render/ipuz.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>
#include <vector>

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

// A cell as ipuz names it: column first, counted from 1.
QJsonArray Place(int row, int col) { return QJsonArray{col + 1, row + 1}; }

// Numbers of the cells that start a word with a clue, in reading order as crosswords number
// them: readers of plain crosswords find a clue by its number; 0 for every other cell.
void MarkStarts(const krizovka& grid, const policko& legend,
                std::vector<std::vector<int>>& starts) {
    for (const bool across : {true, false}) {
        if ((across ? legend.clueAcross : legend.clueDown).empty()) continue;
        const WordSpan span = grid.WordAfterLegend(legend, across);
        if (!span.Empty()) starts[span.row][span.col] = 1;
    }
}

std::vector<std::vector<int>> StartNumbers(const krizovka& grid) {
    std::vector<std::vector<int>> numbers(grid.rows, std::vector<int>(grid.cols, 0));
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            if (!grid.At(r, c).IsLetter()) MarkStarts(grid, grid.At(r, c), numbers);
        }
    }
    int next = 0;
    for (auto& row : numbers) {
        for (int& number : row) number = number != 0 ? ++next : 0;
    }
    return numbers;
}

// One clue of the list "across" or "down": where it stands, its number and the cells and
// letters of the word it leads to.
QJsonObject ClueOf(const krizovka& grid, const std::vector<std::vector<int>>& numbers,
                   const QString& text, int row, int col, bool across) {
    const WordSpan span = grid.WordAfterLegend(grid.At(row, col), across);
    std::string word;
    QJsonArray cells;
    for (int i = 0; i < span.length; ++i) {
        word.push_back(grid.CellOf(span, i).solution);
        cells.append(Place(span.RowOf(i), span.ColOf(i)));
    }
    QJsonObject clue{{QStringLiteral("clue"), text},
                     {QStringLiteral("location"), Place(row, col)},
                     {QStringLiteral("answer"), FromCp1250(word)},
                     {QStringLiteral("enumeration"), QString::number(span.length)}};
    if (!span.Empty()) {
        clue[QStringLiteral("number")] = numbers[span.row][span.col];
        clue[QStringLiteral("cells")] = cells;
    }
    return clue;
}

QJsonValue LetterCell(const policko& cell, int number) {
    if (cell.kind != ckSecret) return number;
    return QJsonObject{{QStringLiteral("cell"), number}, {QStringLiteral("style"), SECRET_STYLE}};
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
    const std::vector<std::vector<int>> numbers = StartNumbers(grid);
    for (int r = 0; r < grid.rows; ++r) {
        QJsonArray puzzleRow;
        QJsonArray solutionRow;
        for (int c = 0; c < grid.cols; ++c) {
            const policko& cell = grid.At(r, c);
            if (cell.IsLetter()) {
                solutionRow.append(FromCp1250(std::string(1, cell.solution)));
                puzzleRow.append(LetterCell(cell, numbers[r][c]));
                continue;
            }
            solutionRow.append(QStringLiteral("#"));
            const QString acrossText = FromCp1250(cell.clueAcross);
            const QString downText = FromCp1250(cell.clueDown);
            puzzleRow.append(LegendCell(acrossText, downText));
            if (!acrossText.isEmpty()) across.append(ClueOf(grid, numbers, acrossText, r, c, true));
            if (!downText.isEmpty()) down.append(ClueOf(grid, numbers, downText, r, c, false));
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
