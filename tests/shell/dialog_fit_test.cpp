// Every text of the program's dialogs fits its control and every title its window; the same
// test runs again at twice the size (QT_SCALE_FACTOR=2).
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/config_form.h"
#include "app/dialogs/fill_dialog.h"
#include "app/dialogs/new_puzzle_dialog.h"
#include "app/dialogs/rozmery.h"
#include "shell_fixture.h"

namespace {

// The widest line of a text, without the access key's "&".
int TextWidth(const QFontMetrics& metrics, QString text) {
    text.remove(QLatin1Char('&'));
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The dialog as it is shown now.
void ExpectShownTextsFit(QWidget* dialog) {
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
        EXPECT_LE(TextWidth(label->fontMetrics(), label->text()), label->contentsRect().width())
            << label->text().toStdString();
    }
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        // Push buttons need a little room beside the text for their frame; check and radio
        // buttons room for their box.
        const bool box = qobject_cast<const QCheckBox*>(button) != nullptr ||
                         qobject_cast<const QRadioButton*>(button) != nullptr;
        const int needed =
            box ? button->sizeHint().width() : TextWidth(button->fontMetrics(), button->text()) + 6;
        EXPECT_LE(needed, button->width()) << button->text().toStdString();
    }
    EXPECT_LE(TextWidth(dialog->fontMetrics(), dialog->windowTitle()) + 100, dialog->width())
        << "title " << dialog->windowTitle().toStdString();
}

void ExpectTextsFit(QWidget* dialog, const char* name) {
    SCOPED_TRACE(name);
    dialog->show();
    QCoreApplication::processEvents();
    ExpectShownTextsFit(dialog);
    dialog->hide();
}

TEST_F(ShellTest, DialogFitEveryTextFitsItsControl) {
    StartProgram();
    TForm2 dimensions;
    ExpectTextsFit(&dimensions, "Rozmery");
    TForm4 settings(form->Look());
    ExpectTextsFit(&settings, "Nastavenia");
    PrintChoiceDialog print(nullptr, PrintChoice{}, true);
    ExpectTextsFit(&print, "Tlač");
    FillDialog fill(nullptr);
    ExpectTextsFit(&fill, "Vyplň automaticky");
    NewPuzzleDialog newPuzzle(nullptr);
    ExpectTextsFit(&newPuzzle, "Nová krížovka na lúštenie");
    QProgressDialog progress(QStringLiteral("Hľadám slová..."), QStringLiteral("Zrušiť"), 0, 0);
    progress.setWindowTitle(QStringLiteral("Vyplň automaticky"));
    FitTitle(progress);
    ExpectTextsFit(&progress, "progress");

    // A message box of the program, as ShowMessageBox shows it.
    SetMessageBoxHook(nullptr);
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        SCOPED_TRACE("message box");
        ExpectShownTextsFit(box);
        box->accept();
    });
    ShowMessageBox(nullptr, QStringLiteral("Chybný súbor!"));
    EXPECT_TRUE(seen);
}

}  // namespace
