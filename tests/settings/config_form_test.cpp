// The settings dialog driven through its own widgets, with the choosers answered by hooks.
#include "app/dialogs/config_form.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <algorithm>
#include <deque>

#include "app/dialogs/choosers.h"
#include "app/platform.h"
#include "model/look.h"
#include "model/look_file.h"
#include "render/qtcanvas.h"

namespace {

// The literals hold Slovak letters in UTF-8, so they are decoded explicitly.
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Gives each tile a colour of its own with all parts within 0 to 255: tile 1 is (30, 100, 225),
// tile 7 is (210, 100, 45). A mixed-up tile therefore shows in a single pixel.
QColor TileColor(int n) { return QColor(30 * n, 100, 255 - 30 * n); }

// Reads the middle of a 40 by 32 swatch, away from its edges.
QColor SwatchColor(const QLabel* swatch) { return swatch->pixmap().toImage().pixelColor(20, 16); }

// The font sample names the face the letters are really drawn in (without fontconfig's
// foundry), cut short with "…" where the room ends.
void ExpectShowsFaceUsed(const QLabel* sample, const char* requested) {
    // QFontInfo tells which font was really matched, which differs from the requested one where
    // that face is not installed. The tests therefore hold on machines with other fonts.
    QString used = QFontInfo(QFont(Text(requested), 13)).family();
    // Turns a family such as "Name [Foundry]" into "Name"; the pattern is tied to the end of the
    // string.
    used.remove(QRegularExpression(QStringLiteral(" \\[[^\\]]*\\]$")));
    const QString shown = sample->text();
    // U+2026 is the single character "…", so chopping one character leaves the part of the name
    // that was kept.
    if (shown.endsWith(QChar(0x2026))) {
        EXPECT_TRUE(used.startsWith(shown.chopped(1))) << shown.toStdString();
        // More than three characters with the ellipsis means at least three characters of the name
        // survive.
        EXPECT_GT(shown.size(), 3);
    } else {
        EXPECT_EQ(shown, used);
    }
}

QColor SampleColor(const TForm4& form) {
    return form.Label1->palette().color(QPalette::WindowText);
}

// A data tree of its own beside a fake program folder: seven tiles in seven colours
// and an empty settings folder.
class SettingsDialogTest : public ::testing::Test {
protected:
    // The folders come first because the tiles are saved into one of them, and everything is ready
    // before a test body creates a dialog, which loads the tiles in its constructor. The hooks
    // record what they are asked in the members below and answer from them, so no real chooser or
    // message box blocks a test.
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        QDir(root_.path()).mkpath(Text("bin"));
        QDir(root_.path()).mkpath(Text("aplikacia/images"));
        QDir(root_.path()).mkpath(Text("aplikacia/config"));
        for (int n = 1; n <= 7; ++n) WriteTile(n);
        // The dialog reaches the data by going up from here with "../aplikacia", so bin must be a
        // sibling of aplikacia and the path must end with a slash.
        SetProgramFolderForTesting(root_.path() + Text("/bin/"));
        SetMessageBoxHook([this](const QString& text) { messages_.push_back(text); });
        SetQuestionHook([this](const QString& text) {
            questions_.push_back(text);
            return true;
        });
        // Answers are used up in order, one for each chooser opened. An empty queue acts like a
        // queued nullopt, that is, the user cancels.
        SetFileDialogHook([this](const FileDialogRequest& request) -> std::optional<QString> {
            requests_.push_back(request);
            if (answers_.empty()) return std::nullopt;
            auto answer = answers_.front();
            answers_.pop_front();
            return answer;
        });
        // Unlike the file answers, the colour answer is not used up: it serves each later click
        // until a test changes it. The font answer below works the same way.
        SetColorChooserHook([this](Color current) {
            colorAsked_.push_back(current);
            return colorAnswer_;
        });
        SetFontChooserHook([this](const FontSpec& current) {
            fontAsked_.push_back(current);
            return fontAnswer_;
        });
    }

    // The hooks hold a pointer to this fixture, and googletest makes a new fixture for each test.
    // A hook left in place would write into a destroyed object.
    void TearDown() override {
        SetFileDialogHook({});
        SetMessageBoxHook({});
        SetQuestionHook({});
        SetColorChooserHook({});
        SetFontChooserHook({});
        SetProgramFolderForTesting(QString());
    }

    // Virtual so that a derived fixture can spoil one tile. That works because SetUp calls it; a
    // call from the constructor would not reach the override.
    virtual void WriteTile(int n) {
        QImage tile(40, 32, QImage::Format_RGB32);
        tile.fill(TileColor(n));
        ASSERT_TRUE(tile.save(TilePath(n), "BMP"));
    }

    QString TilePath(int n) const {
        return root_.path() + Text("/aplikacia/images/tile%1.bmp").arg(n);
    }
    QString ConfigPath(const char* name) const {
        return root_.path() + Text("/aplikacia/config/") + Text(name);
    }

    // A file that cannot be opened reads as empty, so comparing with expected bytes also fails
    // when nothing was written.
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Opening with WriteOnly empties an existing file, and the bytes are flushed when the QFile is
    // destroyed at the end.
    static void WriteAll(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A shown dialog, so clicks and keys reach its widgets as a user's would.
    std::unique_ptr<TForm4> ShownDialog() {
        auto form = std::make_unique<TForm4>(look);
        // Unlike exec(), show() returns at once, so the test can go on and drive the dialog.
        form->show();
        return form;
    }

    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Removes the whole tree when the fixture is destroyed.
    QTemporaryDir root_;
    // The look the dialogs edit, as the window's would be.
    AppearanceSettings look;
    std::vector<QString> messages_;
    std::vector<QString> questions_;
    // What each file chooser was opened with, oldest first; back() is the latest.
    std::vector<FileDialogRequest> requests_;
    // Assigning a new list also drops answers that an earlier step left unused.
    std::deque<std::optional<QString>> answers_;
    std::vector<Color> colorAsked_;
    // Starts empty, which stands for a cancelled chooser.
    std::optional<Color> colorAnswer_;
    std::vector<FontSpec> fontAsked_;
    std::optional<FontSpec> fontAnswer_;
};

}  // namespace

TEST_F(SettingsDialogTest, CreationResetsToTheDefaultsAndShowsThem) {
    // Both values differ from the defaults, so the checks below prove that the constructor resets
    // the look it is given.
    look.backgroundColor = 5;
    look.showStopwatch = false;
    TForm4 form(look);
    const AppearanceSettings& s = look;

    EXPECT_EQ(form.windowTitle(), Text("Nastavenia"));
    EXPECT_EQ(form.size(), QSize(350, 394));
    EXPECT_TRUE(form.isModal());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowSystemMenuHint);

    // The strip shows tile n at x = 40 (n - 1); the radio group spans it plus 10.
    EXPECT_EQ(form.Image1->geometry(), QRect(40, 48, 280, 32));
    EXPECT_EQ(form.RadioGroup1->geometry(), QRect(40, 88, 290, 33));
    const QImage strip = form.Image1->pixmap().toImage();
    for (int n = 1; n <= 7; ++n) {
        // Samples the middle of each tile in the strip: for n = 3, x = 40 * 2 + 20 = 100.
        EXPECT_EQ(strip.pixelColor(40 * (n - 1) + 20, 16), TileColor(n)) << n;
        ASSERT_TRUE(s.textureTiles[n - 1]);
        EXPECT_EQ(ImageOf(*s.textureTiles[n - 1]).pixelColor(0, 0), TileColor(n)) << n;
    }
    // The texture in effect is a plain pointer to one of the tiles held by the same look, so it is
    // compared by address.
    EXPECT_EQ(s.texture, s.textureTiles[0].get());
    // The applied number counts from 1, while the button ids and textureIndex count from 0: the
    // first tile is number 1 and id 0.
    EXPECT_EQ(s.appliedTextureNumber, 1);
    EXPECT_EQ(form.RadioGroup1Buttons->checkedId(), 0);

    EXPECT_TRUE(s.showStopwatch);
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_EQ(form.CheckBox1->text(), Text("Zobrazovať stopky v titulku okna"));
    ExpectShowsFaceUsed(form.Label1, "MS Sans Serif");
    EXPECT_EQ(form.Label1->font().pointSize(), 13);
    EXPECT_EQ(SampleColor(form), QColor(0, 0, 0));
    EXPECT_EQ(SwatchColor(form.Image2), QColor(255, 255, 255));
    EXPECT_EQ(SwatchColor(form.Image3), QColor(240, 240, 250));
    EXPECT_EQ(SwatchColor(form.Image4), QColor(255, 255, 180));
    EXPECT_EQ(SwatchColor(form.Image5), QColor(255, 233, 210));
}

TEST_F(SettingsDialogTest, ControlsStandWhereTheyBelongInTabOrder) {
    TForm4 form(look);
    struct Place {
        QWidget* widget;
        const char* text;
        QRect geometry;
    };
    for (const Place& p : {
             Place{form.Button1, "OK", QRect(180, 360, 75, 25)},
             Place{form.Button3, "Ulož...", QRect(16, 360, 75, 25)},
             Place{form.Button4, "Načítaj...", QRect(98, 360, 75, 25)},
             Place{form.Button10, "Zrušiť", QRect(262, 360, 75, 25)},
             Place{form.Button5, "Zmeniť...", QRect(26, 300, 60, 25)},
             Place{form.Button6, "Zmeniť...", QRect(107, 300, 60, 25)},
             Place{form.Button7, "Zmeniť...", QRect(188, 300, 60, 25)},
             Place{form.Button8, "Zmeniť...", QRect(268, 300, 60, 25)},
             Place{form.Image2, nullptr, QRect(36, 246, 40, 32)},
             Place{form.Image3, nullptr, QRect(117, 246, 40, 32)},
             Place{form.Image4, nullptr, QRect(198, 246, 40, 32)},
             Place{form.Image5, nullptr, QRect(278, 246, 40, 32)},
         }) {
        // The x positions in this table all differ, so x alone tells which row failed.
        SCOPED_TRACE(p.geometry.x());
        EXPECT_EQ(p.widget->geometry(), p.geometry);
        // The swatches have no caption; their nullptr text also keeps the cast to QAbstractButton
        // away from widgets that are not buttons.
        if (p.text) {
            EXPECT_EQ(qobject_cast<QAbstractButton*>(p.widget)->text(), Text(p.text));
        }
    }
    // The check box grows past its place when the font needs it, so its caption is whole.
    const QRect box = form.CheckBox1->geometry();
    EXPECT_EQ(box.topLeft(), QPoint(40, 136));
    // 193 is the least width; a font that needs more makes the box wider, so only lower bounds can
    // be checked.
    EXPECT_GE(box.width(), std::max(193, form.CheckBox1->sizeHint().width()));
    EXPECT_GE(box.height(), 17);
    struct Label {
        QLabel* label;
        const char* text;
        QPoint at;
    };
    for (const Label& l :
         {Label{form.Label2, "Textúra legendy:", {40, 24}},
          Label{form.Label3, "Pozadie:", {36, 216}}, Label{form.Label4, "Font:", {40, 168}},
          Label{form.Label5, "Zvýraznenie:", {108, 216}},
          Label{form.Label6, "Aktuálne:", {196, 216}}, Label{form.Label7, "Tajnička:", {276, 216}},
          Label{form.Label1, nullptr, {88, 164}}}) {
        // The caption of Label1 is the name of the font in use, which depends on the machine, so
        // only its place is checked here.
        if (l.text) {
            EXPECT_EQ(l.label->text(), Text(l.text));
        }
        EXPECT_EQ(l.label->pos(), l.at);
    }
    // The font buttons are as wide as their captions, side by side, "Farba..." ending where the
    // texture strip ends.
    EXPECT_EQ(form.Button2->text(), Text("Font..."));
    EXPECT_EQ(form.Button9->text(), Text("Farba..."));
    for (QPushButton* button : {form.Button2, form.Button9}) {
        EXPECT_EQ(button->y(), 160);
        // The width depends on the font too: at least the caption plus 6 pixels, and never under
        // 40.
        EXPECT_GE(button->width(),
                  std::max(40, button->fontMetrics().horizontalAdvance(button->text()) + 6));
    }
    // QRect::right() is the last pixel inside, here 40 + 280 - 1 = 319; both sides use it, so the
    // edges compare exactly.
    EXPECT_EQ(form.Button9->geometry().right(), form.Image1->geometry().right());
    EXPECT_LT(form.Button2->geometry().right(), form.Button9->x());
    const QList<QAbstractButton*> radios = form.RadioGroup1Buttons->buttons();
    ASSERT_EQ(radios.size(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(radios[i]->text(), QString::number(i + 1));

    // As the eye reads the dialog: top to bottom, each row from the left.
    const std::vector<QWidget*> order = {form.CheckBox1, form.Button2, form.Button9, form.Button5,
                                         form.Button6,   form.Button7, form.Button8, form.Button3,
                                         form.Button4,   form.Button1, form.Button10};
    // Tab goes to the next widget in the chain that takes focus by Tab; labels do not.
    const auto nextTabStop = [](QWidget* widget) {
        // Steps at least once before testing, so a widget that takes Tab itself is not returned as
        // its own successor. The focus chain is a ring, so the walk comes back round in the end.
        do {
            widget = widget->nextInFocusChain();
        } while (!(widget->focusPolicy() & Qt::TabFocus));
        return widget;
    };
    // The walk starts from the last radio button, which ties the texture group to the controls
    // that follow it.
    EXPECT_EQ(nextTabStop(radios.last()), form.CheckBox1);
    // Compares neighbouring pairs: eleven widgets give ten steps.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        EXPECT_EQ(nextTabStop(order[i]), order[i + 1]) << i;
    }
}

TEST_F(SettingsDialogTest, RadioButtonsChooseTheTextureAtOnce) {
    auto form = ShownDialog();
    const AppearanceSettings& s = look;
    const QList<QAbstractButton*> radios = form->RadioGroup1Buttons->buttons();

    Click(radios[2]);
    EXPECT_EQ(s.textureIndex, 2);
    EXPECT_EQ(s.texture, s.textureTiles[2].get());
    // Button index 2 is the third tile, hence applied number 3.
    EXPECT_EQ(s.appliedTextureNumber, 3);

    // Clicking the button that is already checked must not drop the texture.
    Click(radios[2]);
    EXPECT_EQ(s.texture, s.textureTiles[2].get());

    // The program's own change of the choice applies the texture too.
    radios[6]->setChecked(true);
    EXPECT_EQ(s.textureIndex, 6);
    EXPECT_EQ(s.texture, s.textureTiles[6].get());
}

TEST_F(SettingsDialogTest, CheckBoxSwitchesTheStopwatchOption) {
    auto form = ShownDialog();
    Click(form->CheckBox1);
    EXPECT_FALSE(look.showStopwatch);
    Click(form->CheckBox1);
    EXPECT_TRUE(look.showStopwatch);
}

TEST_F(SettingsDialogTest, ColourButtonsChangeTheirColourAndSwatch) {
    auto form = ShownDialog();
    struct Row {
        QPushButton* button;
        // A pointer to member lets one loop check four different colour fields of the look.
        Color AppearanceSettings::*field;
        QLabel* swatch;
    };
    for (const Row& row : {Row{form->Button5, &AppearanceSettings::backgroundColor, form->Image2},
                           Row{form->Button6, &AppearanceSettings::highlightColor, form->Image3},
                           Row{form->Button7, &AppearanceSettings::currentColor, form->Image4},
                           Row{form->Button8, &AppearanceSettings::secretColor, form->Image5}}) {
        SCOPED_TRACE(row.swatch->x());
        // The four defaults differ from each other, so being asked about exactly this value proves
        // that the button is tied to its own field.
        const Color before = look.*row.field;
        // Without this the list would still hold the question from the previous row's second
        // click.
        colorAsked_.clear();
        colorAnswer_ = std::nullopt;
        Click(row.button);
        ASSERT_EQ(colorAsked_, std::vector<Color>{before});
        EXPECT_EQ(look.*row.field, before);

        colorAnswer_ = ColorOf(10, 20, 30);
        Click(row.button);
        EXPECT_EQ(look.*row.field, ColorOf(10, 20, 30));
        EXPECT_EQ(SwatchColor(row.swatch), QColor(10, 20, 30));
    }
}

TEST_F(SettingsDialogTest, LetterColourRefreshesTheSampleEvenWhenCancelled) {
    auto form = ShownDialog();
    // Set behind the dialog's back, so the sample can turn this red only if the click refreshes it
    // even though the chooser gives nothing.
    look.letterColor = ColorOf(200, 0, 0);
    colorAnswer_ = std::nullopt;
    Click(form->Button9);
    EXPECT_EQ(colorAsked_, std::vector<Color>{ColorOf(200, 0, 0)});
    EXPECT_EQ(SampleColor(*form), QColor(200, 0, 0));

    colorAnswer_ = ColorOf(0, 0, 99);
    Click(form->Button9);
    EXPECT_EQ(look.letterColor, ColorOf(0, 0, 99));
    EXPECT_EQ(SampleColor(*form), QColor(0, 0, 99));
    // The letter colour is not one of the background swatches.
    EXPECT_EQ(SwatchColor(form->Image2), QColor(255, 255, 255));
}

TEST_F(SettingsDialogTest, FontButtonTakesFaceBoldAndItalic) {
    auto form = ShownDialog();
    fontAnswer_ = std::nullopt;
    Click(form->Button2);
    ASSERT_EQ(fontAsked_.size(), 1u);
    // The chooser is offered the font currently in the look, and a cancelled one leaves that face
    // alone.
    EXPECT_EQ(fontAsked_[0].face, "MS Sans Serif");
    EXPECT_EQ(look.letterFont.face, "MS Sans Serif");

    fontAnswer_ = FontSpec{"Courier New", true, false};
    Click(form->Button2);
    const FontSpec& font = look.letterFont;
    EXPECT_EQ(font.face, "Courier New");
    EXPECT_TRUE(font.bold);
    EXPECT_FALSE(font.italic);
    ExpectShowsFaceUsed(form->Label1, "Courier New");
    EXPECT_TRUE(form->Label1->font().bold());
    EXPECT_FALSE(form->Label1->font().italic());
    // FontSpec carries face, bold and italic only, so the sample keeps its own size of 13 points.
    EXPECT_EQ(form->Label1->font().pointSize(), 13);
}

// Esc and the window manager's close are "Zrušiť": the dialog closes, the look goes back.
TEST_F(SettingsDialogTest, EscAndCloseAreCancel) {
    for (const bool byEsc : {true, false}) {
        auto form = ShownDialog();
        // Each round builds a new dialog, and building one resets the look, so this is read only
        // after that.
        const int before = look.textureIndex;
        Click(form->RadioGroup1Buttons->button(4));
        // Makes sure there is a change to undo before the dialog is closed.
        ASSERT_EQ(look.textureIndex, 4);
        if (byEsc) {
            QTest::keyClick(form.get(), Qt::Key_Escape);
        } else {
            form->close();
        }
        EXPECT_FALSE(form->isVisible()) << byEsc;
        EXPECT_EQ(look.textureIndex, before) << byEsc;
        EXPECT_EQ(form->result(), QDialog::Rejected) << byEsc;
    }
}

// "Zrušiť" puts back every setting as it was when the dialog was shown, the controls too.
TEST_F(SettingsDialogTest, CancelPutsBackTheLookItWasOpenedWith) {
    auto form = ShownDialog();
    // Ends a first showing with OK and then shows the same form again, so the test covers a dialog
    // that is reused: cancelling must go back to the look at the latest show().
    Click(form->Button1);
    // A copy and not a reference, because the clicks below change look itself.
    const AppearanceSettings before = look;
    form->show();
    // Serves both colour buttons below, the background and the letters.
    colorAnswer_ = ColorOf(1, 2, 3);
    Click(form->Button5);
    Click(form->Button9);
    fontAnswer_ = FontSpec{"Courier New", true, true};
    Click(form->Button2);
    Click(form->RadioGroup1Buttons->button(4));
    Click(form->CheckBox1);
    ASSERT_EQ(look.textureIndex, 4);

    Click(form->Button10);
    EXPECT_FALSE(form->isVisible());
    const AppearanceSettings& now = look;
    EXPECT_EQ(now.backgroundColor, before.backgroundColor);
    EXPECT_EQ(now.letterColor, before.letterColor);
    EXPECT_EQ(now.letterFont.face, before.letterFont.face);
    EXPECT_EQ(now.letterFont.bold, before.letterFont.bold);
    EXPECT_EQ(now.textureIndex, before.textureIndex);
    // Compared by address: it must be the very same tile object, not merely one with the same
    // picture.
    EXPECT_EQ(now.texture, before.texture) << "the texture in effect too";
    EXPECT_EQ(now.showStopwatch, before.showStopwatch);
    // The controls must follow the look back, or a dialog shown again would display choices that
    // are not in effect.
    EXPECT_TRUE(form->RadioGroup1Buttons->button(before.textureIndex)->isChecked());
    EXPECT_EQ(SwatchColor(form->Image2), ToQColor(before.backgroundColor));
}

TEST_F(SettingsDialogTest, SaveAddsCfgOnlyWhenTheFileNameHasNoDot) {
    // A folder with a dot in its name: only a dot in the file name itself may count.
    // "/my.looks/mine" therefore gets .cfg, while "/my.looks/mine." already has a dot and stays as
    // it is.
    QDir(root_.path()).mkpath(Text("my.looks"));
    struct Case {
        const char* chosen;
        const char* written;
    };
    for (const Case& c : {Case{"/mine", "/mine.cfg"}, Case{"/mine.txt", "/mine.txt"},
                          Case{"/my.looks/mine", "/my.looks/mine.cfg"},
                          Case{"/my.looks/mine.", "/my.looks/mine."}}) {
        SCOPED_TRACE(c.chosen);
        // A new dialog for each case resets the look, so the same default bytes are expected each
        // time.
        TForm4 form(look);
        answers_ = {root_.path() + Text(c.chosen)};
        requests_.clear();
        Click(form.Button3);
        ASSERT_EQ(requests_.size(), 1u);
        EXPECT_TRUE(requests_[0].save);
        EXPECT_EQ(requests_[0].filter, Text("konfiguračné súbory|*.cfg|všetky súbory|*"));
        // The folder is compared as text, with the ".." left in it, so it must be built just as
        // the dialog builds it.
        EXPECT_EQ(requests_[0].initialFolder, ProgramFolder() + Text("../aplikacia/config"));
        // The ten lines are tile index, stopwatch, face, bold, italic, then the background,
        // highlight, current, secret and letter colours. Colours are decimal with red in the
        // lowest byte: the highlight (240, 240, 250) is 250 * 65536 + 240 * 256 + 240 = 16445680.
        EXPECT_EQ(ReadAll(root_.path() + Text(c.written)),
                  QByteArray("0\r\ntime\r\nMS Sans Serif\r\nno\r\nno\r\n16777215\r\n16445680\r\n"
                             "11862015\r\n13822463\r\n0\r\n"));
        // The chooser proposes the name it wrote last time.
        answers_ = {std::nullopt};
        Click(form.Button3);
        // The proposed name includes the ".cfg" that was added, not the name as it was chosen.
        EXPECT_EQ(requests_.back().presetName, root_.path() + Text(c.written));
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(SettingsDialogTest, SaveReplacesAnOldFileWhole) {
    TForm4 form(look);
    const QString path = ConfigPath("old.cfg");
    // Far longer than a saved look, so a save that only wrote over the beginning would leave x's
    // at the end.
    WriteAll(path, QByteArray(500, 'x'));
    look.letterFont = {"Arial", true, true};
    answers_ = {path};
    // Calls the click handler directly, which needs no visible dialog.
    form.Button3Click(nullptr);
    EXPECT_EQ(ReadAll(path), QByteArray(FormatSettingsFile(look).c_str()));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(SettingsDialogTest, CancelledChoosersChangeNothingAndWriteNothing) {
    TForm4 form(look);
    // One cancel for the save chooser and one for the load chooser.
    answers_ = {std::nullopt, std::nullopt};
    const std::string before = FormatSettingsFile(look);
    form.Button3Click(nullptr);
    form.Button4Click(nullptr);
    EXPECT_EQ(requests_.size(), 2u);
    // Not even an empty file may appear when the save is cancelled.
    EXPECT_EQ(QDir(root_.path() + Text("/aplikacia/config")).entryList(QDir::Files).size(), 0);
    EXPECT_EQ(FormatSettingsFile(look), before);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(SettingsDialogTest, FailedSaveIsReported) {
    TForm4 form(look);
    // SetUp does not create this folder, so the file cannot be opened for writing.
    answers_ = {root_.path() + Text("/no such folder/mine.cfg")};
    form.Button3Click(nullptr);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_FALSE(messages_[0].isEmpty());
    EXPECT_FALSE(QFile::exists(root_.path() + Text("/no such folder/mine.cfg")));
}

TEST_F(SettingsDialogTest, LoadShowsTheNewSettingsInEveryControl) {
    auto form = ShownDialog();
    const QString path = ConfigPath("teple.cfg");
    // Differs from the defaults in each of the ten values but bold, so a control that was not
    // refreshed shows up. The colours have distinct parts to reveal swapped bytes or fields:
    // ColorOf(1, 2, 3) is written as 3 * 65536 + 2 * 256 + 1 = 197121.
    WriteAll(path, "3\r\nno\r\nCourier New\r\nno\r\nitalic\r\n" +
                       QByteArray::number(ColorOf(1, 2, 3)) + "\r\n" +
                       QByteArray::number(ColorOf(4, 5, 6)) + "\r\n" +
                       QByteArray::number(ColorOf(7, 8, 9)) + "\r\n" +
                       QByteArray::number(ColorOf(10, 11, 12)) + "\r\n" +
                       QByteArray::number(ColorOf(13, 14, 15)) + "\r\n");
    answers_ = {path};
    Click(form->Button4);
    EXPECT_TRUE(messages_.empty());
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_FALSE(requests_[0].save);
    EXPECT_EQ(requests_[0].filter, Text("konfiguračné súbory|*.cfg|všetky súbory|*"));
    EXPECT_EQ(requests_[0].initialFolder, ProgramFolder() + Text("../aplikacia/config"));

    const AppearanceSettings& s = look;
    // The tile in the file counts from 0, so 3 selects the fourth tile and the button with id 3.
    EXPECT_EQ(s.texture, s.textureTiles[3].get());
    EXPECT_EQ(form->RadioGroup1Buttons->checkedId(), 3);
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_FALSE(s.showStopwatch);
    ExpectShowsFaceUsed(form->Label1, "Courier New");
    // In the file "italic" switches the style on and "no" switches it off.
    EXPECT_TRUE(form->Label1->font().italic());
    EXPECT_EQ(SampleColor(*form), QColor(13, 14, 15));
    EXPECT_EQ(SwatchColor(form->Image2), QColor(1, 2, 3));
    EXPECT_EQ(SwatchColor(form->Image3), QColor(4, 5, 6));
    EXPECT_EQ(SwatchColor(form->Image4), QColor(7, 8, 9));
    EXPECT_EQ(SwatchColor(form->Image5), QColor(10, 11, 12));

    // The open chooser proposes that file next time.
    answers_ = {std::nullopt};
    Click(form->Button4);
    // A successful load is remembered with its full path.
    EXPECT_EQ(requests_.back().presetName, path);
}

// An empty file, a bad one and a crossword chosen by mistake: the look stays as it was, and the
// message names the file and what is wrong with it.
TEST_F(SettingsDialogTest, FileNotWholeAndValidChangesNothingAndSaysWhy) {
    // Values are counted from 1. In bad.cfg only the seventh is wrong, so it must be the one named
    // although six good values come before it. In krizovka.tpy the sixth line is the second grid's
    // first row, and it is the first line to be reported.
    struct Case {
        const char* name;
        const char* bytes;
        const char* reason;
    } const cases[] = {
        {"empty.cfg", "", "súbor je prázdny"},
        {"bad.cfg", "5\r\ntime\r\nArial\r\nbold\r\nno\r\n255\r\nlavender\r\n1\r\n2\r\n3\r\n",
         "7. hodnota (farba zvýraznenia) nie je číslo: „lavender“"},
        {"short.cfg", "5\r\ntime\r\nArial\r\n",
         "súbor sa končí pred 4. z desiatich hodnôt (tučné písmo)"},
        {"krizovka.tpy", "3 4\r\n*|**\r\n-KOS\r\n*\xC1NO\r\n\r\n*|**\r\n-K__\r\n*__O\r\n",
         "6. hodnota (farba pozadia) nie je číslo: „*|**“"},
    };
    auto form = ShownDialog();
    // Tile 4 is not the default, so a refused file that reset the look instead of leaving it alone
    // would be noticed.
    Click(form->RadioGroup1Buttons->button(4));
    const std::string before = FormatSettingsFile(look);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = ConfigPath(c.name);
        WriteAll(path, c.bytes);
        // The messages pile up across the cases, so they are emptied to count just this one.
        messages_.clear();
        answers_ = {path};
        Click(form->Button4);
        ASSERT_EQ(messages_.size(), 1u);
        // The path is shown with the platform's own separators, so the expected text converts it
        // the same way.
        EXPECT_EQ(messages_[0], Text("Chybný konfiguračný súbor!\n") +
                                    QDir::toNativeSeparators(path) + Text(": ") + Text(c.reason) +
                                    Text("; nastavenia sa nezmenili."));
        EXPECT_EQ(FormatSettingsFile(look), before);
        EXPECT_EQ(look.texture, look.textureTiles[4].get());
        EXPECT_EQ(form->RadioGroup1Buttons->checkedId(), 4);
    }
}

TEST_F(SettingsDialogTest, NegativeTileLeavesNoButtonCheckedAndTheTextureAsItWas) {
    auto form = ShownDialog();
    Click(form->RadioGroup1Buttons->button(4));
    const QString path = ConfigPath("none.cfg");
    // The first value is a negative tile and the rest is valid, so the file as a whole is
    // accepted.
    WriteAll(path, "-5\r\nno\r\nArial\r\nno\r\nno\r\n1\r\n2\r\n3\r\n4\r\n5\r\n");
    answers_ = {path};
    Click(form->Button4);
    const AppearanceSettings& s = look;
    // The look holds -1 and not the -5 from the file: a negative tile becomes the one value for no
    // choice.
    EXPECT_EQ(s.textureIndex, -1);
    // An exclusive button group normally keeps one button checked, so having none is a state of
    // its own, and the click further down shows that the group still works after it.
    EXPECT_EQ(form->RadioGroup1Buttons->checkedButton(), nullptr);
    EXPECT_EQ(s.texture, s.textureTiles[4].get());
    EXPECT_TRUE(messages_.empty());

    // A click chooses a tile again.
    Click(form->RadioGroup1Buttons->button(1));
    EXPECT_EQ(s.texture, s.textureTiles[1].get());
}

TEST_F(SettingsDialogTest, ColoursWithATopByteShowTheirLowBits) {
    TForm4 form(look);
    const QString path = ConfigPath("top.cfg");
    // Mixes the two ways to write a colour, hexadecimal after "$" and signed decimal. Without the
    // top byte, $FF00FF00 is 00FF00, pure green; -16777216 is FF000000 and leaves black; -1 is
    // FFFFFFFF and leaves white.
    WriteAll(path, "0\r\ntime\r\nArial\r\nno\r\nno\r\n$FF00FF00\r\n-16777216\r\n1\r\n2\r\n-1\r\n");
    answers_ = {path};
    form.Button4Click(nullptr);
    EXPECT_TRUE(messages_.empty());
    // The look keeps the value with its top byte; only what is painted drops it.
    EXPECT_EQ(look.backgroundColor, static_cast<Color>(0xFF00FF00u));
    EXPECT_EQ(look.highlightColor, -16777216);
    EXPECT_EQ(SwatchColor(form.Image2), QColor(0, 255, 0));
    EXPECT_EQ(SwatchColor(form.Image3), QColor(0, 0, 0));
    EXPECT_EQ(SampleColor(form), QColor(255, 255, 255));
}

TEST_F(SettingsDialogTest, MissingFileChangesNothingSilently) {
    TForm4 form(look);
    const QString good = ConfigPath("good.cfg");
    WriteAll(good, "2\r\nno\r\nArial\r\nno\r\nno\r\n1\r\n2\r\n3\r\n4\r\n5\r\n");
    // Used up in order by the three clicks below: a good file, one that does not exist, and a
    // cancel that merely shows which name is proposed.
    answers_ = {good, ConfigPath("missing.cfg"), std::nullopt};
    form.Button4Click(nullptr);
    // good.cfg sets this colour to 5. Changing it to 77 by hand would reveal a second click that
    // quietly loaded good.cfg again.
    look.letterColor = 77;
    const std::string before = FormatSettingsFile(look);
    form.Button4Click(nullptr);
    EXPECT_EQ(FormatSettingsFile(look), before);
    EXPECT_TRUE(messages_.empty());
    // The chooser goes back to the name it had before the missing one.
    form.Button4Click(nullptr);
    EXPECT_EQ(requests_.back().presetName, good);
}

// A fifo, a folder or a look far larger than ten lines: one message, and nothing applied.
TEST_F(SettingsDialogTest, WhatIsNoLookFileIsRefusedWithNothingApplied) {
    TForm4 form(look);
    const QString fifo = ConfigPath("fifo.cfg");
    // An ordinary open for reading waits until some process opens the other end of a fifo, and
    // here none does, so a dialog that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = ConfigPath("folder.cfg");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString huge = ConfigPath("huge.cfg");
    // Begins with a valid tile index other than the default 0, so a loader that applied values as
    // it read them would change the look.
    WriteAll(huge, "3\r\n");
    // Grows the file to 2 GiB without writing that much data. The qint64 is needed because 2 << 30
    // is 2147483648, one more than a 32-bit int can hold.
    ASSERT_TRUE(QFile::resize(huge, qint64{2} << 30));
    const std::string before = FormatSettingsFile(look);
    for (const QString& path : {fifo, folder, huge}) {
        messages_.clear();
        answers_ = {path};
        form.Button4Click(nullptr);
        ASSERT_EQ(messages_.size(), 1u) << path.toStdString();
        // Only the beginning is compared, as the rest of the message may differ among the three.
        EXPECT_TRUE(messages_[0].startsWith(Text("Súbor sa nedá otvoriť: "))) << path.toStdString();
        EXPECT_EQ(FormatSettingsFile(look), before) << path.toStdString();
    }
    QFile::remove(fifo);
    QFile::remove(huge);
}

namespace {
// Tile 4 exists but holds no bitmap.
class BrokenTileTest : public SettingsDialogTest {
protected:
    void WriteTile(int n) override {
        // The file is present and readable, so what fails is decoding the picture, not finding it;
        // the other six tiles stay good.
        if (n == 4) {
            WriteAll(TilePath(n), "not a bitmap");
        } else {
            SettingsDialogTest::WriteTile(n);
        }
    }
};
}  // namespace

TEST_F(BrokenTileTest, UnreadableTileStillGivesACellSizedTexture) {
    auto form = ShownDialog();
    // Button ids count from 0, so id 3 is the spoilt tile 4.
    Click(form->RadioGroup1Buttons->button(3));
    const Image* texture = look.texture;
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture, look.textureTiles[3].get());
    // The substitute has the 40 by 32 size of the good tiles, so whatever uses the texture need
    // not handle a null pointer or another size.
    EXPECT_EQ(texture->Width(), 40);
    EXPECT_EQ(texture->Height(), 32);
}
