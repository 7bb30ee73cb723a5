// Qt's Slovak catalogues, and our own words for the buttons they leave in English.
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>

namespace {

struct Missing {
    const char* context;
    const char* source;
    const char* slovak;
};

// The standard buttons of every dialog, which Qt 6.4's "qtbase_sk" lacks, and the rest.
const Missing MISSING[] = {
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "&OK", "&OK"},
    {"QPlatformTheme", "Save", "Uložiť"},
    {"QPlatformTheme", "&Save", "&Uložiť"},
    {"QPlatformTheme", "Save All", "Uložiť všetko"},
    {"QPlatformTheme", "Open", "Otvoriť"},
    {"QPlatformTheme", "&Open", "&Otvoriť"},
    {"QPlatformTheme", "&Yes", "&Áno"},
    {"QPlatformTheme", "Yes to &All", "Áno &všetkým"},
    {"QPlatformTheme", "&No", "&Nie"},
    {"QPlatformTheme", "N&o to All", "Ni&e všetkým"},
    {"QPlatformTheme", "Abort", "Prerušiť"},
    {"QPlatformTheme", "Retry", "Skúsiť znova"},
    {"QPlatformTheme", "Ignore", "Ignorovať"},
    {"QPlatformTheme", "Close", "Zavrieť"},
    {"QPlatformTheme", "&Close", "&Zavrieť"},
    {"QPlatformTheme", "Cancel", "Zrušiť"},
    {"QPlatformTheme", "&Cancel", "&Zrušiť"},
    {"QPlatformTheme", "Discard", "Zahodiť"},
    {"QPlatformTheme", "Help", "Pomocník"},
    {"QPlatformTheme", "Apply", "Použiť"},
    {"QPlatformTheme", "Reset", "Obnoviť"},
    {"QPlatformTheme", "Restore Defaults", "Obnoviť predvolené"},
    // The colour chooser's picker, added to Qt after the catalogue was made.
    {"QColorDialog", "&Pick Screen Color", "&Vybrať farbu z obrazovky"},
    {"QColorDialog", "Cursor at %1, %2\nPress ESC to cancel",
     "Kurzor na %1, %2\nStlačením Esc zrušíte"},
};

class MissingTexts : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        if (context == nullptr || sourceText == nullptr) return {};
        for (const Missing& entry : MISSING) {
            if (std::strcmp(entry.context, context) == 0 &&
                std::strcmp(entry.source, sourceText) == 0) {
                return QString::fromUtf8(entry.slovak);
            }
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

SlovakQtTexts::SlovakQtTexts() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt" is the catalogue that pulls in every module's own (qtbase and the rest).
    for (const char* name : {"qt_sk", "qtbase_sk"}) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QString::fromLatin1(name), folder)) continue;
        QCoreApplication::installTranslator(translator.get());
        translators_.push_back(std::move(translator));
        break;
    }
    // Installed last, asked first; it answers only what the catalogues lack.
    auto ours = std::make_unique<MissingTexts>();
    QCoreApplication::installTranslator(ours.get());
    translators_.push_back(std::move(ours));
}

SlovakQtTexts::~SlovakQtTexts() {
    for (const auto& translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
}
