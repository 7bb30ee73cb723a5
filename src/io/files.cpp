// The program's data folder, the whole-file save and the texts of a failed file operation.
#include "io/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>

#include "io/outside_file.h"
#include "model/file_gate.h"

namespace {
QString& folderOverride() {
    static QString folder;
    return folder;
}
}  // namespace

QString ProgramFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

void SetProgramFolderForTesting(const QString& folder) { folderOverride() = folder; }

QString DataFile(const QString& relative, const QString& programFolder) {
    return programFolder + QStringLiteral("../aplikacia/") + relative;
}

QString HelpFolder(const QString& programFolder) {
    return programFolder + QStringLiteral("../dokument/help/");
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
    if (QFileInfo(path).fileName().contains(QLatin1Char('.'))) return path;
    return path + QLatin1Char('.') + extension;
}

QString SlovakFileErrorReason(const QString& reason) {
    struct Known {
        int code;
        const char* text;
    };
    // Qt words these from errno (in English, or through its own catalogue); the same
    // function gives the wording to compare with, whichever it was.
    static const Known known[] = {
        {ENOSPC, "Na disku nie je voľné miesto"},
        {EDQUOT, "Prekročená kvóta disku"},
        {EFBIG, "Súbor je príliš veľký"},
        {EACCES, "Prístup zamietnutý"},
        {EPERM, "Operácia nie je povolená"},
        {EROFS, "Súborový systém je len na čítanie"},
        {ENOENT, "Súbor alebo priečinok neexistuje"},
        {ENOTDIR, "Časť cesty nie je priečinok"},
        {EISDIR, "Je to priečinok"},
        {ENAMETOOLONG, "Názov súboru je príliš dlhý"},
        {EMFILE, "Príliš veľa otvorených súborov"},
        {EIO, "Chyba pri čítaní alebo zápise na disk"},
    };
    for (const Known& entry : known) {
        if (reason == qt_error_string(entry.code)) return QString::fromUtf8(entry.text);
    }
    // Reasons Qt words itself when it saves a file whole, the file's name cut out.
    struct Worded {
        const char* pattern;
        const char* text;
    };
    static const Worded worded[] = {
        {"^Existing file .* is not writable$", "do súboru sa nedá zapisovať"},
        {"^Filename refers to a directory$", "je to priečinok"},
        {"^Writing canceled by application$", "zápis bol zrušený"},
        {"^Unknown error$", "neznáma chyba"},
        {"^Destination file is the same file\\.$", "cieľ je ten istý súbor"},
        {"^Cannot (open|create) .*", "súbor sa nedá vytvoriť"},
        {"^Failure to write block", "chyba pri zápise"},
        {"^Cannot remove source file$", "pôvodný súbor sa nedá odstrániť"},
    };
    for (const Worded& entry : worded) {
        if (QRegularExpression(QString::fromLatin1(entry.pattern)).match(reason).hasMatch()) {
            return QString::fromUtf8(entry.text);
        }
    }
    return reason;
}

namespace {
QString FileErrorText(const char* what, const QString& path, const QString& reason) {
    return QString::fromUtf8(what) + QDir::toNativeSeparators(path) + QStringLiteral(" (") +
           SlovakFileErrorReason(reason) + QStringLiteral(")");
}
}  // namespace

QString CannotOpenText(const QString& path, const QString& reason) {
    return FileErrorText("Súbor sa nedá otvoriť: ", path, reason);
}

QString CannotSaveText(const QString& path, const QString& reason) {
    return FileErrorText("Súbor sa nedá uložiť: ", path, reason);
}

namespace {
QString SystemReason(int errorNumber) {
    return SlovakFileErrorReason(qt_error_string(errorNumber));
}
}  // namespace

std::optional<QString> SaveWholeFile(const QString& path, const std::string& bytes) {
    // The name's own bytes, as the user gave them: a name that is no valid text keeps them.
    switch (const int error = WriteDocumentFile(FileNameBytes(path).toStdString(), bytes)) {
        case 0:
            return std::nullopt;
        case EISDIR:
            return CannotSaveText(path, QStringLiteral("je to priečinok"));
        case ENODEV:
            // Through a link is what the user asked for; onto a fifo or a device never is.
            return CannotSaveText(path, QStringLiteral("nie je to súbor"));
        case EACCES:
            if (KindOfPath(FileNameBytes(path).toStdString()) == PathKind::Regular) {
                return CannotSaveText(path, QStringLiteral("do súboru sa nedá zapisovať"));
            }
            return CannotSaveText(path, SystemReason(error));
        default:
            return CannotSaveText(path, SystemReason(error));
    }
}

std::optional<QString> SaveOwnFile(const QString& path, const std::string& bytes) {
    if (const int error = WriteOwnFile(QFile::encodeName(path).toStdString(), bytes)) {
        return CannotSaveText(path, SystemReason(error));
    }
    return std::nullopt;
}
