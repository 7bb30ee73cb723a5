// The new puzzle's dialog: its answers, kept for the next use beside the fill dialog's.
#include "app/dialogs/new_puzzle_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/dialogs/fill_dialog.h"
#include "app/platform.h"
#include "design/puzzle_code.h"

namespace {

// The sizes a solver picks most; any other is rows × columns.
constexpr std::array<int, 5> kPresetSides = {9, 12, 15, 20, 30};
// An index into kPresetSides, not a side: 2 stands for 15.
constexpr int kDefaultPreset = 2;

// The size is one string such as "12x15", rows first; accept() writes it and Restore splits it at
// the "x".
const QString kSizeKey = QStringLiteral("nova_krizovka/rozmer");
const QString kGradeKey = QStringLiteral("nova_krizovka/obtaznost");
const QString kListKey = QStringLiteral("nova_krizovka/zoznam");
const QString kOtherListKey = QStringLiteral("nova_krizovka/iny_zoznam");

// The position of "Iný súbor..." in list_, and also the number stored for it, so the entries must
// keep their order.
constexpr int kOtherListIndex = 2;

QString ListFolder() { return DataFile(QStringLiteral("dictionary/")); }

// Serves both the combo box and the stored index, so the two cannot drift apart. An unknown index,
// -1 included, means the Slovak list; other may be empty and is returned as it is.
QString ListOfIndex(int index, const QString& other) {
    switch (index) {
        case 1:
            return ListFolder() + QStringLiteral("english");
        case kOtherListIndex:
            return other;
        default:
            return ListFolder() + QStringLiteral("slovak");
    }
}

QSpinBox* SideBox(QWidget* parent, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The range also limits values set from code, so a size read from the settings cannot leave
    // the permitted sides.
    box->setRange(design::kMinPuzzleSide, design::kMaxPuzzleSide);
    return box;
}

}  // namespace

NewPuzzleDialog::NewPuzzleDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Nová krížovka na lúštenie"));
    auto* form = new QFormLayout;

    preset_ = new QComboBox(this);
    preset_->setObjectName(QStringLiteral("preset"));
    // Both places carry the same number, so a single arg fills them: 15 gives "15 × 15".
    for (const int side : kPresetSides) preset_->addItem(QStringLiteral("%1 × %1").arg(side));
    // Its index equals kPresetSides.size(), which SizeEdited selects for any size that is no
    // preset.
    preset_->addItem(QStringLiteral("iný"));
    // Only the user's choice emits activated; when SizeEdited changes the selection, PresetChosen
    // does not run and the typed sides stay.
    connect(preset_, &QComboBox::activated, this, &NewPuzzleDialog::PresetChosen);
    form->addRow(QStringLiteral("&Rozmer:"), preset_);

    rows_ = SideBox(this, "rows");
    cols_ = SideBox(this, "cols");
    auto* sides = new QHBoxLayout;
    sides->addWidget(rows_);
    sides->addWidget(new QLabel(QStringLiteral("riadkov ×"), this));
    sides->addWidget(cols_);
    sides->addWidget(new QLabel(QStringLiteral("stĺpcov"), this));
    form->addRow(QString(), sides);
    // Unlike activated, valueChanged also follows setValue, so sides set from code update the
    // preset too.
    connect(rows_, &QSpinBox::valueChanged, this, &NewPuzzleDialog::SizeEdited);
    connect(cols_, &QSpinBox::valueChanged, this, &NewPuzzleDialog::SizeEdited);

    grade_ = new QComboBox(this);
    grade_->setObjectName(QStringLiteral("grade"));
    grade_->addItems({QStringLiteral("ľahká"), QStringLiteral("stredná"), QStringLiteral("ťažká")});
    form->addRow(QStringLiteral("&Obťažnosť:"), grade_);

    list_ = new QComboBox(this);
    list_->addItems(
        {QStringLiteral("Slovenský"), QStringLiteral("Anglický"), QStringLiteral("Iný súbor...")});
    connect(list_, &QComboBox::activated, this, &NewPuzzleDialog::ListChanged);
    form->addRow(QStringLiteral("&Zoznam slov:"), list_);

    AddFormButtons(*this, form, QStringLiteral("Vytvor"));
    Restore();
}

void NewPuzzleDialog::Restore() {
    const QSettings settings(DefaultFillSettings(), QSettings::IniFormat);
    // A missing key gives an empty string, which splits into one piece instead of two, and both
    // sides then fall back to 15.
    const QStringList size = settings.value(kSizeKey).toString().split(QLatin1Char('x'));
    const int side = kPresetSides[kDefaultPreset];
    rows_->setValue(size.size() == 2 ? size[0].toInt() : side);
    cols_->setValue(size.size() == 2 ? size[1].toInt() : side);
    // Needed because setValue is silent when the value does not change; the preset would then not
    // be matched to the sides.
    SizeEdited();
    grade_->setCurrentIndex(std::clamp(settings.value(kGradeKey, 1).toInt(), 0, 2));
    otherList_ = settings.value(kOtherListKey).toString();
    const int list = settings.value(kListKey, 0).toInt();
    if (list == kOtherListIndex && !otherList_.isEmpty()) list_->setItemText(list, otherList_);
    // The third entry needs a kept path; without one the selection stays on the first list.
    if (list >= 0 && (list < kOtherListIndex || !otherList_.isEmpty())) {
        list_->setCurrentIndex(list);
    }
}

// Picking "iný" has index 5 and changes nothing. Going from 15 × 15 to 20 × 20, the first setValue
// makes SizeEdited show "iný" for the passing 20 × 15, and the second brings it to 20 × 20; index
// is a copy, so this does not disturb it.
void NewPuzzleDialog::PresetChosen(int index) {
    if (index < 0 || index >= static_cast<int>(kPresetSides.size())) return;
    rows_->setValue(kPresetSides[index]);
    cols_->setValue(kPresetSides[index]);
}

// Looks up the rows alone and then requires equal sides: 12 × 12 selects entry 1, while 12 × 15
// and 13 × 13 select "iný".
void NewPuzzleDialog::SizeEdited() {
    const auto preset = std::find(kPresetSides.begin(), kPresetSides.end(), rows_->value());
    const bool square = rows_->value() == cols_->value() && preset != kPresetSides.end();
    preset_->setCurrentIndex(square ? static_cast<int>(preset - kPresetSides.begin())
                                    : static_cast<int>(kPresetSides.size()));
}

void NewPuzzleDialog::ListChanged(int index) {
    if (index != kOtherListIndex) return;
    FileDialogRequest request;
    request.filter = QStringLiteral("Zoznam slov|*");
    request.initialFolder = ListFolder();
    if (const auto path = RunFileDialog(this, request)) {
        otherList_ = *path;
        list_->setItemText(kOtherListIndex, *path);
    } else if (otherList_.isEmpty()) {
        list_->setCurrentIndex(0);
    }
}

// The answers are stored only here, so cancelling the dialog leaves the earlier ones.
void NewPuzzleDialog::accept() {
    QSettings settings(DefaultFillSettings(), QSettings::IniFormat);
    settings.setValue(kSizeKey, QStringLiteral("%1x%2").arg(Rows()).arg(Cols()));
    settings.setValue(kGradeKey, grade_->currentIndex());
    settings.setValue(kListKey, list_->currentIndex());
    settings.setValue(kOtherListKey, otherList_);
    QDialog::accept();
}

int NewPuzzleDialog::Rows() const { return rows_->value(); }
int NewPuzzleDialog::Cols() const { return cols_->value(); }

// The array follows the order of the entries in grade_.
design::Grade NewPuzzleDialog::ChosenGrade() const {
    constexpr std::array<design::Grade, 3> kGrades = {design::Grade::Easy, design::Grade::Medium,
                                                      design::Grade::Hard};
    return kGrades[static_cast<std::size_t>(std::clamp(grade_->currentIndex(), 0, 2))];
}

QString NewPuzzleDialog::ListPath() const { return ListOfIndex(list_->currentIndex(), otherList_); }

// Works from the stored answers and touches no control. The list used last comes first, then the
// others without repeats or an empty path: with English kept and no other file, the result is
// english, slovak.
QStringList NewPuzzleDialog::ListsForCodes() {
    const QSettings settings(DefaultFillSettings(), QSettings::IniFormat);
    const QString other = settings.value(kOtherListKey).toString();
    QStringList lists{ListOfIndex(settings.value(kListKey, 0).toInt(), other)};
    for (int index = 0; index <= kOtherListIndex; ++index) {
        const QString path = ListOfIndex(index, other);
        if (!path.isEmpty() && !lists.contains(path)) lists << path;
    }
    return lists;
}

// Cancelling and a blank answer both give nullopt. Otherwise the text is returned as typed,
// surrounding spaces included and not checked for the form of a code, so that is left to the
// caller.
std::optional<QString> AskPuzzleCode(QWidget* parent) {
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("puzzlecode"));
    dialog.setWindowTitle(QStringLiteral("Otvor podľa kódu"));
    dialog.setLabelText(QStringLiteral("&Kód krížovky, napríklad 15x15-S-48213-3fa91c:"));
    dialog.setOkButtonText(QStringLiteral("Otvor"));
    dialog.setCancelButtonText(QStringLiteral("Zrušiť"));
    FitTitle(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().trimmed().isEmpty()) {
        return std::nullopt;
    }
    return dialog.textValue();
}
