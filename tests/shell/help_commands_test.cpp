// The help: the page "Ovládanie programu" lists every menu command; the window names the help once.
#include <QMenuBar>
#include <QRegularExpression>

#include "app/dialogs/help_window.h"
#include "shell_fixture.h"

namespace {

// Removes each ampersand, so "&Jeden" becomes "Jeden" and a caption can be compared with the
// help's plain text.
QString WithoutAccessKey(QString text) { return text.remove(QLatin1Char('&')); }

// The first column of the table under each "Ponuka X" heading, by menu name.
std::map<QString, QStringList> HelpCommands() {
    QFile page(QStringLiteral(TICHOPISY_SOURCE_DIR "/data/dokument/help/control.html"));
    // EXPECT, because ASSERT needs a function returning void. If the page cannot be opened the map
    // comes back empty, and the caller stops at its first menu.
    EXPECT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // The lazy gaps pair a heading with the nearest table after it, across line breaks. A heading
    // without its own table would take the next menu's.
    const QRegularExpression menu(QStringLiteral("<h2>Ponuka ([^<]+)</h2>.*?<table>(.*?)</table>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression row(QStringLiteral("<tr><td>([^<]*)</td>"));
    std::map<QString, QStringList> commands;
    for (const auto& table : menu.globalMatch(html)) {
        QStringList& names = commands[table.captured(1)];
        for (const auto& cell : row.globalMatch(table.captured(2))) {
            // Only "&lt;" is decoded; any other entity stays as written and would not match a
            // caption.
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
            // A submenu counts by its own caption; its items are not looked into.
            if (!item->isSeparator()) names << WithoutAccessKey(item->text());
        }
    }
    const std::map<QString, QStringList> inHelp = HelpCommands();
    ASSERT_EQ(inMenus.size(), 7u);
    // Goes from the menus to the help, so a table for a menu the program lacks goes unnoticed.
    for (const auto& [menu, names] : inMenus) {
        SCOPED_TRACE(menu.toStdString());
        const auto found = inHelp.find(menu);
        ASSERT_NE(found, inHelp.end()) << "no table for the menu";
        // List equality includes order: the help's rows must follow the menu's.
        EXPECT_EQ(found->second, names)
            << found->second.join(QLatin1Char('|')).toStdString() << "\n"
            << names.join(QLatin1Char('|')).toStdString();
    }
}

}  // namespace

namespace {

// The window's title names the help once, whichever shipped page it shows.
TEST_F(ShellTest, TheHelpWindowsTitleSaysNapovedaOnce) {
    const QDir shipped(QStringLiteral(TICHOPISY_SOURCE_DIR "/data/dokument/help"));
    ASSERT_TRUE(QDir(Path(QString())).mkpath(QStringLiteral("dokument/help")));
    for (const QString& name : shipped.entryList({QStringLiteral("*.html")})) {
        // QFile::copy does not overwrite: a page already in the target folder fails the test.
        ASSERT_TRUE(
            QFile::copy(shipped.filePath(name), Path(QStringLiteral("dokument/help/") + name)));
    }
    StartProgram();
    for (const char* item :
         {"helpindex", "whatis", "howto", "tips", "Rieenie1", "Navrhovanie1", "about"}) {
        SCOPED_TRACE(item);
        Action(item)->trigger();
        const auto* help = form->findChild<HelpWindow*>();
        ASSERT_NE(help, nullptr);
        // Counts matches with case, so a title without the word fails as a doubled one does.
        EXPECT_EQ(help->windowTitle().count(QStringLiteral("Nápoveda")), 1)
            << help->windowTitle().toStdString();
    }
}

}  // namespace
