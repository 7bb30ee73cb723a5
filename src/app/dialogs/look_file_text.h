// What the user is told of a settings file that was not applied.
#pragma once

#include <QString>

class SettingsFileError;

// "Chybný konfiguračný súbor!" and, on a line of its own, the file and what is wrong with it.
QString BadSettingsFileText(const QString& path, const SettingsFileError& fault);
