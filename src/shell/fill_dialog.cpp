// The fill dialog: a form whose answers become the filler's options.
#include "shell/fill_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/platform.h"

namespace {

// Collects the word list, layout, legend share, uniqueness and seed for an automatic fill. The
// constructor builds the widgets and connects their signals; after that the widgets themselves
// hold the answers, except for a browsed file, whose path ListChanged keeps in otherList_.
// ListPath and Options read that state when called, so the dialog must still exist then.
QString ListFolder() { return ProgramFolder() + QStringLiteral("../aplikacia/dictionary/"); }

}  // namespace

FillDialog::FillDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Vyplň automaticky"));
    auto* form = new QFormLayout;

    list_ = new QComboBox(this);
    // The order matters: ListChanged and ListPath go by position, 0, 1 and 2.
    list_->addItems(
        {QStringLiteral("Slovenský"), QStringLiteral("Anglický"), QStringLiteral("Iný súbor...")});
    // activated comes only from the user's choice, also when the same entry is picked again, so
    // another file can be chosen later and setCurrentIndex does not call ListChanged back.
    connect(list_, &QComboBox::activated, this, &FillDialog::ListChanged);
    form->addRow(QStringLiteral("Zoznam slov:"), list_);

    auto* keep = new QRadioButton(QStringLiteral("zachovať rozloženie legendy"), this);
    auto* free =
        new QRadioButton(QStringLiteral("voľné: aj prázdne políčka môžu byť legendou"), this);
    keep->setChecked(true);
    layout_ = new QButtonGroup(this);
    // Options tells the layouts apart by these ids; 1 is the free one.
    layout_->addButton(keep, 0);
    layout_->addButton(free, 1);
    auto* layoutBox = new QVBoxLayout;
    layoutBox->addWidget(keep);
    layoutBox->addWidget(free);
    form->addRow(QStringLiteral("Rozloženie:"), layoutBox);

    legendShare_ = new QSpinBox(this);
    legendShare_->setRange(0, 100);
    legendShare_->setValue(20);
    legendShare_->setSuffix(QStringLiteral(" %"));
    // Matches the initially checked keep button; the toggled signal handles later changes.
    legendShare_->setEnabled(false);
    connect(free, &QRadioButton::toggled, legendShare_, &QSpinBox::setEnabled);
    form->addRow(QStringLiteral("Najviac legendy z prázdnych políčok:"), legendShare_);

    unique_ = new QCheckBox(QStringLiteral("iba jednoznačné riešenie"), this);
    unique_->setChecked(true);
    form->addRow(QString(), unique_);

    seed_ = new QLineEdit(QString::number(QRandomGenerator::global()->bounded(1000000)), this);
    // Up to ten optional digits, so the largest seed, 9999999999, fits the 64-bit conversion in
    // Options.
    seed_->setInputMask(QStringLiteral("0000000000"));
    form->addRow(QStringLiteral("Semienko:"), seed_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Vyplň"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušiť"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(form);
    outer->addWidget(buttons);
}

void FillDialog::ListChanged(int index) {
    if (index != 2) return;
    FileDialogRequest request;
    request.filter = QStringLiteral("Zoznam slov|*");
    request.initialFolder = ListFolder();
    if (const auto path = RunFileDialog(this, request)) {
        otherList_ = *path;
        list_->setItemText(2, *path);
    } else if (otherList_.isEmpty()) {
        // Cancelling with no earlier file falls back to the first list, even if the second was
        // selected before; with an earlier file, entry 2 and its path stay.
        list_->setCurrentIndex(0);
    }
}

QString FillDialog::ListPath() const {
    switch (list_->currentIndex()) {
        case 1:
            return ListFolder() + QStringLiteral("english");
        case 2:
            return otherList_;
        default:
            return ListFolder() + QStringLiteral("slovak");
    }
}

design::FillOptions FillDialog::Options() const {
    design::FillOptions options;
    options.freeLayout = layout_->checkedId() == 1;
    // Passed on even while the box is disabled, so the fixed layout carries a share too.
    options.maxLegendPercent = legendShare_->value();
    options.unique = unique_->isChecked();
    // An emptied field converts to 0.
    options.seed = seed_->text().toULongLong();
    options.timeoutSeconds = 600;
    return options;
}
