// What the window shows of the document's state: the menus of each mode, the history's start, and
// the title with the file's name and the modified mark.
#include <QAction>
#include <QFileInfo>
#include <QUndoStack>

#include "app/aids_commands.h"
#include "app/design_commands.h"
#include "app/document.h"
#include "app/edit_commands.h"
#include "app/main.h"
#include "app/safekeeping.h"
#include "app/solving_commands.h"
#include "app/view/picture.h"

void TForm1::BuildHistory() {
    History = document_->History();
    editCommands_->FollowHistory(History);
    // The title shows the document's name and whether it is modified.
    connect(document_, &Document::ModifiedChanged, this, [this] { UpdateTitle(); });
    connect(document_, &Document::PathChanged, this, [this] { UpdateTitle(); });
}

void TForm1::StartHistory() {
    if (!openCrossword()) return;
    document_->StartHistory();
    UpdateTitle();
}

void TForm1::StopHistory() { document_->StopHistory(); }

void TForm1::ShowSolvingMenus() {
    SetMenuEnabled(designCommands_->Menu(), false);
    editCommands_->EnableDesignItems(false);
    SetMenuEnabled(solvingCommands_->Menu(), true);
    SetMenuEnabled(aidsCommands_->Menu(), true);
}

void TForm1::ShowDesignMenus() {
    SetMenuEnabled(designCommands_->Menu(), true);
    editCommands_->EnableDesignItems(true);
    SetMenuEnabled(solvingCommands_->Menu(), false);
    SetMenuEnabled(aidsCommands_->Menu(), false);
}

void TForm1::UpdateTitle() {
    QString title = QStringLiteral("Tichopisy");
    if (openCrossword()) {
        title += QStringLiteral(" – ") + QFileInfo(document_->Path()).fileName();
        if (document_->IsModified()) title += QLatin1Char('*');
        if (safekeeping_->ReadOnly()) title += QStringLiteral(" (len na čítanie)");
        if (document_->IsModified() && !safekeeping_->RecoveryNotice().isEmpty()) {
            title += QStringLiteral(" (bez kópie na obnovu)");
        }
    }
    if (!shownTime_.isEmpty()) title += QStringLiteral(" [") + shownTime_ + QLatin1Char(']');
    setWindowTitle(title);
}
