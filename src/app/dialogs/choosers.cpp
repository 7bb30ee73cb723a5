// The real font and colour choosers, and the hooks that stand in for them in tests.
#include "app/dialogs/choosers.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QLabel>

#include "io/qtext.h"
#include "model/look_file.h"
#include "render/qtcanvas.h"

namespace {
FontChooserHook& fontHook() {
    static FontChooserHook hook;
    return hook;
}
ColorChooserHook& colorHook() {
    static ColorChooserHook hook;
    return hook;
}
constexpr int LETTER_POINTS = 13;
}  // namespace

std::optional<FontSpec> RunFontChooser(QWidget* parent, const FontSpec& current) {
    if (fontHook()) return fontHook()(current);
    QFont initial(FromCp1250(current.face), LETTER_POINTS);
    initial.setBold(current.bold);
    initial.setItalic(current.italic);
    // A face this system lacks (the default one, on most) would make the chooser start
    // on its first family in regular style; start on the face the letters are drawn in.
    if (!QFontDatabase::hasFamily(initial.family())) initial.setFamily(QFontInfo(initial).family());
    // Only what the letters keep is offered: they are always drawn at 13 points, with no
    // underline or strike-out, so Qt's chooser with its sizes and effects would mislead.
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Písmo"));
    auto* face = new QFontComboBox(&dialog);
    face->setObjectName(QStringLiteral("face"));
    face->setCurrentFont(initial);
    auto* bold = new QCheckBox(QStringLiteral("&Tučné"), &dialog);
    bold->setObjectName(QStringLiteral("bold"));
    bold->setChecked(current.bold);
    auto* italic = new QCheckBox(QStringLiteral("&Kurzíva"), &dialog);
    italic->setObjectName(QStringLiteral("italic"));
    italic->setChecked(current.italic);
    auto* sample = new QLabel(QStringLiteral("KRÍŽOVKA"), &dialog);
    sample->setObjectName(QStringLiteral("sample"));
    sample->setMinimumHeight(40);
    const auto showSample = [=] {
        QFont font = face->currentFont();
        font.setPointSize(LETTER_POINTS);
        font.setBold(bold->isChecked());
        font.setItalic(italic->isChecked());
        sample->setFont(font);
    };
    QObject::connect(face, &QFontComboBox::currentFontChanged, &dialog, showSample);
    QObject::connect(bold, &QCheckBox::toggled, &dialog, showSample);
    QObject::connect(italic, &QCheckBox::toggled, &dialog, showSample);
    showSample();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QFormLayout(&dialog);
    layout->addRow(QStringLiteral("&Písmo:"), face);
    layout->addRow(QString(), bold);
    layout->addRow(QString(), italic);
    layout->addRow(sample);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    FontSpec font{ToCp1250(face->currentFont().family()).substr(0, MAX_FACE_NAME),
                  bold->isChecked(), italic->isChecked()};
    if (font.face.empty()) font.face = current.face;
    return font;
}

std::optional<Color> RunColorChooser(QWidget* parent, Color current) {
    if (colorHook()) return colorHook()(current);
    const QColor chosen = QColorDialog::getColor(ToQColor(current), parent);
    if (!chosen.isValid()) return std::nullopt;
    return FromQColor(chosen);
}

void SetFontChooserHook(FontChooserHook hook) { fontHook() = std::move(hook); }

void SetColorChooserHook(ColorChooserHook hook) { colorHook() = std::move(hook); }
