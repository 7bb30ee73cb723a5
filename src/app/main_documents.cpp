// The open crossword as a document: reading, saving, closing, and the program's end.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUndoStack>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/design_commands.h"
#include "app/document.h"
#include "app/document_names.h"
#include "app/edit_commands.h"
#include "app/main.h"
#include "app/platform.h"
#include "app/view/picture.h"
#include "render/ipuz_read.h"
#include "render/outside_file.h"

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

std::unique_ptr<krizovka> TForm1::ReadCrosswordFile(const QString& path, FileDamage* damage) {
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

void TForm1::readClick() {
    // The user's own crosswords first, when there are any; the samples one click away.
    const QString samples = DataFile(QStringLiteral("crosswords"), programFolder_);
    const QString folder = OpenChooserFolder(samples, CROSSWORD_EXTENSION);
    // The chooser proposes the document's own file, or the one open last.
    const auto chosen =
        RunFileDialog(this, {false, READ_FILTER, folder, document_->Path(), {samples}});
    if (!chosen) return;
    OpenCrosswordFile(*chosen);
}

bool TForm1::OpenCrosswordFile(const QString& path) {
    if (!OutsideFileExists(path)) return false;
    // A folder, a device or a file too large for any crossword is refused before the open
    // crossword is put away.
    if (const auto problem = OutsideFileProblem(path, CrosswordFileLimitFor(path))) {
        ShowMessageBox(this, CannotOpenText(path, *problem));
        return true;
    }
    // The file is read aside first: a damaged one must not cost the open crossword.
    CrosswordRead file = ReadCrossword(path);
    switch (file.failure) {
        case CrosswordRead::Failure::BadContents:
            ShowMessageBox(this, QStringLiteral("Chybný súbor!"));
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
    if (!MayOpenDespiteLock(path, lock, readOnly)) return true;
    // Unsaved work kept: the open crossword stays as it was.
    if (!MayDiscard()) return true;
    document_->SetPath(path);
    ZavriKrizovku();
    KeepDocumentLock(path, std::move(lock), readOnly);
    document_->Take(std::move(read));
    SwitchMode(true);
    openCrossword()->DrawGrid();
    NovaKrizovka();
    StartHistory();
    DocumentOpened(path);
    if (damage.Any()) {
        ShowMessageBox(this,
                       QStringLiteral("Súbor je poškodený: %1. Otvorí sa, ale skontrolujte ho.")
                           .arg(DamageText(damage)));
    }
    return true;
}

void TForm1::saveClick() {
    const SaveWay way = !openCrossword() ? SaveWay::Nothing
                        : readOnly_      ? SaveWay::Elsewhere
                                         : AskHowToSave(this, document_->Path());
    if (way == SaveWay::Elsewhere) saveasClick();
    if (way != SaveWay::InPlace) return;
    if (!openCrossword() || !MayOverwrite(document_->Path())) return;
    WriteFileSafely(document_->Path(), Serialized(*openCrossword()));
    document_->MarkSaved();
    DocumentSaved(document_->Path());
}

void TForm1::saveasClick() {
    if (!openCrossword()) return;
    // The chooser starts on the open crossword's own name and folder (or the user's own folder
    // when that one is read-only), not on the last file saved.
    const QFileInfo own(document_->Path());
    SaveDialog1.InitialDir = SaveChooserFolder(own.absolutePath());
    SaveDialog1.FileName = QDir(SaveDialog1.InitialDir).filePath(CrosswordFileName(own.filePath()));
    const auto chosen =
        RunFileDialog(this, {true, CROSSWORD_FILTER, SaveDialog1.InitialDir, SaveDialog1.FileName},
                      CROSSWORD_EXTENSION);
    if (!chosen) return;
    SaveDialog1.FileName = *chosen;
    WriteFileSafely(SaveDialog1.FileName, Serialized(*openCrossword()));
    document_->SetPath(SaveDialog1.FileName);
    document_->MarkSaved();
    DocumentSaved(document_->Path());
    UpdateTitle();
}

void TForm1::close1Click() {
    if (MayDiscard()) ZavriKrizovku();
}

void TForm1::exit1Click() {
    if (!MayDiscard()) return;
    ZavriKrizovku();
    close();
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

void TForm1::createClick() {
    SaveDialog1.InitialDir =
        SaveChooserFolder(DataFile(QStringLiteral("crosswords"), programFolder_));
    const auto chosen = RunFileDialog(this,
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
    SetMenuEnabled(designCommands_->Menu(), true);
    editCommands_->EnableDesignItems(true);
    StartHistory();
    DocumentOpened(document_->Path());
}
