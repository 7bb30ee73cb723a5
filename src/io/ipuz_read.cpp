// Reading back an ipuz puzzle of the clue-in-grid kind: legends are blocks, letters come from
// the solution, and a legend's word is secret where its clue is the secret phrase's mark.
#include "io/ipuz_read.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "io/qtext.h"
#include "model/cross.h"
#include "model/file_gate.h"
#include "model/secret_mark.h"

namespace {

// Converts ipuz JSON into the text of a tichopis file, so that one reader serves both formats. The
// document's kind and dimensions are checked first, then each row of the puzzle yields its
// legends, the clue lists add secret marks, and the solution supplies the letters. The legends
// must be read before the clues, because the row pass assigns the flags while the clue pass only
// raises them. A refusal at any step throws CrosswordIoError and leaves no partial result.
const QString LEGEND_KEY = QStringLiteral("tichopisy:legend");

[[noreturn]] void Refuse(const QString& reason) {
    throw CrosswordIoError((QStringLiteral("nie je to krížovka ipuz: ") + reason).toStdString());
}

// A cell is either a bare value or an object holding it under "cell", hence the recursion. A
// number or null is no block, even where it marks an empty cell.
bool IsBlock(const QJsonValue& cell, const QString& block) {
    if (cell.isObject()) return IsBlock(cell.toObject().value(QStringLiteral("cell")), block);
    return cell.isString() && cell.toString() == block;
}

// The one Windows-1250 letter of a solution cell; a space where the solution is not given.
char SolutionLetter(const QJsonValue& value, int row, int col) {
    // Both "A" and an object with "value" are taken. A missing or null cell reads as empty text
    // and becomes a space, not an error.
    QString text = value.isObject() ? value.toObject().value(QStringLiteral("value")).toString()
                                    : value.toString();
    if (text.isEmpty()) return ' ';
    const std::string letter = ToCp1250(text);
    const char c = letter.empty() ? '\0' : letter[0];
    // Decoding the byte again must give the same text, which catches characters Windows-1250
    // cannot hold. Legend markers and line ends are refused because in the finished file text they
    // would turn a letter cell into a legend or break the row.
    if (letter.size() != 1 || FromCp1250(letter) != text || IsLegendMarker(c) ||
        IsForbiddenFileChar(c) || c == '\r' || c == '\n') {
        // The message counts from 1 and puts the column first: row 0, col 2 is told as "3,1".
        Refuse(QStringLiteral("políčko %1,%2 má riešenie „%3“, ktoré nie je jedno písmeno")
                   .arg(col + 1)
                   .arg(row + 1)
                   .arg(text));
    }
    return c;
}

// The flags across and down may be set on a cell that is no block, since neither pass checks for
// that; they count only where block is true.
struct Legend {
    bool block = false;  // a legend cell at all
    bool across = false;
    bool down = false;
};

// Which cells of the row are legends, and which words of them our own files mark as secret
// (the clue lists say it for every ipuz).
void ReadLegends(const QJsonArray& row, int r, const QString& block, std::vector<Legend>& legends) {
    // The legends row already has the grid's width, so this check keeps the index below in range.
    // A row that is no array arrives empty and is refused here too.
    if (row.size() != static_cast<qsizetype>(legends.size())) {
        Refuse(QStringLiteral("riadok %1 nemá %2 políčok").arg(r + 1).arg(legends.size()));
    }
    const QString secret = QString::fromLatin1(SECRET_CLUE);
    for (qsizetype c = 0; c < row.size(); ++c) {
        Legend& legend = legends[c];
        legend.block = IsBlock(row.at(c), block);
        // A cell that is a plain string converts to an empty object, so both flags come out false.
        const QJsonObject parts = row.at(c).toObject().value(LEGEND_KEY).toObject();
        legend.across = parts.value(QStringLiteral("across")).toString() == secret;
        legend.down = parts.value(QStringLiteral("down")).toString() == secret;
    }
}

// Which words of the legends are secret, by the clue texts of the clue lists' locations.
void MarkFromClues(const QJsonObject& clues, std::vector<std::vector<Legend>>& legends) {
    const QString secret = QString::fromLatin1(SECRET_CLUE);
    for (const bool across : {true, false}) {
        const QString list = across ? QStringLiteral("Across") : QStringLiteral("Down");
        for (const QJsonValue clue : clues.value(list).toArray()) {
            const QJsonObject object = clue.toObject();
            const QJsonArray location = object.value(QStringLiteral("location")).toArray();
            // A location is column then row, counted from 1: [3,1] means col 2, row 0. A missing
            // location reads as 0 and becomes -1, so the range check below skips the clue.
            const int col = location.at(0).toInt() - 1;
            const int row = location.at(1).toInt() - 1;
            if (row < 0 || col < 0 || row >= static_cast<int>(legends.size()) ||
                col >= static_cast<int>(legends[row].size())) {
                continue;
            }
            if (object.value(QStringLiteral("clue")).toString().trimmed() != secret) continue;
            (across ? legends[row][col].across : legends[row][col].down) = true;
        }
    }
}

char LegendMarker(const Legend& legend) {
    return MarkerOf(SecretMarkOf(legend.across, legend.down));
}

struct Grid {
    int rows = 0;
    int cols = 0;
};

Grid Dimensions(const QJsonObject& document) {
    const QJsonObject dimensions = document.value(QStringLiteral("dimensions")).toObject();
    // A missing or non-whole number becomes -1 and fails the range check. The upper limit also
    // bounds the grid allocated from these numbers.
    const Grid grid{dimensions.value(QStringLiteral("height")).toInt(-1),
                    dimensions.value(QStringLiteral("width")).toInt(-1)};
    if (grid.rows < 1 || grid.cols < 1 || grid.rows > MAX_GRID_SIZE || grid.cols > MAX_GRID_SIZE) {
        Refuse(QStringLiteral("rozmery mriežky chýbajú alebo sú mimo 1 až %1").arg(MAX_GRID_SIZE));
    }
    return grid;
}

bool IsCrosswordKind(const QJsonObject& document) {
    for (const QJsonValue kind : document.value(QStringLiteral("kind")).toArray()) {
        // Only the start is compared, so a kind with a version or a subtype after it still counts.
        // One matching entry in the list is enough.
        if (kind.toString().startsWith(QStringLiteral("http://ipuz.org/crossword"))) return true;
    }
    return false;
}

}  // namespace

bool IsIpuzPath(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("ipuz"), Qt::CaseInsensitive) == 0;
}

// Uses the same extension test as ReadCrossword's choice of format, so the size limit and the
// parser agree.
std::uint64_t CrosswordFileLimitFor(const QString& path) {
    return IsIpuzPath(path) ? kIpuzFileLimit : kCrosswordFileLimit;
}

std::string CrosswordTextOfIpuz(const std::string& utf8Json) {
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(utf8Json), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        Refuse(QStringLiteral("chybný JSON"));
    }
    const QJsonObject document = json.object();
    if (!IsCrosswordKind(document)) Refuse(QStringLiteral("nie je to krížovka"));
    const Grid grid = Dimensions(document);
    const QJsonArray puzzle = document.value(QStringLiteral("puzzle")).toArray();
    const QJsonArray solution = document.value(QStringLiteral("solution")).toArray();
    if (puzzle.size() != grid.rows) {
        Refuse(QStringLiteral("mriežka nemá %1 riadkov").arg(grid.rows));
    }
    // The puzzle may name its own block text; "#" stands in when it does not.
    const QString block = document.value(QStringLiteral("block")).toString(QStringLiteral("#"));

    std::vector<std::vector<Legend>> legends(grid.rows, std::vector<Legend>(grid.cols));
    for (int r = 0; r < grid.rows; ++r) ReadLegends(puzzle.at(r).toArray(), r, block, legends[r]);
    MarkFromClues(document.value(QStringLiteral("clues")).toObject(), legends);

    std::string letters;
    std::string entries;
    for (int r = 0; r < grid.rows; ++r) {
        // The solution's size is not checked: a missing row gives an empty array and a short one
        // runs out, and those cells become spaces.
        const QJsonArray row = solution.at(r).toArray();
        for (int c = 0; c < grid.cols; ++c) {
            const Legend& legend = legends[r][c];
            const char cell = legend.block ? LegendMarker(legend) : SolutionLetter(row.at(c), r, c);
            letters.push_back(cell);
            // The entries repeat the legend markers and hold '_' for each letter cell. A legend
            // followed by A and B gives marker, A, B in letters and marker, '_', '_' in entries.
            entries.push_back(legend.block ? cell : '_');
        }
    }
    return CrosswordFileText(grid.rows, grid.cols, letters, entries);
}
