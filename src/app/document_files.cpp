// The open crossword's files: reading, saving, a new design, closing, and the program's end.
#include "app/document_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "app/document.h"
#include "app/document_names.h"
#include "app/error_text.h"
#include "app/platform.h"
#include "app/safekeeping.h"
#include "app/view/picture.h"
#include "io/ipuz_read.h"
#include "io/outside_file.h"

namespace {
// "*", not "*.*": Qt takes the pattern literally, and files without an extension count too.
const QString CROSSWORD_FILTER = QStringLiteral("tichopisy|*.tpy|všetky súbory|*");
// Reading takes ipuz puzzles too; saving writes tichopis files only.
const QString READ_FILTER = QStringLiteral("tichopisy|*.tpy|ipuz|*.ipuz|všetky súbory|*");
const QString CROSSWORD_EXTENSION = QStringLiteral("tpy");
}  // namespace

std::string Serialized(const krizovka& crossword) {
    std::ostringstream out(std::ios::binary);
    crossword.SaveTo(out);
    return out.str();
}

QString WithCrosswordExtension(const QString& path) {
    return WithDefaultExtension(path, CROSSWORD_EXTENSION);
}

void WriteFileSafely(const QString& path, const std::string& bytes) {
    if (const auto failure = SaveWholeFile(path, bytes)) {
        throw std::runtime_error(failure->toStdString());
    }
}

DocumentFiles::DocumentFiles(QWidget* window, Document& document, Safekeeping& safekeeping,
                             Window hooks)
    : QObject(window),
      window_(window),
      document_(&document),
      safekeeping_(&safekeeping),
      hooks_(std::move(hooks)) {}

bool DocumentFiles::IsModified() const { return openCrossword() && document_->IsModified(); }

krizovka* DocumentFiles::openCrossword() const { return document_->openCrossword(); }

void DocumentFiles::SwitchMode(bool solving) { document_->SwitchMode(solving); }

std::unique_ptr<krizovka> DocumentFiles::ReadCrosswordFile(const QString& path,
                                                           FileDamage* damage) {
    CrosswordRead read = ReadCrossword(path);
    // A file the window cannot use is the command's failure, told by the general handler.
    switch (read.failure) {
        case CrosswordRead::Failure::Unreadable:
            throw OutsideFileError(read.reason);
        case CrosswordRead::Failure::BadContents:
            throw CrosswordIoError(read.reason);
        case CrosswordRead::Failure::None:
            break;
    }
    if (damage) *damage = read.damage;
    return std::move(read.crossword);
}

void DocumentFiles::readClick() {
    // The user's own crosswords first, when there are any; the samples one click away.
    const QString samples = DataFile(QStringLiteral("crosswords"), programFolder_);
    const QString folder = OpenChooserFolder(samples, CROSSWORD_EXTENSION);
    // The chooser proposes the document's own file, or the one open last.
    const auto chosen =
        RunFileDialog(window_, {false, READ_FILTER, folder, document_->Path(), {samples}});
    if (!chosen) return;
    OpenCrosswordFile(*chosen);
}

bool DocumentFiles::OpenCrosswordFile(const QString& path) {
    if (!OutsideFileExists(path)) return false;
    // A folder, a device or a file too large for any crossword is refused before the open
    // crossword is put away.
    if (const auto problem = OutsideFileProblem(path, CrosswordFileLimitFor(path))) {
        ShowMessageBox(window_, CannotOpenText(path, *problem));
        return true;
    }
    // The file is read aside first: a damaged one must not cost the open crossword.
    CrosswordRead file = ReadCrossword(path);
    switch (file.failure) {
        case CrosswordRead::Failure::BadContents:
            ShowMessageBox(window_, BadCrosswordText(path, file.reason));
            return true;
        case CrosswordRead::Failure::Unreadable:
            // The file went between the look at it and the read: the general handler's text.
            throw OutsideFileError(file.reason);
        case CrosswordRead::Failure::None:
            break;
    }
    std::unique_ptr<krizovka> read = std::move(file.crossword);
    const FileDamage& damage = file.damage;
    std::unique_ptr<DocumentLock> lock;
    bool readOnly = false;
    if (!safekeeping_->MayOpenDespiteLock(path, lock, readOnly)) return true;
    // Unsaved work kept: the open crossword stays as it was.
    if (!MayDiscard()) return true;
    document_->SetPath(path);
    ZavriKrizovku();
    safekeeping_->KeepDocumentLock(path, std::move(lock), readOnly);
    document_->Take(std::move(read));
    SwitchMode(true);
    openCrossword()->DrawGrid();
    NovaKrizovka();
    StartHistory();
    safekeeping_->DocumentOpened(path);
    if (damage.Any()) {
        ShowMessageBox(window_,
                       QStringLiteral("Súbor je poškodený: %1. Otvorí sa, ale skontrolujte ho.")
                           .arg(DamageText(damage)));
    }
    return true;
}

void DocumentFiles::saveClick() {
    const SaveWay way = !openCrossword() ? SaveWay::Nothing
                        : safekeeping_->ReadOnly() || document_->Unnamed()
                            ? SaveWay::Elsewhere
                            : AskHowToSave(window_, document_->Path());
    if (way == SaveWay::Elsewhere) saveasClick();
    if (way != SaveWay::InPlace) return;
    if (!openCrossword() || !safekeeping_->MayOverwrite(document_->Path())) return;
    WriteFileSafely(document_->Path(), Serialized(*openCrossword()));
    document_->MarkSaved();
    safekeeping_->DocumentSaved(document_->Path());
}

void DocumentFiles::saveasClick() {
    if (!openCrossword()) return;
    // The chooser starts on the open crossword's own name and folder (or the user's own folder
    // when that one is read-only), not on the last file saved.
    const QFileInfo own(document_->Path());
    SaveDialog1.InitialDir = SaveChooserFolder(own.absolutePath());
    SaveDialog1.FileName = QDir(SaveDialog1.InitialDir).filePath(CrosswordFileName(own.filePath()));
    const auto chosen = RunFileDialog(
        window_, {true, CROSSWORD_FILTER, SaveDialog1.InitialDir, SaveDialog1.FileName},
        CROSSWORD_EXTENSION);
    if (!chosen) return;
    SaveDialog1.FileName = *chosen;
    WriteFileSafely(SaveDialog1.FileName, Serialized(*openCrossword()));
    document_->SetUnnamed(false);
    document_->SetPath(SaveDialog1.FileName);
    document_->MarkSaved();
    safekeeping_->DocumentSaved(document_->Path());
    UpdateTitle();
}

bool DocumentFiles::MayDiscard() {
    if (!IsModified()) return true;
    const int answer = AskQuestion(
        window_, QStringLiteral("Krížovka bola zmenená. Uložiť zmeny?"),
        {QStringLiteral("&Uložiť"), QStringLiteral("&Neuložiť"), QStringLiteral("Zrušiť")}, 0, 2);
    if (answer == 1) return true;
    if (answer != 0) return false;
    try {
        saveClick();
    } catch (const std::exception& error) {
        ShowMessageBox(window_, ErrorText(error));
        return false;
    }
    // Not saved after all (the file changed on disk and the user kept it): nothing is lost.
    return !IsModified();
}

void DocumentFiles::close1Click() {
    if (MayDiscard()) ZavriKrizovku();
}

void DocumentFiles::exit1Click() {
    if (!MayDiscard()) return;
    ZavriKrizovku();
    window_->close();
}

std::string StarterFile() {
    constexpr std::size_t SIZE = 10;
    std::string solution(SIZE * SIZE, ' ');
    std::string entries(SIZE * SIZE, '_');
    for (std::size_t i = 0; i < SIZE; ++i) {
        for (std::string* cells : {&solution, &entries}) {
            (*cells)[i] = '*';
            (*cells)[i * SIZE] = '*';
        }
    }
    // New crosswords have always been written with a blank line after the entries, and the
    // reader takes either.
    constexpr int SIDE = static_cast<int>(SIZE);
    return CrosswordFileText(SIDE, SIDE, solution, entries) + "\r\n";
}

void DocumentFiles::createClick() {
    SaveDialog1.InitialDir =
        SaveChooserFolder(DataFile(QStringLiteral("crosswords"), programFolder_));
    const auto chosen = RunFileDialog(window_,
                                      {true,
                                       CROSSWORD_FILTER,
                                       SaveDialog1.InitialDir,
                                       UnusedCrosswordName(SaveDialog1.InitialDir),
                                       {},
                                       QStringLiteral("Nová krížovka")},
                                      CROSSWORD_EXTENSION);
    // The open crossword goes only once there is a new one to take its place, and its unsaved
    // work only once the user has said what becomes of it.
    if (!chosen || !MayDiscard()) return;
    SaveDialog1.FileName = *chosen;
    WriteFileSafely(SaveDialog1.FileName, StarterFile());
    ZavriKrizovku();
    document_->Take(ReadCrosswordFile(SaveDialog1.FileName));
    // Shown at once in solving mode, as every crossword read is, whatever the window's mode.
    openCrossword()->SetMode(0);
    openCrossword()->DrawGrid();
    document_->SetPath(SaveDialog1.FileName);
    NovaKrizovka();
    SwitchMode(false);
    editClick();
    hooks_.showDesignMenus();
    StartHistory();
    safekeeping_->DocumentOpened(document_->Path());
}
