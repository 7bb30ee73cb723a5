// The settings file: ten CR LF lines holding one set of appearance settings.
#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/look.h"
#include "model/text1250.h"

// A settings file that is not one whole and valid set: what is wrong, and at which of its ten
// values (1 to 10; 0 for a read error of the system). Its text quotes a bad number's bytes,
// which are Windows-1250, in UTF-8.
class SettingsFileError : public TextError {
public:
    enum class Fault { Empty, EndsEarly, BadNumber, ReadError };

    SettingsFileError(Fault fault, int value, std::string found = {})
        : TextError(fault == Fault::BadNumber ? AsUtf8(Cp1250Text{"bad number: " + found})
                                              : Utf8Text{"bad settings file"}),
          fault_(fault),
          value_(value),
          found_(std::move(found)) {}

    Fault fault() const { return fault_; }
    int value() const { return value_; }
    // The Windows-1250 text read where a number belongs, for BadNumber.
    const std::string& found() const { return found_; }

private:
    Fault fault_;
    int value_;
    std::string found_;
};

// Face names longer than this are cut; the platform's font records hold no more.
constexpr std::size_t MAX_FACE_NAME = 31;

// The ten lines of the file, each ended by CR LF.
std::string FormatSettingsFile(const AppearanceSettings& settings);
void SaveSettingsFile(std::ostream& out, const AppearanceSettings& settings);

// Reads the ten values and puts them into settings only once all ten are read: a file that
// ends before its tenth value, holds something else than a 32-bit integer where one belongs,
// or fails to read throws SettingsFileError and changes nothing.
void LoadSettingsFile(std::istream& in, AppearanceSettings& settings);
