// Each dialog from the keyboard alone: where Tab goes, what a reader hears there, and Esc.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/dialogs/collection_dialog.h"
#include "app/dialogs/config_form.h"
#include "app/dialogs/fill_dialog.h"
#include "app/dialogs/help_window.h"
#include "app/dialogs/print_dialog.h"
#include "app/dialogs/rozmery.h"
#include "app/dialogs/slovnik.h"
#include "model/look.h"

namespace {

QString NameOf(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The names Tab reaches, from the widget that has the keyboard when the window opens, once
// round.
QStringList TabWalk(QWidget* window) {
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    QStringList names;
    QWidget* first = QApplication::focusWidget();
    EXPECT_NE(first, nullptr);
    // Bounded: a dialog has fewer stops than this, and a cycle ends the walk sooner.
    for (int step = 0; step < 40 && first != nullptr; ++step) {
        QWidget* here = QApplication::focusWidget();
        names << NameOf(here);
        QTest::keyClick(here, Qt::Key_Tab);
        if (QApplication::focusWidget() == first) break;
    }
    return names;
}

// Every label that names a field is tied to it.
void ExpectLabelsTied(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisible()) continue;
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
    }
}

struct Walk {
    const char* dialog;
    std::function<std::unique_ptr<QWidget>()> make;
    QStringList order;
    bool escCloses;
};

TEST(DialogWalk, TabOrderNamesAndEsc) {
    AppearanceSettings look;
    const Walk walks[] = {
        {"Rozmery",
         [] { return std::make_unique<TForm2>(); },
         {"Šírka:", "Výška:", "OK", "Zrušiť"},
         true},
        {"Nastavenia",
         [&look] { return std::make_unique<TForm4>(look); },
         {"Vzor 1", "Zobrazovať stopky v titulku okna", "Font písma...", "Farba písma...",
          "Zmeniť pozadie...", "Zmeniť zvýraznenie...", "Zmeniť aktuálne...", "Zmeniť tajničku...",
          "Ulož...", "Načítaj...", "OK", "Zrušiť"},
         true},
        // A combo box is named by what it shows, its label tied to it as its relation.
        {"Vyplň",
         [] { return std::make_unique<FillDialog>(nullptr); },
         {"Slovenský", "zachovať rozloženie legendy", "iba jednoznačné riešenie", "stredná",
          "Najnižšie skóre slova:", "Nepoužiť slová zo súboru:", "Vybrať...", "Semienko:", "Vyplň",
          "Zrušiť"},
         true},
        // The dictionary: the pattern, its search, the mode (one stop for both), the words.
        {"Slovník",
         [] { return std::make_unique<TForm3>(); },
         {"Vzor slova", "Hľadaj", "podľa vzoru", "Nájdené slová"},
         true},
        {"Tlač",
         [] { return std::make_unique<PrintChoiceDialog>(nullptr, PrintChoice{}, true); },
         {},
         true},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.dialog);
        std::unique_ptr<QWidget> window = walk.make();
        const QStringList order = TabWalk(window.get());
        std::printf("%s: %s\n", walk.dialog, qPrintable(order.join(QStringLiteral(" | "))));
        if (!walk.order.isEmpty()) {
            EXPECT_EQ(order, walk.order);
        }
        EXPECT_FALSE(order.contains(QString())) << "a stop without a name";
        EXPECT_EQ(order.size(), QSet<QString>(order.begin(), order.end()).size())
            << "two stops of the same name";
        ExpectLabelsTied(window.get());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(window->isVisible(), !walk.escCloses);
    }
}

// A dialog that runs by itself: walked while it is up, closed by Esc, after which it returns.
TEST(DialogWalk, CollectionDialogWhileItRuns) {
    QStringList order;
    bool labelsTied = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        order = TabWalk(dialog);
        ExpectLabelsTied(dialog);
        labelsTied = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    RunCollectionDialog(nullptr);
    EXPECT_TRUE(labelsTied);
    std::printf("Vytvor zbierku: %s\n", qPrintable(order.join(QStringLiteral(" | "))));
    EXPECT_FALSE(order.contains(QString())) << "a stop without a name";
    EXPECT_EQ(order.size(), QSet<QString>(order.begin(), order.end()).size())
        << qPrintable(order.join(QStringLiteral(" | ")));
}

TEST(DialogWalk, HelpClosesWithEscAndCtrlW) {
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        HelpWindow help(QStringLiteral("/nonexistent/index.html"));
        help.ShowPage(QStringLiteral("/nonexistent/index.html"));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
        QTest::keySequence(QApplication::focusWidget(), key);
        EXPECT_FALSE(help.isVisible()) << key.toString().toStdString();
    }
}

}  // namespace
