// The real font and colour choosers, and the hooks that stand in for them in tests.
#include "settings/choosers.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>

#include "settings/config_file.h"
#include "platform/qtcanvas.h"
#include "platform/qtext.h"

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
    bool ok = false;
    // Qt's chooser cannot limit the size or hide the effects; only face, bold and
    // italic are taken from what it returns, the letters are always drawn at 13 points.
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
    if (!ok) return std::nullopt;
    FontSpec font{ToCp1250(chosen.family()).substr(0, MAX_FACE_NAME), chosen.bold(),
                  chosen.italic()};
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
