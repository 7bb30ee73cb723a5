// Solving times as one small JSON object: key -> time and when it was kept.
#include "app/solving_times.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <algorithm>
#include <vector>

#include "app/platform.h"
#include "model/cross.h"
#include "model/file_gate.h"

namespace {
constexpr int KEPT_TIMES = 500;
const QString TIME = QStringLiteral("ms");
const QString KEPT = QStringLiteral("kept");

QJsonObject ReadTimes(const QString& file) {
    // A file that is no regular one, or far larger than 500 times, holds no times of ours.
    const GatedRead read = ReadGatedFile(QFile::encodeName(file).toStdString(), kTimesFileLimit);
    if (!read.Ok()) return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(read.bytes)).object();
}
}  // namespace

QString DefaultSolvingTimesFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/casy.json");
}

QString SolvingTimes::Key(const QString& path, const krizovka& crossword) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(crossword.rows) + ' ' + QByteArray::number(crossword.cols));
    for (int row = 0; row < crossword.rows; ++row) {
        for (int col = 0; col < crossword.cols; ++col) {
            const char solution = crossword.At(row, col).solution;
            hash.addData(QByteArrayView(&solution, 1));
        }
    }
    return QFileInfo(path).absoluteFilePath() + QLatin1Char('|') +
           QString::fromLatin1(hash.result().toHex());
}

std::optional<qint64> SolvingTimes::Find(const QString& key) const {
    const QJsonValue entry = ReadTimes(file_).value(key);
    if (!entry.isObject()) return std::nullopt;
    // A time past what a qint64 holds is no time this program kept: zero, not a wrap.
    return entry.toObject().value(TIME).toInteger();
}

void SolvingTimes::Store(const QString& key, qint64 milliseconds) {
    QJsonObject times = ReadTimes(file_);
    times[key] = QJsonObject{{TIME, static_cast<double>(milliseconds)},
                             {KEPT, static_cast<double>(QDateTime::currentMSecsSinceEpoch())}};
    if (times.size() > KEPT_TIMES) {
        std::vector<std::pair<double, QString>> byAge;
        for (auto it = times.begin(); it != times.end(); ++it) {
            byAge.emplace_back(it.value().toObject().value(KEPT).toDouble(), it.key());
        }
        std::sort(byAge.begin(), byAge.end());
        for (size_t i = 0; i + KEPT_TIMES < byAge.size(); ++i) times.remove(byAge[i].second);
    }
    QDir().mkpath(QFileInfo(file_).path());
    // A time that cannot be kept is no reason to stop the user: the next run starts at zero.
    SaveOwnFile(file_, QJsonDocument(times).toJson(QJsonDocument::Compact).toStdString());
}
