// Recovery copies of unsaved work on disk: one program's own copy, and the copies that programs
// which ended unexpectedly left behind.
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "io/document_guard.h"

// What a copy needs beside the crossword's bytes to put the work back as it was.
struct RecoveryRecord {
    QString originalPath;
    bool solving = true;
    int cursorRow = -1;
    int cursorCol = -1;
    int direction = 0;
    qint64 elapsedMs = 0;
    QDateTime written;
    // The original file as it was last read or saved, to notice a change on disk later.
    qint64 fileSize = -1;
    QDateTime fileModified;
    QByteArray fileHash;  // of its bytes; empty in a record of an older run
};

// The folder of the copies: "obnova" in the user's data folder.
QString DefaultRecoveryFolder();

// The copy of one running program. Used from one thread at a time (the writer's worker).
// The lock file holds the process id: while it is locked, no other program takes the copy.
class OwnRecoveryCopy {
public:
    explicit OwnRecoveryCopy(QString folder);
    ~OwnRecoveryCopy();
    OwnRecoveryCopy(const OwnRecoveryCopy&) = delete;
    OwnRecoveryCopy& operator=(const OwnRecoveryCopy&) = delete;

    // Replaces the copy; the text to tell the user when it could not be written.
    std::optional<QString> Write(const std::string& bytes, RecoveryRecord record);
    // Removes the copy and gives up the lock.
    void Remove();
    // True while a copy of this program is on disk.
    bool Exists() const { return !currentCopy_.isEmpty(); }
    QString Session() const { return session_; }

private:
    QString Path(const QString& name) const;

    QString folder_;
    QString session_;
    std::unique_ptr<QLockFile> lock_;
    QString currentCopy_;
    int generation_ = 0;
};

// A copy whose program has ended; its lock is held while this object lives.
struct OrphanCopy {
    QString session;
    RecoveryRecord record;
    std::string bytes;
    std::shared_ptr<QLockFile> lock;
    // Not a copy of the folder but the new file a save cut at its rename left beside the
    // crossword; deleting the copy removes it.
    QString leftover;
};

// A copy that cannot be trusted: moved to keptAt, never opened.
struct DamagedCopy {
    QString session;
    QString reason;
    QString keptAt;
};

struct OrphanScan {
    std::vector<OrphanCopy> copies;  // newest first
    std::vector<DamagedCopy> damaged;
};

// The copies left by programs that are no longer running. Copies of running programs are left
// alone; damaged copies are moved to the folder's "poskodene" and reported.
OrphanScan FindOrphanCopies(const QString& folder);
// Offers the leftovers of saves cut at their rename with the copies, newest first: each is the
// unsaved work of the crossword it lies beside.
void AddSaveLeftovers(OrphanScan& scan, const std::vector<SaveLeftover>& leftovers);
// Deletes an orphan's files and its lock.
void DeleteOrphanCopy(const QString& folder, OrphanCopy& copy);
