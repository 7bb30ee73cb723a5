// Every dialog speaks Slovak: Qt's own choosers and message boxes included.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <functional>

#include "app/dialogs/choosers.h"
#include "app/platform.h"
#include "app/translations.h"

namespace {

// Texts Qt shows in English where no catalogue answers for them ("OK" is Slovak too).
const QStringList ENGLISH = {
    QStringLiteral("Cancel"),
    QStringLiteral("&Cancel"),
    QStringLiteral("Open"),
    QStringLiteral("&Open"),
    QStringLiteral("Save"),
    QStringLiteral("&Save"),
    QStringLiteral("&Yes"),
    QStringLiteral("&No"),
    QStringLiteral("Yes"),
    QStringLiteral("No"),
    QStringLiteral("Close"),
    QStringLiteral("&Close"),
    QStringLiteral("Help"),
    QStringLiteral("Apply"),
    QStringLiteral("Reset"),
    QStringLiteral("&Choose"),
    QStringLiteral("Look in:"),
    QStringLiteral("File &name:"),
    QStringLiteral("Files of type:"),
    QStringLiteral("&Basic colors"),
    QStringLiteral("&Custom colors"),
    QStringLiteral("&Add to Custom Colors"),
    QStringLiteral("&Pick Screen Color"),
};

// The texts of the buttons and labels the next modal dialog shows; then it is closed.
QStringList TextsOfNextDialog(const std::function<void()>& open) {
    QStringList texts;
    // Queued before open() is called, because open() does not return while its modal dialog is up.
    // The timer fires inside the dialog's own event loop, when the dialog is already the active
    // modal widget.
    QTimer::singleShot(0, [&texts] {
        QWidget* dialog = QApplication::activeModalWidget();
        // With no modal dialog up, the list stays empty, and the caller treats an empty list as a
        // failure.
        if (dialog == nullptr) return;
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            // Children hidden inside the dialog are skipped, since their texts are not what a user
            // would read.
            if (button->isVisibleTo(dialog) && !button->text().isEmpty()) texts << button->text();
        }
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->isVisibleTo(dialog) && !label->text().isEmpty()) texts << label->text();
        }
        // Ending the dialog is what lets open() return. Rejecting it answers like a cancel, so
        // nothing is chosen.
        if (auto* box = qobject_cast<QDialog*>(dialog)) {
            box->reject();
        } else {
            dialog->close();
        }
    });
    // Blocks until the timer above has read and closed the dialog; by then texts is filled.
    open();
    return texts;
}

TEST(DialogLanguage, EveryButtonOfEveryDialogIsSlovak) {
    // Kept in a named variable for the whole test, so it exists while each of the dialogs below is
    // built and shown.
    const SlovakQtTexts slovak;
    // A name for the failure trace and a call that opens one dialog and waits for it to end.
    struct Case {
        const char* name;
        std::function<void()> open;
    } const cases[] = {
        {"open chooser",
         [] {
             RunFileDialog(nullptr,
                           {false, QStringLiteral("tichopisy|*.tpy"), QString(), QString()});
         }},
        {"save chooser",
         [] {
             RunFileDialog(nullptr,
                           {true, QStringLiteral("tichopisy|*.tpy"), QString(), QString()});
         }},
        {"message", [] { ShowMessageBox(nullptr, QStringLiteral("Správa")); }},
        {"question", [] { AskYesNo(nullptr, QStringLiteral("Otázka?")); }},
        {"colour chooser", [] { RunColorChooser(nullptr, 0); }},
        {"font chooser",
         [] {
             RunFontChooser(nullptr, FontSpec{"MS Sans Serif", false, false});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList texts = TextsOfNextDialog(c.open);
        // Without this check an empty list would pass, as the loop below would have nothing to
        // compare.
        EXPECT_FALSE(texts.isEmpty());
        // Setting SHOW_TEXTS to any value prints what was collected, which helps when a new Qt
        // text has to be added to ENGLISH.
        if (qEnvironmentVariableIsSet("SHOW_TEXTS")) qInfo() << c.name << texts;
        for (const QString& text : texts) {
            // The whole text is compared, access key included, which is why ENGLISH holds both
            // "Cancel" and "&Cancel". An English text missing from that list goes unnoticed.
            EXPECT_FALSE(ENGLISH.contains(text)) << text.toStdString();
        }
    }
}

}  // namespace
