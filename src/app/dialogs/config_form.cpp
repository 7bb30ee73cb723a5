// The settings dialog: its controls, the choosers behind them and the file procedures.
#include "app/dialogs/config_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <sstream>

#include "app/dialogs/choosers.h"
#include "app/dialogs/font_growth.h"
#include "app/dialogs/look_file_text.h"
#include "app/platform.h"
#include "io/outside_file.h"
#include "io/qtext.h"
#include "model/look.h"
#include "model/look_file.h"
#include "render/qtcanvas.h"
#include "render/textures.h"

namespace {

// Shows the appearance settings, lets the user change them, and saves them to a file or loads them
// from one. Controls write their choices straight into look_, so accepting has nothing left to
// copy, while Button10Click puts back the copy that showEvent took. BuildControls must run before
// FormCreate, which sets the defaults, draws the texture strip and fills the controls.
// RefreshDialog repaints everything from look_ by calling the click handlers with this as the
// sender, which tells the font and colour handlers to redraw without opening a chooser.
constexpr int TILE_WIDTH = 40;
constexpr int TILE_HEIGHT = 32;
constexpr int LETTER_POINTS = 13;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QString SettingsFilter() { return Text("konfiguračné súbory|*.cfg|všetky súbory|*"); }

QString SettingsFolder() { return DataFile(QStringLiteral("config")); }

QLabel* MakeLabel(QWidget* parent, const char* utf8, int left, int top) {
    auto* label = new QLabel(Text(utf8), parent);
    // Text is shown as it stands; by default a label guesses, and a string that looks like markup
    // would be rendered as such.
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* utf8, int left, int top, int width,
                        int height) {
    auto* button = new QPushButton(Text(utf8), parent);
    button->setGeometry(left, top, width, height);
    // In a dialog push buttons are auto-default, so the focused one would take over Enter;
    // switched off, Enter stays with the button made default in BuildControls.
    button->setAutoDefault(false);
    return button;
}

// At least the original 40 pixels, and room for the caption with the button's frame.
int CaptionWidth(const QPushButton* button) {
    constexpr int FRAME = 12;
    // A caption 20 pixels wide needs 32 and gets the minimum of 40; one 50 pixels wide gets 62.
    return std::max(40, button->fontMetrics().horizontalAdvance(button->text()) + FRAME);
}

// The family of a font as a user knows it, without the foundry fontconfig may add.
QString FamilyName(const QFont& font) {
    QString family = QFontInfo(font).family();
    // Only a bracketed part at the very end, after a space, is cut: "Sans [abc]" becomes "Sans".
    family.remove(QRegularExpression(QStringLiteral(" \\[[^\\]]*\\]$")));
    return family;
}

QLabel* MakeSwatch(QWidget* parent, int left, int top) {
    auto* swatch = new QLabel(parent);
    swatch->setGeometry(left, top, TILE_WIDTH, TILE_HEIGHT);
    return swatch;
}

}  // namespace

TForm4::TForm4(AppearanceSettings& look, QWidget* parent) : QDialog(parent), look_(look) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(Text("Nastavenia"));
    setModal(true);
    setFixedSize(350, 394);
    // The order inside matters: FormCreate uses the strip, the buttons, the labels and the
    // swatches that BuildControls creates.
    BuildForFont(this, [this] {
        BuildControls();
        FormCreate();
    });
}

void TForm4::BuildControls() {
    Image1 = new QLabel(this);
    Image1->setGeometry(40, 48, 280, TILE_HEIGHT);

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setGeometry(40, 88, 290, 33);
    RadioGroup1Buttons = new QButtonGroup(this);
    for (int i = 0; i < TEXTURE_COUNT; ++i) {
        auto* radio = new QRadioButton(QString::number(i + 1), RadioGroup1);
        // Seven columns, each under its tile of the strip.
        radio->setGeometry(8 + TILE_WIDTH * i, 8, 34, 18);
        // The id counts from 0 and the caption from 1: the button "3" has id 2, which is the value
        // stored in textureIndex.
        RadioGroup1Buttons->addButton(radio, i);
    }
    // A change of choice reports two buttons, the one going off and the one coming on; only the
    // latter sets the index and applies the texture.
    connect(RadioGroup1Buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked) return;
        look_.textureIndex = id;
        RadioGroup1Click();
    });

    // Four buttons in the bottom row, "Zrušiť" last.
    Button1 = MakeButton(this, "OK", 180, 360, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Both font buttons as wide as their captions, "Farba..." at the right edge of the strip.
    Button9 = MakeButton(this, "Farba...", 280, 160, 40, 25);
    Button9->resize(CaptionWidth(Button9), 25);
    // QRect::right() is the last pixel inside, 319 here, hence the + 1: the strip ends at 320, and
    // a button 50 wide starts at 270.
    Button9->move(Image1->geometry().right() + 1 - Button9->width(), 160);
    Button2 = MakeButton(this, "Font...", 238, 160, 40, 25);
    Button2->resize(CaptionWidth(Button2), 25);
    // Button9 must be placed first, as this position hangs on it. With Button9 at 270 and a width
    // of 45 here, the result is min(238, 223) = 223; when both are 40 wide it is 238.
    Button2->move(std::min(238, Button9->x() - 2 - Button2->width()), 160);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });
    // Empty for now: Button2Click gives it the font, the colour and the name of the face.
    Label1 = MakeLabel(this, "", 88, 164);
    Button3 = MakeButton(this, "Ulož...", 16, 360, 75, 25);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(Button3); });
    Button10 = MakeButton(this, "Zrušiť", 262, 360, 75, 25);
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    Button4 = MakeButton(this, "Načítaj...", 98, 360, 75, 25);
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(Button4); });
    Button5 = MakeButton(this, "Zmeniť...", 26, 300, 60, 25);
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(Button5); });
    Label2 = MakeLabel(this, "Textúra legendy:", 40, 24);
    Label3 = MakeLabel(this, "Pozadie:", 36, 216);
    Image2 = MakeSwatch(this, 36, 246);
    Label4 = MakeLabel(this, "Font:", 40, 168);

    CheckBox1 = new QCheckBox(Text("Zobrazovať stopky v titulku okna"), this);
    // Fonts here are wider than the original dialog's: never cut the caption short.
    CheckBox1->setGeometry(40, 136, std::max(193, CheckBox1->sizeHint().width()),
                           std::max(17, CheckBox1->sizeHint().height()));
    // Set before the signal is connected, so this first tick does not write to look_.
    CheckBox1->setChecked(true);
    connect(CheckBox1, &QCheckBox::toggled, this,
            [this](bool checked) { look_.showStopwatch = checked; });

    Label5 = MakeLabel(this, "Zvýraznenie:", 108, 216);
    Image3 = MakeSwatch(this, 117, 246);
    Button6 = MakeButton(this, "Zmeniť...", 107, 300, 60, 25);
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(Button6); });
    Label6 = MakeLabel(this, "Aktuálne:", 196, 216);
    Image4 = MakeSwatch(this, 198, 246);
    Button7 = MakeButton(this, "Zmeniť...", 188, 300, 60, 25);
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(Button7); });
    Label7 = MakeLabel(this, "Tajnička:", 276, 216);
    Image5 = MakeSwatch(this, 278, 246);
    Button8 = MakeButton(this, "Zmeniť...", 268, 300, 60, 25);
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(Button8); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(Button9); });

    NameForReaders();
    // Tab goes as the eye reads: the textures, the check box, the font, the four colours, then
    // the bottom row from the left.
    const QList<QAbstractButton*> radios = RadioGroup1Buttons->buttons();
    QList<QWidget*> order(radios.begin(), radios.end());
    order << CheckBox1 << Button2 << Button9 << Button5 << Button6 << Button7 << Button8 << Button3
          << Button4 << Button1 << Button10;
    // Each call links one neighbouring pair, so the loop stops one short of the end.
    for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
    Button1->setDefault(true);
}

// Needs all the controls in place, so BuildControls calls it after creating the last of them.
void TForm4::NameForReaders() {
    // Buttons that look alike on screen are told apart by what they change.
    const std::pair<QPushButton*, const char*> names[] = {
        {Button2, "Font písma..."},      {Button9, "Farba písma..."},
        {Button5, "Zmeniť pozadie..."},  {Button6, "Zmeniť zvýraznenie..."},
        {Button7, "Zmeniť aktuálne..."}, {Button8, "Zmeniť tajničku..."},
    };
    for (const auto& [button, name] : names) button->setAccessibleName(Text(name));
    for (QAbstractButton* radio : RadioGroup1Buttons->buttons()) {
        radio->setAccessibleName(Text("Vzor ") + radio->text());
    }
    RadioGroup1->setAccessibleName(Text("Textúra legendy"));
    // A group of radio buttons is no single focus target, so the label leads to the first one.
    Label2->setBuddy(RadioGroup1Buttons->button(0));
    Label4->setBuddy(Button2);
    // The sample shows the font the button chooses.
    Label1->setBuddy(Button2);
    Label3->setBuddy(Button5);
    Label5->setBuddy(Button6);
    Label6->setBuddy(Button7);
    Label7->setBuddy(Button8);
}

// Puts look_ back to the defaults and shows them. What look_ held before the dialog was built is
// lost, so settings have to be loaded after construction.
void TForm4::FormCreate() {
    AppearanceSettings& settings = look_;
    settings = AppearanceSettings{};

    Image1->resize(7 * TILE_WIDTH, TILE_HEIGHT);
    RadioGroup1->resize(Image1->width() + 10, RadioGroup1->height());
    strip_ = QImage(Image1->width(), Image1->height(), QImage::Format_RGB32);
    // A new QImage has undefined pixels; the window's colour fills whatever the tiles do not
    // cover.
    strip_.fill(palette().color(QPalette::Window));
    // Must come before the drawing, which dereferences the tiles, and before ShowChoices, whose
    // toggle applies a texture.
    LoadTextureTiles(settings);
    QPainter painter(&strip_);
    for (int n = 1; n <= TEXTURE_COUNT; ++n) {
        // Tile n starts at 40 * (n - 1): the third one at 80, above the third radio button.
        painter.drawImage(TILE_WIDTH * (n - 1), 0, ImageOf(*settings.textureTiles[n - 1]));
    }
    // The painter lets go of strip_ before the image is turned into a pixmap.
    painter.end();
    Image1->setPixmap(QPixmap::fromImage(strip_));

    settings.textureIndex = 0;
    ShowChoices();
    RefreshDialog();
}

// Brings the radio buttons and the check box in line with look_. An index outside 0 to
// TEXTURE_COUNT - 1 leaves no texture button checked.
void TForm4::ShowChoices() {
    const AppearanceSettings& settings = look_;
    if (settings.textureIndex >= 0 && settings.textureIndex < TEXTURE_COUNT) {
        RadioGroup1Buttons->button(settings.textureIndex)->setChecked(true);
    } else if (QAbstractButton* checked = RadioGroup1Buttons->checkedButton()) {
        // An exclusive group cannot be emptied while it is exclusive.
        RadioGroup1Buttons->setExclusive(false);
        // This reports a button going off, which the idToggled handler ignores, so textureIndex
        // keeps its out-of-range value.
        checked->setChecked(false);
        RadioGroup1Buttons->setExclusive(true);
    }
    CheckBox1->setChecked(settings.showStopwatch);
}

void TForm4::RadioGroup1Click() { look_.ApplyTexture(); }

void TForm4::Button1Click() { accept(); }

// Takes the copy when the dialog appears, not when it is built, so settings loaded while it was
// hidden belong to the state that Button10Click restores.
void TForm4::showEvent(QShowEvent* event) {
    shownWith_ = look_;
    QDialog::showEvent(event);
}

void TForm4::Button10Click() {
    look_ = shownWith_;
    // The controls follow the restored look, because the same dialog object may be shown again.
    RefreshDialog();
    done(QDialog::Rejected);
}

// Chooses the letter font, unless the sender is the dialog itself, and then redraws the sample in
// either case. A cancelled chooser leaves letterFont unchanged.
void TForm4::Button2Click(QObject* sender) {
    AppearanceSettings& settings = look_;
    if (sender != this) {
        if (auto font = RunFontChooser(this, settings.letterFont)) settings.letterFont = *font;
    }
    QFont sample(FromCp1250(settings.letterFont.face), LETTER_POINTS);
    sample.setBold(settings.letterFont.bold);
    sample.setItalic(settings.letterFont.italic);
    Label1->setFont(sample);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, ToQColor(settings.letterColor));
    Label1->setPalette(palette);
    // The face the letters are drawn in: a face that is not installed gives way to another.
    const QString face = FamilyName(sample);
    Label1->adjustSize();
    // The name may run up to 4 pixels before Button2: with the button at 238 and the label at 88
    // there is room for 146, and a longer name ends in an ellipsis.
    const int room = Button2->x() - 4 - Label1->x();
    Label1->setText(QFontMetrics(sample).elidedText(face, Qt::ElideRight, room));
    Label1->adjustSize();
}

// The colour is a reference into look_, so a choice is stored at once. The swatch is filled even
// after a cancel or with this as the sender, which is how RefreshDialog repaints it.
void TForm4::ChangeColor(QObject* sender, Color& color, QLabel* swatch) {
    if (sender != this) {
        if (auto chosen = RunColorChooser(this, color)) color = *chosen;
    }
    QPixmap fill(swatch->size());
    fill.fill(ToQColor(color));
    swatch->setPixmap(fill);
}

void TForm4::Button5Click(QObject* sender) { ChangeColor(sender, look_.backgroundColor, Image2); }

void TForm4::Button6Click(QObject* sender) { ChangeColor(sender, look_.highlightColor, Image3); }

void TForm4::Button7Click(QObject* sender) { ChangeColor(sender, look_.currentColor, Image4); }

void TForm4::Button8Click(QObject* sender) { ChangeColor(sender, look_.secretColor, Image5); }

// Ignores its sender and opens the chooser on every call, so RefreshDialog leaves it out; the
// letter colour is shown through the sample that Button2Click draws.
void TForm4::Button9Click(QObject*) {
    if (auto chosen = RunColorChooser(this, look_.letterColor)) {
        look_.letterColor = *chosen;
    }
    Button2Click(this);
}

void TForm4::RefreshDialog() {
    ShowChoices();
    // Called explicitly, because checking a button that is already checked emits no signal and the
    // texture would not be applied again.
    RadioGroup1Click();
    Button2Click(this);
    Button5Click(this);
    Button6Click(this);
    Button7Click(this);
    Button8Click(this);
}

// A hidden dialog would be a poor parent for a message, so its own parent takes over; the file
// procedures can thus run without the dialog on screen.
QWidget* TForm4::MessageParent() { return isVisible() ? this : parentWidget(); }

void TForm4::Button3Click(QObject*) {
    FileDialogRequest request;
    request.save = true;
    request.filter = SettingsFilter();
    request.initialFolder = SaveChooserFolder(SettingsFolder());
    request.presetName = saveDialogFileName_;
    const auto chosen = RunFileDialog(MessageParent(), request, Text("cfg"));
    if (!chosen) return;
    const QString& name = *chosen;
    // Remembered before the writing, so the next save offers this name even when this one fails.
    saveDialogFileName_ = name;

    if (const auto failure = SaveWholeFile(name, FormatSettingsFile(look_))) {
        ShowMessageBox(MessageParent(), *failure);
    }
}

void TForm4::Button4Click(QObject*) {
    FileDialogRequest request;
    request.filter = SettingsFilter();
    // The user's own looks first, when there are any; the shipped ones one click away.
    request.initialFolder = OpenChooserFolder(SettingsFolder(), Text("cfg"));
    request.places = {SettingsFolder()};
    request.presetName = openDialogFileName_;
    const QString remembered = openDialogFileName_;
    const auto chosen = RunFileDialog(MessageParent(), request);
    if (!chosen) return;
    // A name without a file ends the command silently, with look_ untouched.
    if (!QFileInfo::exists(*chosen)) {
        openDialogFileName_ = remembered;
        return;
    }
    // Kept from here on even if the file is refused below, so the next chooser starts with the
    // same name.
    openDialogFileName_ = *chosen;

    // Through the gate: a fifo or a huge file is refused before anything is applied.
    std::istringstream in;
    try {
        // The whole text is read first and parsed from memory, so a reading failure is reported
        // before LoadSettingsFile sees look_.
        in.str(ReadOutsideFile(*chosen, kLookFileLimit));
    } catch (const OutsideFileError& refused) {
        ShowMessageBox(MessageParent(), QString::fromStdString(refused.what()));
        return;
    }
    try {
        LoadSettingsFile(in, look_);
    } catch (const SettingsFileError& fault) {
        ShowMessageBox(MessageParent(), BadSettingsFileText(*chosen, fault));
        return;
    }
    // Reached only when the file loaded without a fault: the controls, the sample and the swatches
    // now take the new values, and the texture is applied.
    RefreshDialog();
}
