// Work kept safe between runs: recovery copies, the files opened last, the lock on the open file,
// its stamp on disk and the solving time of each crossword.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "io/document_guard.h"

class Document;
class Stopwatch;
class krizovka;
class QTimer;
class QWidget;
class RecentFiles;
class RecoveryWriter;
class SolvingTimes;
struct OrphanCopy;

class Safekeeping : public QObject {
    Q_OBJECT

public:
    // What the window does for the keeping: the open crossword's files and its picture.
    struct Window {
        // Runs a command so that an exception escaping it ends it with a message box.
        std::function<void(const std::function<void()>&)> guarded;
        // Asks about unsaved work; false when nothing may be discarded.
        std::function<bool()> mayDiscard;
        // Opens a crossword file as "Čítaj..." does; false when there is no such file.
        std::function<bool(const QString&)> open;
        // The open crossword is put away; a crossword just taken is shown.
        std::function<void()> closeCrossword;
        std::function<void()> showCrossword;
        // "Zmeň túto".
        std::function<void()> beginDesign;
        // The history begins afresh; the title shows what changed.
        std::function<void()> startHistory;
        std::function<void()> titleChanged;
    };

    // Message boxes belong to window, which owns the keeping.
    Safekeeping(QWidget* window, Document& document, Window hooks);
    ~Safekeeping() override;

    // The window is closing: the lock, the copy and the solving time are dealt with once.
    void ShutDown();
    // At start: offers the copies that a program which ended unexpectedly left behind.
    void OfferRecovery();
    // Writes the recovery copy of a modified crossword now (before a long command).
    void WriteRecoveryCopyNow();
    // Opens a file of "Naposledy otvorené"; a file gone is dropped from the list.
    void OpenRecentFile(const QString& path);
    void clearrecentClick();
    // The files opened last, newest first.
    QStringList RecentPaths() const;

    // A crossword was read, created or saved at path; one is about to be closed.
    void DocumentOpened(const QString& path);
    void DocumentSaved(const QString& path);
    void DocumentClosing();
    // False when the file changed on disk since it was read or saved and the user keeps it.
    bool MayOverwrite(const QString& path);
    // Before a crossword at path is opened: false when another running program has it open
    // and the user leaves it; else lock holds it for this program (or is empty) and readOnly
    // says the user chose to only read it. KeepDocumentLock takes it over once it is open.
    bool MayOpenDespiteLock(const QString& path, std::unique_ptr<DocumentLock>& lock,
                            bool& readOnly);
    void KeepDocumentLock(const QString& path, std::unique_ptr<DocumentLock> lock, bool readOnly);
    // The open crossword was opened only to read: "Ulož" asks for another name.
    bool ReadOnly() const { return readOnly_; }
    // Why the last recovery copy could not be written; empty once one was.
    const QString& RecoveryNotice() const { return recoveryNotice_; }

    // What keeps the copies, the timer before the next one and the recent list.
    RecoveryWriter& Writer() const { return *Recovery; }
    QTimer& CopyTimer() const { return *RecoveryTimer; }
    RecentFiles& RecentList() const { return *Recent; }

    // The next recovery copy is due after the usual delay (a crossword no file holds yet).
    void ScheduleRecoveryCopy();

private:
    bool RestoreRecoveryCopy(const OrphanCopy& copy);
    bool MayDiscard() { return hooks_.mayDiscard(); }
    void ZavriKrizovku() { hooks_.closeCrossword(); }
    void NovaKrizovka() { hooks_.showCrossword(); }
    void editClick() { hooks_.beginDesign(); }
    void StartHistory() { hooks_.startHistory(); }
    void UpdateTitle() { hooks_.titleChanged(); }
    bool OpenCrosswordFile(const QString& path) { return hooks_.open(path); }
    void Guarded(const std::function<void()>& command) { hooks_.guarded(command); }
    bool IsModified() const;
    krizovka* openCrossword() const;
    bool shellSolving() const;
    Stopwatch& startTime() const;
    void SwitchMode(bool solving);

    QWidget* window_;
    Document* document_;
    Window hooks_;
    RecoveryWriter* Recovery = nullptr;
    // Runs from the first unsaved change to the next recovery copy.
    QTimer* RecoveryTimer = nullptr;
    std::unique_ptr<RecentFiles> Recent;
    std::unique_ptr<SolvingTimes> Times;
    QString recoveryNotice_;
    // The lock that tells other running programs the open crossword is open here; opened
    // only to read, "Ulož" asks for another name.
    std::unique_ptr<DocumentLock> documentLock_;
    bool readOnly_ = false;
};
