// The kept options in a settings file of their own, read and written whole value by value.
#include "app/kept_options.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "model/file_gate.h"

namespace {
const QString NEXT_WORD = QStringLiteral("pomocky/dalsie_slovo");
const QString LOOK = QStringLiteral("vzhlad/nastavenia");
}  // namespace

QString DefaultKeptOptions() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/moznosti.ini");
}

bool KeptOptions::NextWord() const {
    return Value(NEXT_WORD).value_or(QStringLiteral("1")) != QStringLiteral("0");
}

void KeptOptions::SetNextWord(bool on) {
    Keep(NEXT_WORD, on ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<std::string> KeptOptions::Look() const {
    const std::optional<QString> look = Value(LOOK);
    if (!look) return std::nullopt;
    // Kept as Latin-1 so that each Windows-1250 byte of the font's name comes back as it was.
    return look->toLatin1().toStdString();
}

void KeptOptions::SetLook(const std::string& settingsFileText) {
    Keep(LOOK, QString::fromLatin1(settingsFileText.data(),
                                   static_cast<qsizetype>(settingsFileText.size())));
}

std::optional<QString> KeptOptions::Value(const QString& key) const {
    // The settings library would wait on a fifo and read a file of any size.
    const FileRefusal refusal =
        GatedFileProblem(QFile::encodeName(file_).toStdString(), kRecordFileLimit, nullptr);
    if (refusal != FileRefusal::None) return std::nullopt;
    const QSettings settings(file_, QSettings::IniFormat);
    if (!settings.contains(key)) return std::nullopt;
    return settings.value(key).toString();
}

void KeptOptions::Keep(const QString& key, const QString& value) {
    // The library writes through a link; what stands there that is not our file goes first.
    if (ClearOwnFileName(QFile::encodeName(file_).toStdString()) != 0) return;
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(key, value);
}
