// The collection page: the single-puzzle page as a template, filled in the browser per puzzle.
#include "render/collection_html.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "io/qtext.h"
#include "model/cross.h"
#include "render/export_html.h"
#include "render/export_render.h"

namespace {

// Stand-ins the page replaces in the player's page with a puzzle's title and data.
const QString kTitleMark = QStringLiteral("@@TICHOPIS-NADPIS@@");
const QString kDataMark = QStringLiteral("@@TICHOPIS-DATA@@");

QString Resource(const QString& path) {
    QFile file(path);
    // Compiled into the program: a missing one is a broken build.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Inside a script element only "</" could end it early; in JSON "<" occurs in strings only,
// where its escape reads the same.
QString ScriptSafe(const QByteArray& json) {
    return QString::fromUtf8(json).replace(QLatin1Char('<'), QStringLiteral("\\u003c"));
}

// The page of one puzzle with the stand-ins where its title and data go, made by the same
// export as any puzzle's page, so the collection plays exactly as a single page does.
QString PlayerTemplate(const krizovka& any) {
    PrintChoice choice;
    choice.title = kTitleMark;
    QString page = QString::fromUtf8(HtmlBytes(any, choice));
    return page.replace(ScriptSafe(PlayerData(any, kTitleMark)), kDataMark);
}

QString PuzzleTitle(const QString& title, int number) {
    return QStringLiteral("%1 – %2").arg(title).arg(number);
}

}  // namespace

QByteArray CollectionHtml(const std::vector<CollectionEntry>& entries, const QString& title) {
    QJsonArray puzzles;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const QString name = PuzzleTitle(title, number);
        puzzles.append(QJsonObject{
            {QStringLiteral("title"), name},
            {QStringLiteral("grade"), FromCp1250(design::GradeName(entries[i].grade))},
            {QStringLiteral("size"), QStringLiteral("%1×%2")
                                         .arg(entries[i].crossword->rows)
                                         .arg(entries[i].crossword->cols)},
            {QStringLiteral("data"), ScriptSafe(PlayerData(*entries[i].crossword, name))},
        });
    }
    const QJsonObject data{
        {QStringLiteral("title"), title},
        {QStringLiteral("titleMark"), kTitleMark},
        {QStringLiteral("dataMark"), kDataMark},
        {QStringLiteral("player"),
         entries.empty() ? QString() : PlayerTemplate(*entries.front().crossword)},
        {QStringLiteral("puzzles"), puzzles},
    };
    QString page = Resource(QStringLiteral(":/player/collection.html"));
    page.replace(QStringLiteral("@STYLE@"), Resource(QStringLiteral(":/player/collection.css")));
    page.replace(QStringLiteral("@TITLE@"), title.toHtmlEscaped());
    // The data and the script last: nothing they hold is read as a stand-in again.
    const qsizetype script = page.indexOf(QStringLiteral("@SCRIPT@"));
    const qsizetype slot = page.indexOf(QStringLiteral("@DATA@"));
    if (script < 0 || slot < 0 || slot > script) return {};
    QString out = page.left(slot) + ScriptSafe(QJsonDocument(data).toJson(QJsonDocument::Compact)) +
                  page.mid(slot + 6, script - slot - 6) +
                  InlineModules({QStringLiteral(":/player/logic.mjs"),
                                 QStringLiteral(":/player/collection.mjs")}) +
                  page.mid(script + 8);
    return out.toUtf8();
}
