// "Tlač..." and "Exportuj...": the open crossword on paper or in a file.
#include <QFileInfo>
#include <QPrinter>
#include <stdexcept>

#include "app/dialogs/print_dialog.h"
#include "app/document.h"
#include "app/document_files.h"
#include "app/document_names.h"
#include "app/platform.h"
#include "io/outside_file.h"
#include "render/export_render.h"

namespace {
const QString EXPORT_FILTER = QStringLiteral(
    "PDF|*.pdf|obrázok PNG|*.png|obrázok SVG|*.svg|ipuz|*.ipuz|webová stránka (HTML)|*.html|všetky "
    "súbory|*");

// The choices of the last print or export, with the title of the open file.
PrintChoice Preset(const PrintChoice& last, const QString& documentPath) {
    PrintChoice preset = last;
    preset.title = QFileInfo(documentPath).completeBaseName();
    return preset;
}
}  // namespace

namespace {
// A crossword without a letter cell is no puzzle to put on paper; true when told so.
bool RefusedAsNoPuzzle(QWidget* parent, const krizovka& crossword) {
    if (HasLetterCell(crossword)) return false;
    ShowMessageBox(parent, QString::fromUtf8(NO_LETTER_CELL_TEXT));
    return true;
}
}  // namespace

void DocumentFiles::printClick() {
    if (!openCrossword() || RefusedAsNoPuzzle(window_, *openCrossword())) return;
    const auto answer = AskPrintChoice(window_, Preset(lastPrintChoice_, document_->Path()), true);
    if (!answer) return;
    lastPrintChoice_ = answer->choice;
    QPrinter printer(QPrinter::HighResolution);
    // As export does: the page the way round that prints the grid larger.
    printer.setPageLayout(PaperLayout(*openCrossword(), answer->choice));
    printer.setDocName(answer->choice.title.isEmpty() ? QStringLiteral("Tichopis")
                                                      : answer->choice.title);
    bool painted = true;
    RunPrinterDialogs(
        window_, printer, answer->preview,
        [&](QPrinter& target) {
            painted = PaintPages(target, *openCrossword(), answer->choice) && painted;
        },
        PrintFileFor(document_->Path()));
    if (!painted) throw std::runtime_error("Tlač sa nepodarila.");
}

void DocumentFiles::exportClick() {
    if (!openCrossword() || RefusedAsNoPuzzle(window_, *openCrossword())) return;
    const auto answer = AskPrintChoice(window_, Preset(lastPrintChoice_, document_->Path()), false);
    if (!answer) return;
    lastPrintChoice_ = answer->choice;
    const QFileInfo document(document_->Path());
    const QString preset = SaveDialog1.InitialDir.isEmpty() && document.fileName().isEmpty()
                               ? QString()
                               : document.completeBaseName() + QStringLiteral(".pdf");
    const auto chosen =
        RunFileDialog(window_, {true, EXPORT_FILTER, document.absolutePath(), preset});
    if (!chosen) return;
    // A name without any extension gets the first format of the list.
    const QString path =
        QFileInfo(*chosen).suffix().isEmpty() ? *chosen + QStringLiteral(".pdf") : *chosen;
    if (const auto failure = ExportToFile(path, *openCrossword(), answer->choice)) {
        ShowMessageBox(window_, *failure);
    }
}
