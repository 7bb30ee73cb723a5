// The stamp, the leftovers of a cut save and the lock of an open document.
#include "io/document_guard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>
#include <string>

#include "io/outside_file.h"
#include "model/file_gate.h"

namespace {

QByteArray HashOf(const std::string& bytes) {
    return QCryptographicHash::hash(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
        QCryptographicHash::Sha256);
}

// The bytes of a crossword that reads whole, or nothing.
std::optional<std::string> WholeCrossword(const QString& path) {
    const GatedRead read = ReadGatedFile(FileNameBytes(path).toStdString(), kCrosswordFileLimit);
    if (!read.Ok()) return std::nullopt;
    const CrosswordRead crossword = ReadCrossword(path);
    if (crossword.failure != CrosswordRead::Failure::None || crossword.damage.Any() ||
        !HasLetterCell(*crossword.crossword)) {
        return std::nullopt;
    }
    return read.bytes;
}

// A regular file of this user, never a link: a file of anyone else is not ours to remove.
bool OwnRegularFile(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::getuid();
}

LeftoverFate FateOf(const QString& leftover, const std::optional<std::string>& document) {
    const std::optional<std::string> kept = WholeCrossword(leftover);
    if (document) return !kept || *kept == *document ? LeftoverFate::Remove : LeftoverFate::Offer;
    return kept ? LeftoverFate::Offer : LeftoverFate::Keep;
}

}  // namespace

FileStamp StampOfFile(const QString& path) {
    FileStamp stamp;
    const GatedRead read = ReadGatedFile(FileNameBytes(path).toStdString(), kCrosswordFileLimit);
    if (!read.Ok()) return stamp;
    const QFileInfo file(path);
    stamp.size = static_cast<qint64>(read.bytes.size());
    stamp.modified = file.lastModified();
    stamp.hash = HashOf(read.bytes);
    return stamp;
}

bool ChangedOnDisk(const FileStamp& kept, const QString& path) {
    const QFileInfo file(path);
    if (file.size() != kept.size || file.lastModified() != kept.modified) return true;
    if (kept.hash.isEmpty()) return false;
    return StampOfFile(path).hash != kept.hash;
}

std::vector<SaveLeftover> SaveLeftoversOf(const QString& document) {
    const QFileInfo info(document);
    const QDir folder = info.dir();
    // The new file of a save is the document's name, a dot and six letters or digits.
    const QRegularExpression pattern(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(info.fileName())));
    std::vector<SaveLeftover> leftovers;
    std::optional<std::optional<std::string>> documentBytes;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = folder.filePath(name);
        if (!pattern.match(name).hasMatch() || !OwnRegularFile(path)) continue;
        if (!documentBytes) documentBytes = WholeCrossword(document);
        leftovers.push_back({path, FateOf(path, *documentBytes)});
    }
    return leftovers;
}

std::vector<SaveLeftover> RemoveSaveLeftovers(const QStringList& documents) {
    std::vector<SaveLeftover> offered;
    for (const QString& document : documents) {
        for (SaveLeftover& leftover : SaveLeftoversOf(document)) {
            if (leftover.fate == LeftoverFate::Remove) QFile::remove(leftover.path);
            if (leftover.fate == LeftoverFate::Offer) offered.push_back(std::move(leftover));
        }
    }
    return offered;
}

DocumentLock::DocumentLock(const QString& folder, const QString& document) : folder_(folder) {
    // One lock per document, named by its absolute path, which may be long or any bytes.
    const QByteArray key = QCryptographicHash::hash(
        QFile::encodeName(QFileInfo(document).absoluteFilePath()), QCryptographicHash::Sha256);
    lock_ = std::make_unique<QLockFile>(folder + QStringLiteral("/dokument-") +
                                        QString::fromLatin1(key.toHex().left(16)) +
                                        QStringLiteral(".lock"));
    // Only a lock whose process has ended is stale, however old it is.
    lock_->setStaleLockTime(0);
}

DocumentLock::~DocumentLock() = default;

DocumentLock::Outcome DocumentLock::Take() {
    if (lock_->isLocked()) return Outcome::Taken;
    if (!QDir().mkpath(folder_)) return Outcome::Unavailable;
    if (lock_->tryLock(0)) return Outcome::Taken;
    return lock_->error() == QLockFile::LockFailedError ? Outcome::HeldElsewhere
                                                        : Outcome::Unavailable;
}

void DocumentLock::Release() { lock_->unlock(); }

QString DocumentLock::FileName() const { return lock_->fileName(); }
