// Conversions between the program's Windows-1250 bytes and Qt's strings.
#pragma once

#include <QString>
#include <string>

#include "model/text1250.h"

inline QString FromCp1250(const std::string& cp1250) {
    return QString::fromStdU16String(DecodeCp1250(cp1250));
}

inline std::string ToCp1250(const QString& text) { return EncodeCp1250(text.toStdU16String()); }

// Text that says its encoding, to show.
inline QString ToQString(const Cp1250Text& text) { return FromCp1250(text.bytes); }
inline QString ToQString(const Utf8Text& text) { return QString::fromStdString(text.bytes); }
