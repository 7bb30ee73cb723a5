// The dialog of "Tlač..." and "Exportuj...": what goes out; and the printer's own dialogs.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "render/export_render.h"

class QCheckBox;
class QLineEdit;
class QPrinter;
class QRadioButton;

// What the user chose, and for printing whether a preview comes first.
struct PrintAnswer {
    PrintChoice choice;
    bool preview = false;
};

class PrintChoiceDialog : public QDialog {
    Q_OBJECT

public:
    // printing: buttons "Tlačiť..." and "Ukážka..."; otherwise "Exportovať...".
    PrintChoiceDialog(QWidget* parent, const PrintChoice& preset, bool printing);
    PrintAnswer Answer() const;

    QRadioButton* Puzzle = nullptr;
    QRadioButton* Solution = nullptr;
    QRadioButton* Both = nullptr;
    QCheckBox* Heading = nullptr;
    QLineEdit* Title = nullptr;
    QCheckBox* TimeLine = nullptr;
    QCheckBox* BlackAndWhite = nullptr;

private:
    bool preview_ = false;
};

// Runs the dialog; nothing when cancelled.
std::optional<PrintAnswer> AskPrintChoice(QWidget* parent, const PrintChoice& preset,
                                          bool printing);

// Runs QPrintDialog, or QPrintPreviewDialog when preview is set, painting through paint; false
// when the user cancelled. printFile is the file "Print to File" proposes.
bool RunPrinterDialogs(QWidget* parent, QPrinter& printer, bool preview,
                       const std::function<void(QPrinter&)>& paint,
                       const QString& printFile = QString());

// Tests answer instead of a user; an empty hook restores the real dialogs.
using PrintChoiceHook =
    std::function<std::optional<PrintAnswer>(const PrintChoice& preset, bool printing)>;
// Gets the printer the real dialog would offer; true to print on it.
using PrinterHook = std::function<bool(QPrinter& printer, bool preview)>;
void SetPrintChoiceHook(PrintChoiceHook hook);
void SetPrinterHook(PrinterHook hook);
