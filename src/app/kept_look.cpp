// Keeping the look: its ten lines in the kept options, read back through the settings reader.
#include "app/kept_look.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>
#include <optional>
#include <sstream>

#include "app/kept_options.h"
#include "io/outside_file.h"
#include "model/look.h"
#include "model/look_file.h"

namespace {
// The look in the lines, applied only whole: a damaged record leaves the look as it was.
bool ApplyLook(const std::string& lines, AppearanceSettings& look) {
    AppearanceSettings read = look;
    std::istringstream in(lines);
    try {
        LoadSettingsFile(in, read);
    } catch (const SettingsFileError&) {
        return false;
    }
    look = read;
    look.ApplyTexture();
    return true;
}

std::optional<std::string> DarkLook(const QString& path) {
    if (!DesktopIsDark()) return std::nullopt;
    try {
        return ReadOutsideFile(path, kLookFileLimit);
    } catch (const OutsideFileError&) {
        // Without the dark look the shipped one stays: nothing the user asked for is lost.
        return std::nullopt;
    }
}
}  // namespace

bool DesktopIsDark() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const Qt::ColorScheme scheme = QGuiApplication::styleHints()->colorScheme();
    if (scheme != Qt::ColorScheme::Unknown) return scheme == Qt::ColorScheme::Dark;
#endif
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

LookKeeper::LookKeeper(AppearanceSettings& look) : look_(look), known_(FormatSettingsFile(look)) {}

bool LookKeeper::Restore(const QString& darkLook) {
    std::optional<std::string> lines = KeptOptions(DefaultKeptOptions()).Look();
    if (!lines) lines = DarkLook(darkLook);
    const bool changed = lines && ApplyLook(*lines, look_);
    known_ = FormatSettingsFile(look_);
    return changed;
}

void LookKeeper::KeepIfChanged() {
    std::string now = FormatSettingsFile(look_);
    if (now == known_) return;
    KeptOptions(DefaultKeptOptions()).SetLook(now);
    known_ = std::move(now);
}
