// The web page export: the puzzle's data as JSON and the page's files built into the program.
#include "render/export_html.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <cstdint>
#include <cstring>
#include <memory>

#include "io/qtext.h"
#include "model/cross.h"
#include "render/export_render.h"
#include "render/export_why.h"

namespace {

// The page's modules in the order they depend on each other.
const char* const MODULES[] = {":/player/logic.mjs", ":/player/why.mjs", ":/player/view.mjs"};

QString Resource(const QString& path) {
    QFile file(path);
    // The files are compiled into the program; a missing one is a broken build.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QString InlineScript() {
    QStringList paths;
    for (const char* path : MODULES) paths << QString::fromLatin1(path);
    return InlineModules(paths);
}

}  // namespace

// All modules in one inline module: their imports are the modules before them, so the
// import lines go and the exports become plain declarations; whole-line comments go too.
QString InlineModules(const QStringList& resources) {
    QString script;
    for (const QString& path : resources) {
        const QStringList lines = Resource(path).split(QLatin1Char('\n'));
        // The formatter breaks a long import over lines; the statement ends at its semicolon.
        bool inImport = false;
        for (const QString& line : lines) {
            // The comments are for those who read the sources; a page is smaller without
            // them. No template literal of the modules spans lines, so none can be cut.
            if (line.trimmed().startsWith(QStringLiteral("//"))) continue;
            inImport = inImport || line.startsWith(QStringLiteral("import "));
            if (inImport) {
                inImport = !line.trimmed().endsWith(QLatin1Char(';'));
                continue;
            }
            script += line.startsWith(QStringLiteral("export "))
                          ? line.mid(static_cast<qsizetype>(qstrlen("export ")))
                          : line;
            script += QLatin1Char('\n');
        }
    }
    return script;
}

namespace {

// What a page can type into a cell: a letter of the diacritic cycle, or nothing (a space).
bool PageCanType(char solution) {
    return solution == ' ' || (solution != '.' && std::strchr(VARIANT_TABLE, solution) != nullptr);
}

QChar KindMark(const policko& cell) {
    if (!cell.IsLetter()) return QLatin1Char('#');
    return cell.kind == ckSecret ? QLatin1Char('*') : QLatin1Char('.');
}

// The page's logic.mjs runs the same stream and hash to find the solution again.
std::uint32_t NextKey(std::uint32_t& x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

std::uint32_t LayoutKey(const QStringList& gridRows) {
    const QString text = gridRows.join(QLatin1Char('/'));
    std::uint32_t hash = 0x811c9dc5U;
    for (const QChar ch : text) {
        hash ^= ch.unicode();
        hash *= 0x01000193U;
    }
    return hash;
}

QString ScrambleSolution(const QString& letters, std::uint32_t key) {
    std::uint32_t x = key != 0 ? key : 0x9e3779b9U;
    QByteArray bytes;
    bytes.reserve(letters.size() * 2);
    for (const QChar ch : letters) {
        const auto unit = static_cast<std::uint16_t>(ch.unicode() ^ (NextKey(x) & 0xFFFFU));
        bytes.append(static_cast<char>(unit & 0xFF));
        bytes.append(static_cast<char>(unit >> 8));
    }
    return QString::fromLatin1(bytes.toBase64());
}

}  // namespace

std::optional<QString> HtmlRefusal(const krizovka& crossword) {
    bool anyLetter = false;
    for (int r = 0; r < crossword.rows; ++r) {
        for (int c = 0; c < crossword.cols; ++c) {
            const policko& cell = crossword.At(r, c);
            if (!cell.IsLetter()) continue;
            if (!PageCanType(cell.solution)) {
                return QStringLiteral(
                           "Stránka na lúštenie sa nedá vytvoriť: znak „%1“ v riešení "
                           "(riadok %2, stĺpec %3) sa na nej nedá napísať.")
                    .arg(FromCp1250(std::string(1, cell.solution)))
                    .arg(r + 1)
                    .arg(c + 1);
            }
            anyLetter = anyLetter || cell.solution != ' ';
        }
    }
    if (anyLetter) return std::nullopt;
    return QStringLiteral(
        "Stránka na lúštenie sa nedá vytvoriť: krížovka nemá ani jedno "
        "písmeno na lúštenie.");
}

QByteArray PlayerData(const krizovka& crossword, const QString& title) {
    const std::unique_ptr<krizovka> copy = crossword.PrintCopy(true);
    const krizovka& grid = *copy;
    QStringList rows;
    QJsonArray clues;
    QString solution;
    for (int r = 0; r < grid.rows; ++r) {
        QString row;
        for (int c = 0; c < grid.cols; ++c) {
            const policko& cell = grid.At(r, c);
            row += KindMark(cell);
            if (cell.IsLetter()) {
                solution += FromCp1250(std::string(1, cell.solution));
            } else if (!cell.clueAcross.empty() || !cell.clueDown.empty()) {
                clues.append(QJsonArray{r * grid.cols + c, FromCp1250(cell.clueAcross),
                                        FromCp1250(cell.clueDown)});
            }
        }
        rows << row;
    }
    QJsonObject data{
        {QStringLiteral("title"), title},
        {QStringLiteral("rows"), grid.rows},
        {QStringLiteral("cols"), grid.cols},
        {QStringLiteral("grid"), QJsonArray::fromStringList(rows)},
        {QStringLiteral("clues"), clues},
        {QStringLiteral("solution"), ScrambleSolution(solution, LayoutKey(rows))},
    };
    if (const std::optional<QJsonArray> why = WhySteps(crossword)) {
        data.insert(QStringLiteral("why"), *why);
    }
    return QJsonDocument(data).toJson(QJsonDocument::Compact);
}

QByteArray HtmlBytes(const krizovka& crossword, const PrintChoice& choice) {
    const QString title =
        choice.title.trimmed().isEmpty() ? QStringLiteral("Tichopis") : choice.title.trimmed();
    // Inside a script element only "</" could end it early; in JSON "<" occurs in strings only.
    const QString data = QString::fromUtf8(PlayerData(crossword, title))
                             .replace(QLatin1Char('<'), QStringLiteral("\\u003c"));
    const QString page = Resource(QStringLiteral(":/player/page.html"));
    const QString parts[][2] = {
        {QStringLiteral("TITLE"), title.toHtmlEscaped()},
        {QStringLiteral("STYLE"), Resource(QStringLiteral(":/player/player.css"))},
        {QStringLiteral("DATA"), data},
        {QStringLiteral("SCRIPT"), InlineScript()},
    };
    // One pass over the template, so that nothing put in is read as a placeholder again.
    static const QRegularExpression placeholder(QStringLiteral("@([A-Z]+)@"));
    QString out;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += page.mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        bool known = false;
        for (const auto& part : parts) {
            if (part[0] != match.captured(1)) continue;
            out += part[1];
            known = true;
        }
        if (!known) out += match.captured(0);
    }
    out += page.mid(from);
    return out.toUtf8();
}
