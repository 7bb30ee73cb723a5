// What keeps a document the user works on from being lost or overwritten behind their back:
// the stamp that notices a change on disk, the leftovers of a save cut short, and the lock
// that tells another running program the document is open.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// A file as it was last read or saved: its size, time and the hash of its bytes. A file that
// another program changed to the same size with its time kept differs in the hash.
struct FileStamp {
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash;  // empty when the bytes were not read (a stamp kept from before)
    bool Known() const { return size >= 0; }
};

// The stamp of the file at path now; an unknown one when it cannot be read.
FileStamp StampOfFile(const QString& path);
// True when the file at path is no longer what the stamp says: another size or time, or
// other bytes when the stamp knows its hash.
bool ChangedOnDisk(const FileStamp& kept, const QString& path);

// What becomes of a file "<document>.XXXXXX" that a save killed at its rename left beside
// the document: removed when the document reads whole and the leftover adds nothing to it,
// offered to the user when it holds another crossword the document does not, kept otherwise.
enum class LeftoverFate { Remove, Offer, Keep };
struct SaveLeftover {
    QString path;
    LeftoverFate fate = LeftoverFate::Keep;
};
// The leftovers beside the document: regular files of this user, named as a save names its
// new file, never a link.
std::vector<SaveLeftover> SaveLeftoversOf(const QString& document);
// Removes every leftover beside the documents that may go; the ones to offer are returned.
std::vector<SaveLeftover> RemoveSaveLeftovers(const QStringList& documents);

// The mark in folder (beside the recovery copies) that a running program has the document
// open: a lock file holding its process id. A lock whose process has ended is taken over
// without a word.
class DocumentLock {
public:
    enum class Outcome { Taken, HeldElsewhere, Unavailable };
    DocumentLock(const QString& folder, const QString& document);
    ~DocumentLock();
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;
    Outcome Take();
    void Release();
    QString FileName() const;

private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
};
