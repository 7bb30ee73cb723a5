// The settings dialog "Nastavenia": texture, letter font and colours, stopwatch option,
// and saving and reading settings files.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include "model/canvas.h"
#include "model/look.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The dialog shows the look it is given and writes every change into it at once; "OK" closes
// it, "Zrušiť" puts back the look it had when it was opened.
class TForm4 : public QDialog {
    Q_OBJECT

public:
    // The look is the window's, edited in place; it must outlive the dialog.
    explicit TForm4(AppearanceSettings& look, QWidget* parent = nullptr);

    // Loads the textures, resets the settings to their defaults and shows them.
    void FormCreate();
    // Applies the chosen texture.
    void RadioGroup1Click();
    // "OK": closes the dialog.
    void Button1Click();
    // "Zrušiť": the look as it was when the dialog was shown, and the dialog closes.
    void Button10Click();
    // "Font...": the chooser unless sender is this dialog; then the sample is refreshed.
    void Button2Click(QObject* sender);
    // "Ulož...": the save procedure.
    void Button3Click(QObject* sender);
    // "Načítaj...": the load procedure.
    void Button4Click(QObject* sender);
    // "Zmeniť..." of the four background colours: the chooser unless sender is this
    // dialog; then the swatch is refilled.
    void Button5Click(QObject* sender);
    void Button6Click(QObject* sender);
    void Button7Click(QObject* sender);
    void Button8Click(QObject* sender);
    // "Farba...": always the chooser for the letter colour, then the sample.
    void Button9Click(QObject* sender);
    // Brings every control up to the settings in effect without opening any chooser.
    void RefreshDialog();

    // The name the save and the open chooser propose next.
    const QString& SaveDialogFileName() const { return saveDialogFileName_; }
    const QString& OpenDialogFileName() const { return openDialogFileName_; }

    QLabel* Image1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup1Buttons = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Image3 = nullptr;
    QPushButton* Button6 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Image4 = nullptr;
    QPushButton* Button7 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Image5 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button10 = nullptr;

public slots:
    // Esc, like the window manager's close, is "Zrušiť": the look goes back as it was.
    void reject() override { Button10Click(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    // Names and labels for screen readers.
    void NameForReaders();
    // Checks the radio button of textureIndex, or none for -1, and the check box.
    void ShowChoices();
    void ChangeColor(QObject* sender, Color& color, QLabel* swatch);
    // Message boxes go over the dialog when it is shown, else over the main window.
    QWidget* MessageParent();

    QImage strip_;
    // The look when the dialog was shown, for "Zrušiť".
    AppearanceSettings& look_;
    AppearanceSettings shownWith_;
    QString saveDialogFileName_;
    QString openDialogFileName_;
};
