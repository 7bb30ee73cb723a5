// A new puzzle opened in the window: a crossword no file holds yet, for solving.
#include <QDir>
#include <sstream>

#include "app/document.h"
#include "app/main.h"
#include "app/platform.h"
#include "app/safekeeping.h"

bool TForm1::OpenUnsavedPuzzle(const std::string& bytes, const QString& name) {
    if (!MayDiscard()) return false;
    std::istringstream in(bytes, std::ios::binary);
    std::unique_ptr<krizovka> read = krizovka::Read(in);
    ZavriKrizovku();
    // Solving before the crossword is taken: it is never drawn with its solution, not even
    // for the moment between the two.
    SwitchMode(true);
    document_->Take(std::move(read));
    // The name "Ulož" proposes, in the folder where the user's crosswords go.
    const QString folder =
        SaveChooserFolder(DataFile(QStringLiteral("crosswords"), programFolder_));
    document_->SetPath(QDir(folder).filePath(name + QStringLiteral(".tpy")));
    openCrossword()->DrawGrid();
    NovaKrizovka();
    StartHistory();
    document_->MarkUnsaved();
    document_->SetUnnamed(true);
    document_->SetSolvedTold(false);
    UpdateTitle();
    // Unsaved from its first moment: kept safe as any unsaved work is.
    safekeeping_->ScheduleRecoveryCopy();
    return true;
}
