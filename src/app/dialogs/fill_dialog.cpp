// The fill dialog: a form whose answers become the filler's options.
#include "app/dialogs/fill_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/platform.h"
#include "render/fill_fair_options.h"

namespace {

QString ListFolder() { return DataFile(QStringLiteral("dictionary/")); }

}  // namespace

FillDialog::FillDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Vyplň automaticky"));
    auto* form = new QFormLayout;

    list_ = new QComboBox(this);
    list_->addItems(
        {QStringLiteral("Slovenský"), QStringLiteral("Anglický"), QStringLiteral("Iný súbor...")});
    connect(list_, &QComboBox::activated, this, &FillDialog::ListChanged);
    form->addRow(QStringLiteral("Zoznam slov:"), list_);

    auto* keep = new QRadioButton(QStringLiteral("zachovať rozloženie legendy"), this);
    auto* free =
        new QRadioButton(QStringLiteral("voľné: aj prázdne políčka môžu byť legendou"), this);
    keep->setChecked(true);
    layout_ = new QButtonGroup(this);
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
    legendShare_->setEnabled(false);
    connect(free, &QRadioButton::toggled, legendShare_, &QSpinBox::setEnabled);
    form->addRow(QStringLiteral("Najviac legendy z prázdnych políčok:"), legendShare_);

    unique_ = new QCheckBox(QStringLiteral("iba jednoznačné riešenie"), this);
    // A fair fill is unique with the common words already; the whole list asks much more.
    unique_->setChecked(false);
    form->addRow(QString(), unique_);

    grade_ = new QComboBox(this);
    grade_->addItems({QStringLiteral("ľahká"), QStringLiteral("stredná"), QStringLiteral("ťažká")});
    grade_->setCurrentIndex(1);
    form->addRow(QStringLiteral("Obťažnosť:"), grade_);

    minScore_ = new QSpinBox(this);
    minScore_->setRange(0, 100);
    minScore_->setValue(design::kDefaultFillMinScore);
    form->addRow(QStringLiteral("Najnižšie skóre slova:"), minScore_);

    avoidFile_ = new QLineEdit(this);
    avoidFile_->setObjectName(QStringLiteral("avoidFile"));
    auto* browse = new QPushButton(QStringLiteral("Vybrať..."), this);
    connect(browse, &QPushButton::clicked, this, &FillDialog::ChooseAvoidFile);
    auto* avoidBox = new QHBoxLayout;
    avoidBox->addWidget(avoidFile_);
    avoidBox->addWidget(browse);
    form->addRow(QStringLiteral("Nepoužiť slová zo súboru:"), avoidBox);

    seed_ = new QLineEdit(QString::number(QRandomGenerator::global()->bounded(1000000)), this);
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
        list_->setCurrentIndex(0);
    }
}

void FillDialog::ChooseAvoidFile() {
    FileDialogRequest request;
    request.filter = QStringLiteral("Zoznam slov|*");
    if (const auto path = RunFileDialog(this, request)) avoidFile_->setText(*path);
}

void FillDialog::accept() {
    avoided_.clear();
    if (!avoidFile_->text().isEmpty()) {
        try {
            avoided_ = ReadAvoidedWords(avoidFile_->text());
        } catch (const OutsideFileError& error) {
            ShowMessageBox(this, QString::fromStdString(error.what()));
            return;
        }
    }
    QDialog::accept();
}

int FillDialog::MinScore() const { return minScore_->value(); }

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
    options.maxLegendPercent = legendShare_->value();
    options.unique = unique_->isChecked();
    options.seed = seed_->text().toULongLong();
    options.timeoutSeconds = 600;
    constexpr design::Grade kGrades[] = {design::Grade::Easy, design::Grade::Medium,
                                         design::Grade::Hard};
    options.grade = kGrades[std::clamp(grade_->currentIndex(), 0, 2)];
    options.avoided = avoided_;
    return options;
}
