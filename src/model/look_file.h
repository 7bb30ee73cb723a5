// The settings file: ten CR LF lines holding one set of appearance settings.
#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "model/look.h"
#include "model/text1250.h"

// A settings file that cannot be read as numbers where numbers belong. What it tells may
// quote the file, whose bytes are Windows-1250.
class SettingsFileError : public TextError {
public:
    explicit SettingsFileError(const std::string& cp1250) : TextError(Cp1250Text{cp1250}) {}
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
