// Slovak texts for Qt's own dialogs: Qt's catalogues, and what they lack.
#pragma once

#include <memory>
#include <vector>

class QTranslator;

// While it lives, every Qt dialog (file choosers, message boxes, colour and font choosers)
// speaks Slovak.
class SlovakQtTexts {
public:
    SlovakQtTexts();
    ~SlovakQtTexts();
    SlovakQtTexts(const SlovakQtTexts&) = delete;
    SlovakQtTexts& operator=(const SlovakQtTexts&) = delete;

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
};
