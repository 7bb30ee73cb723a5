// Names of crossword files as the user sees and chooses them.
#include "app/document_names.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include "app/platform.h"
#include "io/files.h"
#include "io/ipuz_read.h"

QString PathAsKnown(const QString& path) {
    QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString install = QDir::cleanPath(ProgramFolder() + QStringLiteral(".."));
    if (ProgramFolder().isEmpty() || !clean.startsWith(install + QLatin1Char('/'))) return clean;
    // The file itself may be gone; its folder tells where it lay.
    const QFileInfo file(clean);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? clean : folder + QLatin1Char('/') + file.fileName();
}

QStringList RecentCaptions(const QStringList& paths) {
    QHash<QString, int> named;
    for (const QString& path : paths) ++named[QFileInfo(path).fileName().toCaseFolded()];
    QStringList captions;
    for (const QString& path : paths) {
        const QFileInfo file(PathAsKnown(path));
        QString caption = file.fileName();
        if (named.value(caption.toCaseFolded()) > 1) {
            caption += QStringLiteral(" (%1)").arg(QDir::toNativeSeparators(file.path()));
        }
        captions << caption;
    }
    return captions;
}

QString UnusedCrosswordName(const QString& folder) {
    const QDir dir(folder);
    QString name = QStringLiteral("nova.tpy");
    // A folder cannot hold more names than this without the user noticing.
    for (int n = 2; n < 10000 && QFileInfo::exists(dir.filePath(name)); ++n) {
        name = QStringLiteral("nova%1.tpy").arg(n);
    }
    return dir.filePath(name);
}

QString PrintFileFor(const QString& documentPath) {
    const QFileInfo document(documentPath);
    const QString folder = documentPath.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : SaveChooserFolder(document.absolutePath());
    const QString name =
        documentPath.isEmpty() ? QStringLiteral("tichopis") : document.completeBaseName();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

namespace {
bool Writable(const QFileInfo& info) {
    // Root may write anywhere; a file or folder whose mode lets nobody write stays read-only.
    const auto anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return info.isWritable() && (info.permissions() & anyWrite);
}
}  // namespace

QString CrosswordFileName(const QString& path) {
    const QFileInfo file(path);
    if (!IsIpuzPath(path)) return file.fileName();
    return file.completeBaseName() + QStringLiteral(".tpy");
}

SaveWay AskHowToSave(QWidget* parent, const QString& path) {
    // An ipuz puzzle read in is no tichopis file: saving over it would lose what it holds.
    if (IsIpuzPath(path)) return SaveWay::Elsewhere;
    const QFileInfo file(path);
    // A save writes a new file beside the old one and renames it: the folder must take it.
    const bool folderWritable = WritableFolder(file.absolutePath());
    if (folderWritable && (!file.exists() || Writable(file))) return SaveWay::InPlace;
    const QString reason = folderWritable ? QStringLiteral("do súboru sa nedá zapisovať")
                                          : QStringLiteral("do priečinka sa nedá zapisovať");
    const QString own = SaveChooserFolder(file.absolutePath());
    const QString question =
        QStringLiteral("Krížovka sa nedá uložiť do %1 (%2). Uložiť ju ako kópiu do priečinka %3?")
            .arg(QDir::toNativeSeparators(PathAsKnown(path)), reason,
                 QDir::toNativeSeparators(PathAsKnown(own)));
    return AskYesNo(parent, question) ? SaveWay::Elsewhere : SaveWay::Nothing;
}
