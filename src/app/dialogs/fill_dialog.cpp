// The fill dialog: a form whose answers become the filler's options.
#include "app/dialogs/fill_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

#include "app/platform.h"
#include "io/fill_fair_options.h"

namespace {

// The slash at the end belongs to the result: ListPath appends a bare file name to it, and
// ListChanged opens the file chooser there.
QString ListFolder() { return DataFile(QStringLiteral("dictionary/")); }

// The share's lowest value stands for the automatic one.
constexpr int kAutomaticShare = -1;

}  // namespace

// NewPuzzleDialog keeps its answers in this file too, under "nova_krizovka/", so the keys here
// stay under "vyplnenie/" and neither dialog overwrites the other's.
QString DefaultFillSettings() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/vyplnenie.ini");
}

namespace {

// The answers kept from the last fill, under these keys; the seed is drawn anew each time.
const QString kListKey = QStringLiteral("vyplnenie/zoznam");
const QString kOtherListKey = QStringLiteral("vyplnenie/iny_zoznam");
const QString kFreeKey = QStringLiteral("vyplnenie/volne");
const QString kShareKey = QStringLiteral("vyplnenie/podiel_legendy");
const QString kUniqueKey = QStringLiteral("vyplnenie/jednoznacne");
const QString kGradeKey = QStringLiteral("vyplnenie/obtaznost");
const QString kMinScoreKey = QStringLiteral("vyplnenie/najnizsie_skore");
const QString kAvoidKey = QStringLiteral("vyplnenie/nepouzit");

}  // namespace

FillDialog::FillDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Vyplň automaticky"));
    auto* form = new QFormLayout;

    list_ = new QComboBox(this);
    // The order is fixed by number elsewhere: ListPath maps 1 to the English list and 2 to
    // otherList_, and the index itself is what Remember stores. A new entry in between would
    // change the meaning of settings already kept.
    list_->addItems(
        {QStringLiteral("Slovenský"), QStringLiteral("Anglický"), QStringLiteral("Iný súbor...")});
    // The activated signal comes only from the user's choice, so Restore can select entry 2
    // without opening the file chooser.
    connect(list_, &QComboBox::activated, this, &FillDialog::ListChanged);
    form->addRow(QStringLiteral("Zoznam slov:"), list_);

    auto* keep = new QRadioButton(QStringLiteral("zachovať rozloženie legendy"), this);
    auto* free =
        new QRadioButton(QStringLiteral("voľné: aj prázdne políčka môžu byť legendou"), this);
    keep->setChecked(true);
    layout_ = new QButtonGroup(this);
    // The ids matter: Remember and Options read checkedId() == 1 as the free layout.
    layout_->addButton(keep, 0);
    layout_->addButton(free, 1);
    auto* layoutBox = new QVBoxLayout;
    layoutBox->addWidget(keep);
    layoutBox->addWidget(free);
    form->addRow(QStringLiteral("Rozloženie:"), layoutBox);
    // QFormLayout makes a label the buddy of a field that is a widget, but not of one that is a
    // layout, so this is done by hand.
    if (auto* caption = qobject_cast<QLabel*>(form->labelForField(layoutBox))) {
        caption->setBuddy(keep);
    }

    legendShare_ = new QSpinBox(this);
    // The range starts at -1 so that the lowest value can show the special text instead of a
    // percentage; 0 stays a real answer, no legend from empty cells.
    legendShare_->setRange(kAutomaticShare, 100);
    legendShare_->setSpecialValueText(QStringLiteral("podľa potreby"));
    legendShare_->setValue(kAutomaticShare);
    legendShare_->setSuffix(QStringLiteral(" %"));
    legendShare_->setEnabled(false);
    // The share can be edited only while the free layout is checked. The box starts disabled to
    // match keep, and its value survives the switching.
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
    if (auto* caption = qobject_cast<QLabel*>(form->labelForField(avoidBox))) {
        caption->setBuddy(avoidFile_);
    }

    // Draws 0 to 999999, but the mask accepts up to ten digits, so a typed seed can exceed 32
    // bits; Options therefore reads it as a 64-bit number.
    seed_ = new QLineEdit(QString::number(QRandomGenerator::global()->bounded(1000000)), this);
    seed_->setInputMask(QStringLiteral("0000000000"));
    form->addRow(QStringLiteral("Semienko:"), seed_);

    AddFormButtons(*this, form, QStringLiteral("Vyplň"));
    // Comes last because it sets nearly every control made above and relies on the connection that
    // enables the share.
    Restore(free);
}

// The button is passed in because the constructor holds it only as a local. Checking it unchecks
// the other one of the group and enables the share box.
void FillDialog::Restore(QRadioButton* free) {
    const QSettings settings(DefaultFillSettings(), QSettings::IniFormat);
    otherList_ = settings.value(kOtherListKey).toString();
    const int list = settings.value(kListKey, 0).toInt();
    // An index outside the known entries leaves the first list selected.
    if (list >= 0 && list < 2) list_->setCurrentIndex(list);
    // The third entry is taken up again only with a kept path, which then replaces its caption;
    // otherwise ListPath would return an empty path.
    if (list == 2 && !otherList_.isEmpty()) {
        list_->setItemText(2, otherList_);
        list_->setCurrentIndex(2);
    }
    free->setChecked(settings.value(kFreeKey, false).toBool());
    // The spin box limits the value to its own range, so a stored 250 becomes 100.
    legendShare_->setValue(settings.value(kShareKey, kAutomaticShare).toInt());
    unique_->setChecked(settings.value(kUniqueKey, false).toBool());
    grade_->setCurrentIndex(std::clamp(settings.value(kGradeKey, 1).toInt(), 0, 2));
    minScore_->setValue(settings.value(kMinScoreKey, design::kDefaultFillMinScore).toInt());
    avoidFile_->setText(settings.value(kAvoidKey).toString());
}

// The path of the other list is kept even while a built-in list is selected, so it can be offered
// again later.
void FillDialog::Remember() const {
    QSettings settings(DefaultFillSettings(), QSettings::IniFormat);
    settings.setValue(kListKey, list_->currentIndex());
    settings.setValue(kOtherListKey, otherList_);
    settings.setValue(kFreeKey, layout_->checkedId() == 1);
    settings.setValue(kShareKey, legendShare_->value());
    settings.setValue(kUniqueKey, unique_->isChecked());
    settings.setValue(kGradeKey, grade_->currentIndex());
    settings.setValue(kMinScoreKey, minScore_->value());
    settings.setValue(kAvoidKey, avoidFile_->text());
}

// Limited to the spin box's range first. Remember then stores the present state of all the kept
// answers, not just the share.
void FillDialog::SetLegendPercent(int percent) {
    legendShare_->setValue(percent);
    Remember();
}

// Picking the third entry again reopens the chooser, which is how another file is chosen. On
// cancel an earlier path stays in force; with none, the selection returns to the first list.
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

// Reads the words to avoid before anything is kept. If the file fails, the message is shown, the
// dialog stays open and the stored answers are unchanged.
void FillDialog::accept() {
    // Cleared first, so that emptying the field after an earlier attempt leaves no old words
    // behind.
    avoided_.clear();
    if (!avoidFile_->text().isEmpty()) {
        try {
            avoided_ = ReadAvoidedWords(avoidFile_->text());
        } catch (const OutsideFileError& error) {
            ShowMessageBox(this, QString::fromStdString(error.what()));
            return;
        }
    }
    Remember();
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

// Call it after accept(), which alone fills avoided_; before that the set is empty whatever the
// field says.
design::FillOptions FillDialog::Options() const {
    design::FillOptions options;
    options.freeLayout = layout_->checkedId() == 1;
    // For the automatic share the default of FillOptions is left as it is, so -1 never gets into
    // the options.
    if (legendShare_->value() != kAutomaticShare) options.maxLegendPercent = legendShare_->value();
    options.unique = unique_->isChecked();
    // An empty field gives seed 0.
    options.seed = seed_->text().toULongLong();
    options.timeoutSeconds = design::kDefaultFillSeconds;
    constexpr design::Grade kGrades[] = {design::Grade::Easy, design::Grade::Medium,
                                         design::Grade::Hard};
    // The array follows the order of the combo box; the clamp turns the -1 of an empty selection
    // into the first grade.
    options.grade = kGrades[std::clamp(grade_->currentIndex(), 0, 2)];
    options.avoided = avoided_;
    return options;
}
