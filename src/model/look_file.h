// The settings file: ten CR LF lines holding one set of appearance settings.
#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "model/look.h"
#include "model/text1250.h"

// A settings file that cannot be read as numbers where numbers belong. A quote of the file
// is Windows-1250 text; the reader's own words are UTF-8.
class SettingsFileError : public TextError {
public:
    using TextError::TextError;
    explicit SettingsFileError(const std::string& utf8) : TextError(Utf8Text{utf8}) {}
};

// Face names longer than this are cut; the platform's font records hold no more.
constexpr std::size_t MAX_FACE_NAME = 31;

// The ten lines of the file, each ended by CR LF.
std::string FormatSettingsFile(const AppearanceSettings& settings);
void SaveSettingsFile(std::ostream& out, const AppearanceSettings& settings);

// Reads the ten values into settings, each the moment it has been read, so a fault
// in a later line leaves the earlier values in effect. Throws SettingsFileError on a
// value that is not a 32-bit integer where one belongs, or when the stream fails.
void LoadSettingsFile(std::istream& in, AppearanceSettings& settings);
