// Work kept safe between runs: recovery copies of unsaved work, the question after an unexpected
// end, the file changed on disk, the lock and the solving time of each crossword.
#include "app/safekeeping.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QTimer>
#include <QUndoStack>
#include <sstream>
#include <utility>

#include "app/document.h"
#include "app/document_files.h"
#include "app/platform.h"
#include "app/recent_files.h"
#include "app/recovery.h"
#include "app/solving_times.h"

namespace {
// A kill loses at most this much of the work since the last copy.
constexpr int RECOVERY_DELAY_MS = 10 * 1000;

QString CopyLine(const OrphanCopy& copy) {
    const QString name = copy.record.originalPath.isEmpty()
                             ? QStringLiteral("(bez mena)")
                             : QFileInfo(copy.record.originalPath).fileName();
    return QStringLiteral("%1 – %2, %3")
        .arg(name, copy.record.written.toLocalTime().toString(QStringLiteral("d. M. yyyy H:mm:ss")),
             copy.record.originalPath);
}

QString DamagedLine(const DamagedCopy& damaged) {
    return QStringLiteral("Poškodená kópia na obnovu (%1) je odložená v %2.")
        .arg(damaged.reason, damaged.keptAt);
}
}  // namespace

Safekeeping::Safekeeping(QWidget* window, Document& document, Window hooks)
    : QObject(window), window_(window), document_(&document), hooks_(std::move(hooks)) {
    QUndoStack* History = document_->History();
    Recovery = new RecoveryWriter(DefaultRecoveryFolder(), this);
    Recent = std::make_unique<RecentFiles>(DefaultRecentFilesSettings());
    Times = std::make_unique<SolvingTimes>(DefaultSolvingTimesFile());
    RecoveryTimer = new QTimer(this);
    RecoveryTimer->setSingleShot(true);
    RecoveryTimer->setInterval(RECOVERY_DELAY_MS);
    connect(RecoveryTimer, &QTimer::timeout, this,
            [this] { Guarded([this] { WriteRecoveryCopyNow(); }); });
    connect(History, &QUndoStack::indexChanged, this, &Safekeeping::ScheduleRecoveryCopy);
    connect(document_, &Document::ModifiedChanged, this, [this](bool modified) {
        if (modified) return;
        // Saved, or back where it was saved: nothing is left to lose.
        RecoveryTimer->stop();
        Recovery->Remove();
    });
    // One notice however often it fails, and gone once a copy could be written again.
    connect(Recovery, &RecoveryWriter::Failed, this, [this](const QString& text) {
        recoveryNotice_ = text;
        UpdateTitle();
    });
    connect(Recovery, &RecoveryWriter::Written, this, [this] {
        if (recoveryNotice_.isEmpty()) return;
        recoveryNotice_.clear();
        UpdateTitle();
    });
}

Safekeeping::~Safekeeping() = default;

void Safekeeping::ShutDown() {
    if (!Recovery) return;
    DocumentClosing();
    // The user has said what becomes of the work before the window could close.
    Recovery->Remove();
    delete Recovery;
    Recovery = nullptr;
}

void Safekeeping::ScheduleRecoveryCopy() {
    if (IsModified() && !RecoveryTimer->isActive()) RecoveryTimer->start();
}

void Safekeeping::WriteRecoveryCopyNow() {
    RecoveryTimer->stop();
    if (!IsModified()) return;
    RecoveryRecord record;
    record.originalPath = document_->Path();
    record.solving = shellSolving();
    if (const policko* cell = openCrossword()->currentCell) {
        record.cursorRow = cell->row;
        record.cursorCol = cell->col;
    }
    record.direction = openCrossword()->direction;
    record.elapsedMs = startTime().ElapsedMilliseconds();
    record.fileSize = document_->Stamp().size;
    record.fileModified = document_->Stamp().modified;
    record.fileHash = document_->Stamp().hash;
    // Only the bytes are made here; the worker writes them.
    Recovery->Write(Serialized(*openCrossword()), record);
}

void Safekeeping::OfferRecovery() {
    // A save killed at its rename left its new file beside a recent document: it goes when
    // it adds nothing, and is offered with the copies when it holds more.
    const std::vector<SaveLeftover> leftovers = RemoveSaveLeftovers(Recent->Paths());
    OrphanScan scan = FindOrphanCopies(Recovery->Folder());
    AddSaveLeftovers(scan, leftovers);
    QStringList damaged;
    for (const DamagedCopy& copy : scan.damaged) damaged << DamagedLine(copy);
    if (scan.copies.empty()) {
        if (!damaged.isEmpty()) ShowMessageBox(window_, damaged.join(QLatin1Char('\n')));
        return;
    }
    QStringList lines;
    for (const OrphanCopy& copy : scan.copies) lines << CopyLine(copy);
    QString text =
        QStringLiteral("Program bol naposledy ukončený neočakávane. Obnoviť neuloženú prácu?\n\n") +
        lines.join(QLatin1Char('\n'));
    if (!damaged.isEmpty()) text += QStringLiteral("\n\n") + damaged.join(QLatin1Char('\n'));
    const int answer = AskQuestion(
        window_, text,
        {QStringLiteral("Obnoviť"), QStringLiteral("Zahodiť"), QStringLiteral("Neskôr")}, 0, 2);
    if (answer == 1) {
        for (OrphanCopy& copy : scan.copies) DeleteOrphanCopy(Recovery->Folder(), copy);
        return;
    }
    // "Neskôr", and the copies beyond the one a window can hold: offered at the next start.
    if (answer != 0) return;
    OrphanCopy& newest = scan.copies.front();
    if (!RestoreRecoveryCopy(newest)) return;
    // Our own copy first: the work is never without one.
    WriteRecoveryCopyNow();
    Recovery->Wait();
    DeleteOrphanCopy(Recovery->Folder(), newest);
}

bool Safekeeping::RestoreRecoveryCopy(const OrphanCopy& copy) {
    const RecoveryRecord& record = copy.record;
    // The work restored is the named crossword's, as if it were opened: another program that
    // has it open is asked about, and others see it open here.
    std::unique_ptr<DocumentLock> lock;
    bool readOnly = false;
    const QString& path = record.originalPath;
    if (!path.isEmpty() && !MayOpenDespiteLock(path, lock, readOnly)) return false;
    if (!MayDiscard()) return false;
    ZavriKrizovku();
    std::istringstream bytes(copy.bytes, std::ios::binary);
    try {
        document_->Take(krizovka::Read(bytes));
    } catch (const CrosswordIoError&) {
        ZavriKrizovku();
        ShowMessageBox(window_, QStringLiteral("Kópiu na obnovu sa nepodarilo prečítať."));
        return false;
    }
    document_->SetPath(path);
    if (!path.isEmpty()) KeepDocumentLock(path, std::move(lock), readOnly);
    SwitchMode(true);
    openCrossword()->DrawGrid();
    NovaKrizovka();
    // In design the letters mirror the solution: "Zmeň túto" puts them there again.
    if (!record.solving) editClick();
    if (record.cursorRow >= 0 && record.cursorRow < openCrossword()->rows &&
        record.cursorCol >= 0 && record.cursorCol < openCrossword()->cols) {
        policko& cell = openCrossword()->At(record.cursorRow, record.cursorCol);
        if (openCrossword()->direction != record.direction) openCrossword()->ToggleDirection();
        if (cell.IsLetter()) openCrossword()->MoveCursor(&cell);
    }
    if (shellSolving()) startTime().SetElapsed(static_cast<int>(record.elapsedMs % MS_PER_DAY));
    StartHistory();
    document_->MarkUnsaved();
    document_->SetStamp({record.fileSize, record.fileModified, record.fileHash});
    document_->SetSolvedTold(false);
    UpdateTitle();
    return true;
}

void Safekeeping::DocumentOpened(const QString& path) {
    document_->SetStamp(StampOfFile(path));
    document_->SetSolvedTold(false);
    Recent->Add(path);
    if (!openCrossword() || !shellSolving()) return;
    // The title shows it from the next tick, as after any start.
    if (const auto time = Times->Find(SolvingTimes::Key(path, *openCrossword()))) {
        startTime().SetElapsed(static_cast<int>(*time % MS_PER_DAY));
    }
}

void Safekeeping::DocumentSaved(const QString& path) {
    document_->SetStamp(StampOfFile(path));
    Recent->Add(path);
    if (openCrossword() && shellSolving()) {
        Times->Store(SolvingTimes::Key(path, *openCrossword()), startTime().ElapsedMilliseconds());
    }
    // Saved under another name (or after opening only to read): that file is open here now.
    if (Recovery &&
        (readOnly_ || !documentLock_ ||
         documentLock_->FileName() != DocumentLock(Recovery->Folder(), path).FileName())) {
        KeepDocumentLock(path, nullptr, false);
    }
}

bool Safekeeping::MayOpenDespiteLock(const QString& path, std::unique_ptr<DocumentLock>& lock,
                                     bool& readOnly) {
    readOnly = false;
    if (!Recovery) return true;
    lock = std::make_unique<DocumentLock>(Recovery->Folder(), path);
    // Opened here already: the lock is this program's own.
    if (documentLock_ && documentLock_->FileName() == lock->FileName()) {
        lock.reset();
        return true;
    }
    if (lock->Take() != DocumentLock::Outcome::HeldElsewhere) return true;
    lock.reset();
    const int answer = AskQuestion(
        window_, QStringLiteral("Krížovku má otvorenú iný program Tichopisy. Otvoriť aj tak?"),
        {QStringLiteral("Otvoriť"), QStringLiteral("Len na čítanie"), QStringLiteral("Neotvárať")},
        1, 2);
    readOnly = answer == 1;
    return answer != 2;
}

void Safekeeping::KeepDocumentLock(const QString& path, std::unique_ptr<DocumentLock> lock,
                                   bool readOnly) {
    readOnly_ = readOnly;
    if (!lock && !readOnly && Recovery) {
        // The crossword was open here before it was opened again, or another program has it.
        lock = std::make_unique<DocumentLock>(Recovery->Folder(), path);
        if (lock->Take() != DocumentLock::Outcome::Taken) lock.reset();
    }
    documentLock_ = std::move(lock);
    UpdateTitle();
}

void Safekeeping::DocumentClosing() {
    documentLock_.reset();
    readOnly_ = false;
    RecoveryTimer->stop();
    Recovery->Remove();
    if (!openCrossword() || !shellSolving() || document_->Path().isEmpty()) return;
    Times->Store(SolvingTimes::Key(document_->Path(), *openCrossword()),
                 startTime().ElapsedMilliseconds());
}

bool Safekeeping::MayOverwrite(const QString& path) {
    const QFileInfo file(path);
    const FileStamp& stamp = document_->Stamp();
    if (!file.exists() || !stamp.Known()) return true;
    if (!ChangedOnDisk(stamp, path)) return true;
    return AskYesNo(window_, QStringLiteral("Súbor sa medzitým zmenil na disku. Prepísať ho?"));
}

void Safekeeping::OpenRecentFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        Recent->Remove(path);
        ShowMessageBox(window_, QStringLiteral("Súbor %1 už neexistuje; zo zoznamu naposledy "
                                               "otvorených bol odstránený.")
                                    .arg(QDir::toNativeSeparators(path)));
        return;
    }
    OpenCrosswordFile(path);
}

void Safekeeping::clearrecentClick() { Recent->Clear(); }

QStringList Safekeeping::RecentPaths() const { return Recent->Paths(); }

bool Safekeeping::IsModified() const { return openCrossword() && document_->IsModified(); }

krizovka* Safekeeping::openCrossword() const { return document_->openCrossword(); }

bool Safekeeping::shellSolving() const { return document_->shellSolving(); }

Stopwatch& Safekeeping::startTime() const { return document_->startTime(); }

void Safekeeping::SwitchMode(bool solving) { document_->SwitchMode(solving); }
