// The help page "Ovládanie programu" lists every command of every menu, in the menus' order.
#include <QMenuBar>
#include <QRegularExpression>

#include "shell_fixture.h"

namespace {

// The argument is a copy, so the menu's own text stays untouched. The page has no access keys, so
// "&Koniec" must become "Koniec" before the two sides can be equal.
QString WithoutAccessKey(QString text) { return text.remove(QLatin1Char('&')); }

// The first column of the table under each "Ponuka X" heading, by menu name.
std::map<QString, QStringList> HelpCommands() {
    QFile page(QStringLiteral(TICHOPISY_SOURCE_DIR "/data/dokument/help/control.html"));
    EXPECT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // Heading and table may lie on different lines, so the dot matches line ends too. The lazy
    // quantifiers stop at the nearest table and its own end tag; greedy ones would run on to the
    // last table of the page.
    const QRegularExpression menu(QStringLiteral("<h2>Ponuka ([^<]+)</h2>.*?<table>(.*?)</table>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    // Only a cell directly after the row's start tag is captured, so the later columns stay out.
    const QRegularExpression row(QStringLiteral("<tr><td>([^<]*)</td>"));
    std::map<QString, QStringList> commands;
    for (const auto& table : menu.globalMatch(html)) {
        QStringList& names = commands[table.captured(1)];
        for (const auto& cell : row.globalMatch(table.captured(2))) {
            names << cell.captured(1).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        }
    }
    return commands;
}

TEST_F(ShellTest, TheHelpListsEveryMenuCommand) {
    StartProgram();
    std::map<QString, QStringList> inMenus;
    for (const QAction* top : form->menuBar()->actions()) {
        if (top->menu() == nullptr) continue;
        QStringList& names = inMenus[WithoutAccessKey(top->text())];
        for (const QAction* item : top->menu()->actions()) {
            if (!item->isSeparator()) names << WithoutAccessKey(item->text());
        }
    }
    const std::map<QString, QStringList> inHelp = HelpCommands();
    // Fixing the number of menus keeps the loop below from passing on an empty or shortened menu
    // bar.
    ASSERT_EQ(inMenus.size(), 7u);
    for (const auto& [menu, names] : inMenus) {
        SCOPED_TRACE(menu.toStdString());
        const auto found = inHelp.find(menu);
        ASSERT_NE(found, inHelp.end()) << "no table for the menu";
        // List equality also compares order, so a command that is missing, extra or out of place
        // fails. On failure the help's list is printed first, then the menu's.
        EXPECT_EQ(found->second, names)
            << found->second.join(QLatin1Char('|')).toStdString() << "\n"
            << names.join(QLatin1Char('|')).toStdString();
    }
}

}  // namespace
