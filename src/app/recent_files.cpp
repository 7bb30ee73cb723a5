// The recent list in a settings file of its own, apart from the shipped looks.
#include "app/recent_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "model/file_gate.h"

namespace {
const QString KEY = QStringLiteral("naposledy/subory");
}

QString DefaultRecentFilesSettings() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/naposledy.ini");
}

QStringList RecentFiles::Paths() const {
    // The settings library would wait on a fifo and read a file of any size.
    const FileRefusal refusal =
        GatedFileProblem(QFile::encodeName(file_).toStdString(), kRecordFileLimit, nullptr);
    if (refusal != FileRefusal::None) return {};
    const QSettings settings(file_, QSettings::IniFormat);
    return settings.value(KEY).toStringList().mid(0, LIMIT);
}

void RecentFiles::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = Paths();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    Keep(paths.mid(0, LIMIT));
}

void RecentFiles::Remove(const QString& path) {
    QStringList paths = Paths();
    paths.removeAll(path);
    Keep(paths);
}

void RecentFiles::Clear() { Keep({}); }

void RecentFiles::Keep(const QStringList& paths) {
    // The library writes through a link; what stands there that is not our file goes first.
    if (ClearOwnFileName(QFile::encodeName(file_).toStdString()) != 0) return;
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(KEY, paths);
}
