// What the user is told of a settings file that was not applied.
#include "app/dialogs/look_file_text.h"

#include <QDir>
#include <array>

#include "io/qtext.h"
#include "model/look_file.h"

namespace {
// The ten values in the order of the file, named as the settings dialog shows them.
QString ValueName(int value) {
    // The position is the meaning: value 1 is "textúra legendy" and value 10 "farba písmen", so
    // the order must follow the file's.
    static const std::array<const char*, 10> names{"textúra legendy",
                                                   "stopky",
                                                   "font",
                                                   "tučné písmo",
                                                   "kurzíva",
                                                   "farba pozadia",
                                                   "farba zvýraznenia",
                                                   "farba aktuálneho políčka",
                                                   "farba tajničky",
                                                   "farba písmen"};
    // Values count from 1 and the array from 0; a number outside 1 to 10 gives an empty name
    // instead of an exception from at().
    return value >= 1 && value <= 10 ? QString::fromUtf8(names.at(value - 1)) : QString();
}

QString Reason(const SettingsFileError& fault) {
    constexpr int SHOWN = 20;  // of what stands where a number belongs
    switch (fault.fault()) {
        case SettingsFileError::Fault::Empty:
            return QStringLiteral("súbor je prázdny");
        case SettingsFileError::Fault::EndsEarly:
            // For value 3 the text says the file ends before the 3rd of ten values (font).
            return QStringLiteral("súbor sa končí pred %1. z desiatich hodnôt (%2)")
                .arg(fault.value())
                .arg(ValueName(fault.value()));
        case SettingsFileError::Fault::BadNumber:
            // The name and the found text go in with one arg call, so a "%2" within the found text
            // is not taken for a placeholder. The bytes are decoded from CP1250 before the cut,
            // which therefore counts characters.
            return QStringLiteral("%1. hodnota (%2) nie je číslo: „%3“")
                .arg(fault.value())
                .arg(ValueName(fault.value()), FromCp1250(fault.found()).left(SHOWN));
        case SettingsFileError::Fault::ReadError:
            break;
    }
    return QStringLiteral("súbor sa nedá prečítať");
}
}  // namespace

QString BadSettingsFileText(const QString& path, const SettingsFileError& fault) {
    // One arg call fills both places, so a path containing "%2" is shown as it is.
    return QString::fromUtf8("Chybný konfiguračný súbor!\n%1: %2; nastavenia sa nezmenili.")
        .arg(QDir::toNativeSeparators(path), Reason(fault));
}
