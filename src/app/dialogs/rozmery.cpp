// The dimensions dialog: two spin fields, OK (Enter) and "Zrušiť" (Esc).
#include "app/dialogs/rozmery.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "app/dialogs/font_growth.h"

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// A spin field whose number is typed or stepped by its arrows and the Up and Down keys,
// within the sizes a crossword file can hold.
QSpinBox* MakeSpinEdit(QWidget* parent, int x, int y) {
    auto* spin = new QSpinBox(parent);
    spin->setGeometry(x, y, 121, 22);
    spin->setRange(1, MAX_GRID_SIZE);
    spin->setSingleStep(1);
    return spin;
}

QPushButton* MakeButton(QWidget* parent, const char* caption, int x, int y) {
    auto* button = new QPushButton(Text(caption), parent);
    button->setGeometry(x, y, 75, 25);
    // Enter is OK wherever the keyboard is, not the button that holds it.
    button->setAutoDefault(false);
    return button;
}

void KeepAtLeastOne(QSpinBox* spin) {
    if (spin->value() <= 0) spin->setValue(1);
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Text("Rozmery"));
    setFixedSize(199, 99);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildForFont(this, [this] { BuildControls(); });
}

void TForm2::BuildControls() {
    Label1 = new QLabel(Text("Šírka:"), this);
    Label1->move(16, 8);
    Label1->adjustSize();
    Label2 = new QLabel(Text("Výška:"), this);
    Label2->move(16, 40);
    Label2->adjustSize();
    SpinEdit1 = MakeSpinEdit(this, 66, 7);
    SpinEdit2 = MakeSpinEdit(this, 66, 35);
    Button1 = MakeButton(this, "OK", 40, 72);
    Button2 = MakeButton(this, "Zrušiť", 120, 72);
    Button1->setDefault(true);
    // A reader names each field by its label.
    Label1->setBuddy(SpinEdit1);
    Label2->setBuddy(SpinEdit2);

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TForm2::SpinEdit1Change);
    connect(SpinEdit2, &QSpinBox::valueChanged, this, &TForm2::SpinEdit2Change);
}

void TForm2::SetWidth(int width) {
    SpinEdit1->setValue(width);
    SpinEdit1Change();
}

void TForm2::SetHeight(int height) {
    SpinEdit2->setValue(height);
    SpinEdit2Change();
}

bool TForm2::ShowModalOk() {
    // The width is typed over at once.
    SpinEdit1->setFocus(Qt::OtherFocusReason);
    SpinEdit1->selectAll();
    return exec() == QDialog::Accepted;
}

int TForm2::Width() const { return SpinEdit1->value(); }

int TForm2::Height() const { return SpinEdit2->value(); }

void TForm2::Button1Click() { accept(); }

// Closing by the window frame also ends in reject(), so it counts as Cancel too.
void TForm2::Button2Click() { reject(); }

void TForm2::SpinEdit1Change() { KeepAtLeastOne(SpinEdit1); }

void TForm2::SpinEdit2Change() { KeepAtLeastOne(SpinEdit2); }
