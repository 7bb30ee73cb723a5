// Fuzzes the recovery record as a crash or another program may leave it beside its copy: the
// scan of the folder ends without a crash, and the session is either put back with the very
// bytes of its copy or set aside as damaged with a reason, never both and never lost.
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "app/recovery_store.h"
#include "model_driver.h"

namespace {

const QString kSession = QStringLiteral("4242-abcdef01");
const QString kCopy = kSession + QStringLiteral("-1.tpy");

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    fuzz::Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "no scratch file");
    file.write(bytes);
}

// Without the copy's name and hash a record is damaged at once; with them (first byte odd)
// the fuzzer reaches the fields a program reads back.
QByteArray Record(QByteArray json, const QByteArray& copy, bool completed) {
    if (!completed) return json;
    QJsonObject object = QJsonDocument::fromJson(json).object();
    object[QStringLiteral("copy")] = kCopy;
    object[QStringLiteral("sha256")] =
        QString::fromLatin1(QCryptographicHash::hash(copy, QCryptographicHash::Sha256).toHex());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static QTemporaryDir scratch;
    QDir folder(scratch.filePath(QStringLiteral("obnova")));
    folder.removeRecursively();
    fuzz::Require(QDir().mkpath(folder.path()), "no scratch folder");

    // The record, a NUL byte, then the copy's bytes.
    const QByteArray rest(reinterpret_cast<const char*>(data + 1),
                          static_cast<qsizetype>(size - 1));
    const qsizetype split = rest.indexOf('\0');
    const QByteArray json = split < 0 ? rest : rest.left(split);
    const QByteArray copy = split < 0 ? QByteArray() : rest.mid(split + 1);
    WriteFile(folder.filePath(kSession + QStringLiteral(".json")), Record(json, copy, data[0] & 1));
    if (split >= 0) WriteFile(folder.filePath(kCopy), copy);

    const OrphanScan scan = FindOrphanCopies(folder.path());
    fuzz::Require(scan.copies.size() + scan.damaged.size() == 1,
                  "the session was neither put back nor set aside, or both");
    for (const OrphanCopy& orphan : scan.copies) {
        fuzz::Require(orphan.session == kSession, "another session came back");
        fuzz::Require(orphan.bytes == copy.toStdString(), "the copy came back changed");
    }
    for (const DamagedCopy& damaged : scan.damaged) {
        fuzz::Require(!damaged.reason.isEmpty(), "a damaged copy without a reason");
        fuzz::Require(!QFile::exists(folder.filePath(kSession + QStringLiteral(".json"))),
                      "a damaged record was left where the next start reads it again");
    }
    return 0;
}
