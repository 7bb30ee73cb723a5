// Fuzzes the file of solving times (casy.json) as another program or a full disk may leave it:
// a time is read without a crash, and a time kept is the time read back.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "app/solving_times.h"
#include "model_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("casy.json"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        fuzz::Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "no scratch file");
        file.write(bytes);
    }
    SolvingTimes times(path);
    // The keys the file holds, and one it does not.
    QStringList keys = QJsonDocument::fromJson(bytes).object().keys();
    if (keys.size() > 4) keys.erase(keys.begin() + 4, keys.end());
    keys << QStringLiteral("/nikde/krizovka.tpy|00");
    for (const QString& key : keys) (void)times.Find(key);
    const qint64 kept = size > 0 ? qint64{data[0]} * 997 : 0;
    times.Store(keys.front(), kept);
    fuzz::Require(times.Find(keys.front()) == kept, "a time kept is not the time read back");
    return 0;
}
