// The print and export dialog, and the printer's dialogs behind hooks for the tests.
#include "app/dialogs/print_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QChildEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The static is built on the first call and handed out by reference, so SetPrintChoiceHook assigns
// to the same object AskPrintChoice tests. Until a hook is set the function is empty and tests
// false, which selects the real dialog.
PrintChoiceHook& ChoiceHook() {
    static PrintChoiceHook hook;
    return hook;
}
PrinterHook& PrinterDialogHook() {
    static PrinterHook hook;
    return hook;
}
}  // namespace

PrintChoiceDialog::PrintChoiceDialog(QWidget* parent, const PrintChoice& preset, bool printing)
    : QDialog(parent) {
    setObjectName(QStringLiteral("PrintChoiceDialog"));
    setWindowTitle(printing ? QStringLiteral("Tlač") : QStringLiteral("Export"));
    auto* layout = new QVBoxLayout(this);

    auto* what = new QGroupBox(QStringLiteral("Čo"), this);
    auto* whatLayout = new QVBoxLayout(what);
    Puzzle = new QRadioButton(QStringLiteral("Zadanie"), what);
    Solution = new QRadioButton(QStringLiteral("Riešenie"), what);
    Both = new QRadioButton(QStringLiteral("Zadanie aj riešenie (dve strany)"), what);
    // The buttons share one parent, so Qt keeps exactly one of them checked once one has been
    // chosen. Of the preset, both flags give Both and solution alone gives Solution; anything
    // else, even neither flag, falls to Puzzle.
    for (QRadioButton* button : {Puzzle, Solution, Both}) whatLayout->addWidget(button);
    (preset.puzzle && preset.solution ? Both
     : preset.solution                ? Solution
                                      : Puzzle)
        ->setChecked(true);
    layout->addWidget(what);

    auto* headingRow = new QHBoxLayout;
    Heading = new QCheckBox(QStringLiteral("Nadpis:"), this);
    Title = new QLineEdit(preset.title, this);
    Heading->setChecked(!preset.title.isEmpty());
    // Set by hand because toggled is connected only afterwards, and an unchanged check box would
    // emit nothing anyway.
    Title->setEnabled(Heading->isChecked());
    connect(Heading, &QCheckBox::toggled, Title, &QLineEdit::setEnabled);
    headingRow->addWidget(Heading);
    headingRow->addWidget(Title, 1);
    layout->addLayout(headingRow);

    TimeLine = new QCheckBox(QStringLiteral("Riadok pre čas lúštenia"), this);
    TimeLine->setChecked(preset.timeLine);
    BlackAndWhite = new QCheckBox(QStringLiteral("čiernobielo"), this);
    BlackAndWhite->setChecked(preset.blackAndWhite);
    layout->addWidget(TimeLine);
    layout->addWidget(BlackAndWhite);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* go =
        buttons->addButton(printing ? QStringLiteral("Tlačiť...") : QStringLiteral("Exportovať..."),
                           QDialogButtonBox::AcceptRole);
    go->setDefault(true);
    if (printing) {
        QPushButton* preview =
            buttons->addButton(QStringLiteral("Ukážka..."), QDialogButtonBox::AcceptRole);
        // This button has the accept role too, so one click both closes the dialog and sets the
        // flag. Both happen before exec() returns, so Answer() sees the flag whichever slot ran
        // first.
        connect(preview, &QPushButton::clicked, this, [this] { preview_ = true; });
    }
    buttons->addButton(QStringLiteral("Zrušiť"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

PrintAnswer PrintChoiceDialog::Answer() const {
    PrintAnswer answer;
    // Each flag is the negation of the opposite button, which covers Both without naming it: with
    // Both checked, neither Solution nor Puzzle is, so both flags come out true. With Solution
    // checked, puzzle is false and solution true.
    answer.choice.puzzle = !Solution->isChecked();
    answer.choice.solution = !Puzzle->isChecked();
    // An empty title stands for no heading, as in the constructor. A title of spaces alone is
    // trimmed to empty and so counts as none, even with the box checked.
    answer.choice.title = Heading->isChecked() ? Title->text().trimmed() : QString();
    answer.choice.timeLine = TimeLine->isChecked();
    answer.choice.blackAndWhite = BlackAndWhite->isChecked();
    answer.preview = preview_;
    return answer;
}

std::optional<PrintAnswer> AskPrintChoice(QWidget* parent, const PrintChoice& preset,
                                          bool printing) {
    if (ChoiceHook()) return ChoiceHook()(preset, printing);
    PrintChoiceDialog dialog(parent, preset, printing);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Answer();
}

namespace {
// Qt's own dialog proposes a file in the home folder for "Print to File"; the file is wanted
// beside the crossword, where the user looks for it.
void PresetPrintFile(QPrintDialog& dialog, const QString& path) {
    if (path.isEmpty()) return;
    // The field is found by the object name inside Qt's dialog. Where there is no such field,
    // nothing is changed.
    if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
        field->setText(QDir::toNativeSeparators(path));
    }
}

// The preview makes a printer dialog of its own when the user prints from it: that one gets the
// file too, once it is shown with Qt's own proposal filled in.
class PrintFileFilter : public QObject {
public:
    explicit PrintFileFilter(QString path, QObject* parent)
        : QObject(parent), path_(std::move(path)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            // The preview's printer dialog does not exist yet when the filter is installed, so the
            // filter spreads to children as they are added. A child may still be under
            // construction at this point, so its type is tested later, on Show.
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        } else if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QPrintDialog*>(watched);
            // The property marks a dialog already filled in, so showing it again keeps a file name
            // the user has typed.
            if (dialog != nullptr && !dialog->property(PRESET).toBool()) {
                dialog->setProperty(PRESET, true);
                PresetPrintFile(*dialog, path_);
            }
        }
        return false;
    }

private:
    static constexpr const char* PRESET = "tichopisyPrintFile";
    QString path_;
};
}  // namespace

// With a hook or the plain print dialog, paint runs once, after acceptance. The preview calls it
// whenever it needs the pages, so there paint may have run several times even when the result is
// false.
bool RunPrinterDialogs(QWidget* parent, QPrinter& printer, bool preview,
                       const std::function<void(QPrinter&)>& paint, const QString& printFile) {
    if (PrinterDialogHook()) {
        if (!PrinterDialogHook()(printer, preview)) return false;
        paint(printer);
        return true;
    }
    if (preview) {
        QPrintPreviewDialog dialog(&printer, parent);
        if (!printFile.isEmpty())
            dialog.installEventFilter(new PrintFileFilter(printFile, &dialog));
        // Capturing paint by reference works because the dialog, and the connection with it, ends
        // before this function returns.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                         [&paint](QPrinter* target) { paint(*target); });
        return dialog.exec() == QDialog::Accepted;
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Tlač"));
    // This dialog already exists, so its field can be filled directly, before exec() shows it.
    PresetPrintFile(dialog, printFile);
    if (dialog.exec() != QDialog::Accepted) return false;
    paint(printer);
    return true;
}

// The hook stays in force for later calls across the program until another, or an empty one,
// replaces it.
void SetPrintChoiceHook(PrintChoiceHook hook) { ChoiceHook() = std::move(hook); }
void SetPrinterHook(PrinterHook hook) { PrinterDialogHook() = std::move(hook); }
