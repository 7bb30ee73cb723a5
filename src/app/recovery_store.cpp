// Recovery copies on disk: "<session>-<n>.tpy" holds the bytes, "<session>.json" the record that
// names the complete copy, "<session>.lock" the lock of the program that writes them.
#include "app/recovery_store.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <variant>

#include "app/platform.h"
#include "model/file_gate.h"

namespace {
// Keeps a crossword's bytes beside a JSON record that names and hashes them, under a lock file
// that marks the session as in use. Writing saves the bytes before the record and drops the
// previous copy last, so a kill in between leaves the earlier pair usable. The scan locks each
// session it finds, passes over those still held, and offers, moves aside or deletes the files of
// the rest. An offered copy carries its lock until it is deleted. Leftovers of interrupted saves
// join the same list but have neither session nor lock.
const QString DAMAGED_FOLDER = QStringLiteral("poskodene");

QString Hash(const std::string& bytes) {
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                 QCryptographicHash::Sha256)
            .toHex());
}

QByteArray RecordJson(const RecoveryRecord& record, const QString& copy, const QString& hash) {
    QJsonObject object;
    object[QStringLiteral("path")] = record.originalPath;
    object[QStringLiteral("solving")] = record.solving;
    object[QStringLiteral("row")] = record.cursorRow;
    object[QStringLiteral("col")] = record.cursorCol;
    object[QStringLiteral("direction")] = record.direction;
    // Stored as a double, which is exact for whole numbers up to 2^53.
    object[QStringLiteral("elapsedMs")] = static_cast<double>(record.elapsedMs);
    object[QStringLiteral("written")] = record.written.toString(Qt::ISODateWithMs);
    object[QStringLiteral("fileSize")] = static_cast<double>(record.fileSize);
    object[QStringLiteral("fileModified")] = record.fileModified.toString(Qt::ISODateWithMs);
    object[QStringLiteral("fileSha256")] = QString::fromLatin1(record.fileHash.toHex());
    object[QStringLiteral("copy")] = copy;
    object[QStringLiteral("sha256")] = hash;
    return QJsonDocument(object).toJson();
}

// Through the gate: a record or a copy is never a fifo to wait on nor larger than its kind.
std::optional<QByteArray> ReadAll(const QString& path, std::uint64_t limit) {
    GatedRead read = ReadGatedFile(QFile::encodeName(path).toStdString(), limit);
    if (!read.Ok()) return std::nullopt;
    return QByteArray::fromStdString(read.bytes);
}

// The session a file of the folder belongs to.
QString SessionOf(const QString& name) {
    const QFileInfo info(name);
    if (info.suffix() == QStringLiteral("tpy")) {
        // The generation is cut off at the last dash, since the session has a dash of its own:
        // "4711-1a2b3c4d-12.tpy" gives "4711-1a2b3c4d", the same as "4711-1a2b3c4d.json" does
        // below.
        const QString base = info.completeBaseName();
        return base.left(base.lastIndexOf(QLatin1Char('-')));
    }
    return info.completeBaseName();
}

// Moves the files aside, under a name no earlier damaged copy has taken.
QString MoveAside(const QDir& folder, const QStringList& names) {
    folder.mkpath(DAMAGED_FOLDER);
    const QDir aside(folder.filePath(DAMAGED_FOLDER));
    for (const QString& name : names) {
        QString target = aside.filePath(name);
        // The number goes in front, so the extension survives: a second "a.json" becomes
        // "2.a.json", a third "3.a.json". It is chosen for each file separately, so a record and
        // its copy may get different numbers.
        for (int n = 2; QFileInfo::exists(target); ++n) {
            target = aside.filePath(QStringLiteral("%1.%2").arg(n).arg(name));
        }
        QFile::rename(folder.filePath(name), target);
    }
    return aside.path();
}

// Reads a session's record and the copy it names; the reason when either is unusable.
std::variant<OrphanCopy, QString> ReadOrphan(const QDir& folder, const QString& session) {
    const auto json = ReadAll(folder.filePath(session + QStringLiteral(".json")), kRecordFileLimit);
    if (!json) return QStringLiteral("záznam ku kópii sa nedá prečítať");
    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(*json, &error).object();
    const QString copy = object.value(QStringLiteral("copy")).toString();
    // Text that does not parse gives an empty object, and so an empty copy name. A name with a
    // slash would point into another folder, while copies lie directly in this one.
    if (error.error != QJsonParseError::NoError || copy.isEmpty() ||
        copy.contains(QLatin1Char('/'))) {
        return QStringLiteral("záznam ku kópii je poškodený");
    }
    const auto bytes = ReadAll(folder.filePath(copy), kCrosswordFileLimit);
    if (!bytes) return QStringLiteral("chýba kópia krížovky");
    OrphanCopy orphan;
    orphan.session = session;
    orphan.bytes = bytes->toStdString();
    // Catches a copy cut short or changed since its record was written. A record without a hash
    // fails here too, as the computed one is never empty.
    if (Hash(orphan.bytes) != object.value(QStringLiteral("sha256")).toString()) {
        return QStringLiteral("kópia krížovky je poškodená");
    }
    // From here on nothing makes the copy unusable: a missing or mistyped field takes its default,
    // such as -1 for the cursor and the file size.
    RecoveryRecord& record = orphan.record;
    record.originalPath = object.value(QStringLiteral("path")).toString();
    record.solving = object.value(QStringLiteral("solving")).toBool(true);
    record.cursorRow = object.value(QStringLiteral("row")).toInt(-1);
    record.cursorCol = object.value(QStringLiteral("col")).toInt(-1);
    record.direction = object.value(QStringLiteral("direction")).toInt();
    // A number past what the record can hold is no number of ours: the default, not a wrap.
    record.elapsedMs = object.value(QStringLiteral("elapsedMs")).toInteger();
    record.written = QDateTime::fromString(object.value(QStringLiteral("written")).toString(),
                                           Qt::ISODateWithMs);
    record.fileSize = object.value(QStringLiteral("fileSize")).toInteger(-1);
    record.fileModified = QDateTime::fromString(
        object.value(QStringLiteral("fileModified")).toString(), Qt::ISODateWithMs);
    record.fileHash =
        QByteArray::fromHex(object.value(QStringLiteral("fileSha256")).toString().toLatin1());
    return orphan;
}

// Lists all generations of a session, not just the one its record names, so copies left by an
// interrupted write are found too. Lock files stay out because the QLockFile guarding the session
// removes its own.
QStringList FilesOf(const QDir& folder, const QString& session) {
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (SessionOf(name) == session && !name.endsWith(QStringLiteral(".lock")) &&
            !name.endsWith(QStringLiteral(".rmlock"))) {
            names << name;
        }
    }
    return names;
}
}  // namespace

QString DefaultRecoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/obnova");
}

// Process numbers get reused, so eight random hex digits keep a new session from taking the file
// names of a dead one. Nothing touches the disk before the first Write.
OwnRecoveryCopy::OwnRecoveryCopy(QString folder)
    : folder_(std::move(folder)),
      session_(QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
               QUuid::createUuid().toString(QUuid::Id128).left(8)) {}

// Releases the lock but leaves the files, so a session that ends without Remove is found by a
// later scan.
OwnRecoveryCopy::~OwnRecoveryCopy() = default;

QString OwnRecoveryCopy::Path(const QString& name) const {
    return folder_ + QLatin1Char('/') + name;
}

std::optional<QString> OwnRecoveryCopy::Write(const std::string& bytes, RecoveryRecord record) {
    // The lock is taken by the first write, and again by the first one after Remove. It comes
    // before any file of the session, so a scan elsewhere does not take a half-written copy for an
    // orphan.
    if (!lock_) {
        if (!QDir().mkpath(folder_)) {
            return CannotSaveText(folder_, QStringLiteral("priečinok sa nedá vytvoriť"));
        }
        auto lock = std::make_unique<QLockFile>(Path(session_ + QStringLiteral(".lock")));
        // Only a lock whose process has ended may be taken over, however old the lock is.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            return CannotSaveText(lock->fileName(), QStringLiteral("zámok sa nedá vytvoriť"));
        }
        lock_ = std::move(lock);
    }
    // A new name for each copy: the record names the complete one until the next is complete.
    const QString copy = session_ + QStringLiteral("-%1.tpy").arg(++generation_);
    if (auto failure = SaveOwnFile(Path(copy), bytes)) return failure;
    // Replaces whatever time the caller passed; scans sort by it.
    record.written = QDateTime::currentDateTimeUtc();
    if (auto failure = SaveOwnFile(Path(session_ + QStringLiteral(".json")),
                                   RecordJson(record, copy, Hash(bytes)).toStdString())) {
        // No record names the new bytes, so they go; currentCopy_ still holds the earlier copy's
        // name.
        QFile::remove(Path(copy));
        return failure;
    }
    // Safe to drop only now that the record on disk names the new copy.
    if (!currentCopy_.isEmpty()) QFile::remove(Path(currentCopy_));
    currentCopy_ = copy;
    return std::nullopt;
}

void OwnRecoveryCopy::Remove() {
    // Without the lock this session has no files to remove.
    if (!lock_) return;
    // The record first: without it, what is left is no copy anyone would offer.
    QFile::remove(Path(session_ + QStringLiteral(".json")));
    for (const QString& name : FilesOf(QDir(folder_), session_)) QFile::remove(Path(name));
    currentCopy_.clear();
    // Unlocked last: while files remain, the lock keeps a scan in another program away from them.
    lock_->unlock();
    lock_.reset();
}

OrphanScan FindOrphanCopies(const QString& folderPath) {
    OrphanScan scan;
    const QDir folder(folderPath);
    if (!folder.exists()) return scan;
    // Several files shrink to one entry: "7-ab-3.tpy", "7-ab.json" and "7-ab.lock" all give
    // "7-ab".
    QSet<QString> sessions;
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (!name.endsWith(QStringLiteral(".rmlock"))) sessions.insert(SessionOf(name));
    }
    for (const QString& session : sessions) {
        auto lock = std::make_shared<QLockFile>(folder.filePath(session + QStringLiteral(".lock")));
        lock->setStaleLockTime(0);
        // Held: the program that writes this copy is still running.
        if (!lock->tryLock(0)) continue;
        // Listed anew under the lock, since the owner may have replaced or removed files after the
        // first listing. Every early exit below drops the lock with its last pointer.
        const QStringList files = FilesOf(folder, session);
        if (files.isEmpty()) continue;  // a lock alone; unlocking removes it
        // Killed between the bytes and the first record: no copy was ever complete.
        if (!files.contains(session + QStringLiteral(".json"))) {
            for (const QString& name : files) QFile::remove(folder.filePath(name));
            continue;
        }
        auto read = ReadOrphan(folder, session);
        if (auto* reason = std::get_if<QString>(&read)) {
            scan.damaged.push_back({session, *reason, MoveAside(folder, files)});
            continue;
        }
        OrphanCopy orphan = std::get<OrphanCopy>(std::move(read));
        // Keeps the session locked while the copy is on offer, so another running program does not
        // offer it too.
        orphan.lock = lock;
        scan.copies.push_back(std::move(orphan));
    }
    // Newest first; the set above yields sessions in no particular order.
    std::sort(scan.copies.begin(), scan.copies.end(), [](const OrphanCopy& a, const OrphanCopy& b) {
        return a.record.written > b.record.written;
    });
    return scan;
}

void AddSaveLeftovers(OrphanScan& scan, const std::vector<SaveLeftover>& leftovers) {
    for (const SaveLeftover& leftover : leftovers) {
        GatedRead read =
            ReadGatedFile(QFile::encodeName(leftover.path).toStdString(), kCrosswordFileLimit);
        // A leftover that cannot be read is passed over and stays on disk.
        if (!read.Ok()) continue;
        OrphanCopy copy;
        copy.bytes = std::move(read.bytes);
        copy.leftover = leftover.path;
        const QFileInfo file(leftover.path);
        // Dropping the last suffix gives the file the save was meant for: "/doc/a.tpy.x1" gives
        // "/doc/a.tpy".
        copy.record.originalPath = file.path() + QLatin1Char('/') + file.completeBaseName();
        // A leftover has no record, so the file's own time stands in, in UTC like the recorded
        // ones.
        copy.record.written = file.lastModified().toUTC();
        scan.copies.push_back(std::move(copy));
    }
    // Sorted again, because the leftovers were appended behind copies already in order.
    std::sort(scan.copies.begin(), scan.copies.end(), [](const OrphanCopy& a, const OrphanCopy& b) {
        return a.record.written > b.record.written;
    });
}

void DeleteOrphanCopy(const QString& folderPath, OrphanCopy& copy) {
    // A leftover is a single file outside the recovery folder's naming, so there is no session to
    // clear.
    if (!copy.leftover.isEmpty()) {
        QFile::remove(copy.leftover);
        return;
    }
    QDir folder(folderPath);
    // The record goes first: if deleting stops halfway, the next scan finds copies without a
    // record and removes them.
    folder.remove(copy.session + QStringLiteral(".json"));
    for (const QString& name : FilesOf(folder, copy.session)) folder.remove(name);
    // The lock is shared, so it is released outright instead of waiting for the last holder to let
    // go.
    if (copy.lock) copy.lock->unlock();
    copy.lock.reset();
}
