// The look kept from one run to the next: the one last chosen, or a dark one on a dark desktop
// at the first start.
#pragma once

#include <QString>
#include <string>

struct AppearanceSettings;

class LookKeeper {
public:
    // The look is the window's; it must outlive the keeper.
    explicit LookKeeper(AppearanceSettings& look);

    // At start, once the settings dialog has put the shipped look in place: the look of the
    // last run, or, when none was ever chosen and the desktop is dark, the look in the file
    // darkLook. True when the look changed.
    bool Restore(const QString& darkLook);
    // After a settings command: a look other than the one before it is kept for the next run.
    void KeepIfChanged();

private:
    AppearanceSettings& look_;
    // The look as the last restore or keep left it, as the lines of a settings file.
    std::string known_;
};

// Whether the desktop shows light text on a dark ground.
bool DesktopIsDark();
