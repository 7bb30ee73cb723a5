// The crosswords opened last, newest first, kept in the user's settings.
#pragma once

#include <QString>
#include <QStringList>

class RecentFiles {
public:
    static constexpr int LIMIT = 8;

    explicit RecentFiles(QString settingsFile) : file_(std::move(settingsFile)) {}

    QStringList Paths() const;
    // The path goes first; an earlier mention of it goes away.
    void Add(const QString& path);
    void Remove(const QString& path);
    void Clear();

private:
    void Keep(const QStringList& paths);

    QString file_;
};

// "naposledy.ini" in the user's settings folder.
QString DefaultRecentFilesSettings();
