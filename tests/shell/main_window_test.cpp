// The main window driven as a user would: start-up, modes and menus, stopwatch, window size.
#include <QDesktopServices>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTimer>

#include "app/dialogs/help_window.h"
#include "shell_fixture.h"

namespace {
// Starts a fresh main window for each test, usually reads a crossword into it, runs commands, then
// compares what the user could see with what the program holds. Commands reach their handlers
// either directly inside form->Guarded, which turns an exception into a message, or by triggering
// the menu item. Time comes from the fixture's clock, in milliseconds: a test moves it forward and
// calls Tick before it reads the caption. Messages gather in a list that is compared whole, so one
// message too many fails as surely as a missing one. Usable and Expected compare the state of the
// menu items for the modes "none", "solving" and "design".
const QString MISSING_IMAGES = QStringLiteral("Súbor nenájdený: Chýbajú obrázky.");

TEST_F(ShellTest, StartsOnTheIntroScreenWithTheDocumentItemsDisabled) {
    StartProgram();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Usable(), Expected("none"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy"));
    EXPECT_FALSE(TitleTimer()->isActive());
    EXPECT_FALSE(Action("dodiff")->isChecked());
    EXPECT_EQ(openCrossword(), nullptr);
    // The intro picture is 200 wide: 235 would be too narrow, so the window is 350.
    EXPECT_EQ(form->RequestedOuterSize(), QSize(350, INTRO_HEIGHT + 75));
    const QImage shown = Picture()->grab().toImage();
    // The picture is drawn 30 pixels in from the left, so x = 30 is its first column and x = 29
    // must still show the window's own colour.
    EXPECT_EQ(shown.pixelColor(30, 5), QColor(200, 170, 120));
    EXPECT_EQ(shown.pixelColor(29, 5), form->palette().color(QPalette::Window));
}

TEST_F(ShellTest, EveryItemHasAPictureOfItsOwnAndAShortcutOfItsOwn) {
    StartProgram();
    std::map<QString, QString> pictureOwners;
    std::map<QKeySequence, QString> shortcutOwners;
    // Each top-level entry has to open a menu, because menu() is used without a null check. Only
    // the direct items of each menu are visited.
    for (QAction* top : form->menuBar()->actions()) {
        for (QAction* item : top->menu()->actions()) {
            if (item->isSeparator()) continue;
            const QString name = item->objectName();
            ASSERT_FALSE(item->icon().isNull()) << name.toStdString();
            const QImage picture = item->icon().pixmap(16, 16).toImage();
            // The key spells out the 16 x 16 pixels, so two icons count as the same when they look
            // the same, even if they were loaded separately.
            QString key;
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) key += QString::number(picture.pixel(x, y), 16);
            }
            // The two "Vyznačovanie slova" items share their handler and their picture, and
            // so do the two "Over jednoznačnosť" items.
            if (name != QStringLiteral("Vyznaovanieslova1") && name != QStringLiteral("unique2")) {
                // emplace keeps the first owner and returns false for a repeated key, so the
                // failure text names both the later item and the one that already had the picture.
                EXPECT_TRUE(pictureOwners.emplace(key, name).second)
                    << name.toStdString() << " looks like " << pictureOwners[key].toStdString();
            }
            // Items without a shortcut are left out, as their empty sequences would all count as
            // duplicates of one another.
            if (!item->shortcut().isEmpty()) {
                EXPECT_TRUE(shortcutOwners.emplace(item->shortcut(), name).second)
                    << name.toStdString();
            }
        }
    }
    // A repeated shortcut is not added to the map, so this is the number of different shortcuts.
    // Adding or removing a shortcut in the menus means changing it.
    EXPECT_EQ(shortcutOwners.size(), 32u);
    EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(ShellTest, AnyMissingOrUnreadableImageEndsTheStartWithOneMessage) {
    struct Case {
        const char* name;
        std::vector<const char*> missing;
        std::vector<const char*> broken;
    } const cases[] = {
        {"tile.bmp, read by nothing", {"tile.bmp"}, {}},
        {"two files", {"tile3.bmp", "intro.bmp"}, {}},
        {"an intro that is no bitmap", {}, {"intro.bmp"}},
        {"a texture that is no bitmap", {}, {"tile7.bmp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest runs SetUp and TearDown once around the whole test, so the loop calls the pair
        // itself to begin each case anew. The last case is left for gtest to tear down.
        TearDown();
        SetUp();
        for (const char* name : c.missing) {
            QFile::remove(Path(QStringLiteral("aplikacia/images/")) + QString::fromLatin1(name));
        }
        for (const char* name : c.broken) {
            QFile file(Path(QStringLiteral("aplikacia/images/")) + QString::fromLatin1(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("BM this is not a bitmap");
        }
        NewWindow();
        EXPECT_FALSE(form->StartedUp());
        // The whole list is compared: with both tile3.bmp and intro.bmp gone there must still be
        // one message, not one for each file.
        EXPECT_EQ(messages, QStringList{MISSING_IMAGES});
        messages.clear();
    }
}

TEST_F(ShellTest, MenuStatesFollowTheModes) {
    StartProgram();
    Read(SampleCrossword());
    ASSERT_NE(openCrossword(), nullptr);
    EXPECT_EQ(Usable(), Expected("solving"));

    form->Guarded([this] { form->Edits().editClick(); });
    EXPECT_EQ(Usable(), Expected("design"));
    form->Guarded([this] { form->Edits().editClick(); });  // again in design mode: no change
    EXPECT_EQ(Usable(), Expected("design"));

    form->Guarded([this] { form->Edits().enddesignClick(); });
    EXPECT_EQ(Usable(), Expected("solving"));

    form->Guarded([this] { form->Files().close1Click(); });
    EXPECT_EQ(Usable(), Expected("none"));
    EXPECT_EQ(openCrossword(), nullptr);

    // A newly created crossword opens in design mode, unlike one read from a file, which opens for
    // solving.
    Create(Crosswords() + QStringLiteral("/new"));
    EXPECT_EQ(Usable(), Expected("design"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(ShellTest, ChangingThisCrosswordSolvesItAndStopsTheClock) {
    StartProgram();
    Read(SampleCrossword());
    ASSERT_TRUE(TitleTimer()->isActive());
    Tick();
    ASSERT_NE(form->windowTitle(), QStringLiteral("Tichopisy"));

    form->Guarded([this] { form->Edits().editClick(); });
    EXPECT_FALSE(shellSolving());
    EXPECT_FALSE(solvingMode());
    EXPECT_FALSE(TitleTimer()->isActive());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy – sample.tpy*"));
    // Changing to design fills the cells with the solution. Letters are held as single
    // Windows-1250 bytes, so the expected "Á" is converted from UTF-8 and its one byte taken.
    EXPECT_EQ(LetterAt(1, 2), 'O');
    EXPECT_EQ(LetterAt(2, 1), Utf8ToCp1250("Á")[0]);

    // The 90 seconds spent designing must not count. Ending the design empties the letters and
    // restarts the stopwatch, so one second later the caption shows 0:00:01, not 0:01:31.
    clock += 90 * 1000;
    form->Guarded([this] { form->Edits().enddesignClick(); });
    EXPECT_TRUE(shellSolving());
    EXPECT_TRUE(solvingMode());
    EXPECT_TRUE(TitleTimer()->isActive());
    EXPECT_EQ(LetterAt(1, 1), ' ');
    EXPECT_EQ(LetterAt(2, 3), ' ');
    clock += 1000;
    Tick();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy – sample.tpy* [0:00:01]"));
}

TEST_F(ShellTest, ResizingKeepsTheDesignMenusWhetherConfirmedOrCancelled) {
    StartProgram();
    Read(SampleCrossword());
    form->Guarded([this] { form->Edits().editClick(); });

    form->Guarded([this] { form->DesignMenu().sizeClick(); });  // cancelled
    EXPECT_EQ(dimensions.shown, 1);
    EXPECT_EQ(openCrossword()->cols, 4);
    EXPECT_EQ(Usable(), Expected("design"));
    EXPECT_FALSE(shellSolving());
    EXPECT_FALSE(solvingMode());

    // The answer is columns first, then rows: 6 columns and 5 rows.
    dimensions.answer = std::make_pair(6, 5);
    form->Guarded([this] { form->DesignMenu().sizeClick(); });
    EXPECT_EQ(openCrossword()->cols, 6);
    EXPECT_EQ(openCrossword()->rows, 5);
    EXPECT_EQ(Usable(), Expected("design"));
    EXPECT_FALSE(TitleTimer()->isActive());
    // Six columns of 40 pixels plus 50 make only 290, so the width stays at its minimum of 350.
    // The height follows the rows: 5 * 32 + 70 = 230.
    EXPECT_EQ(form->RequestedOuterSize(), QSize(350, 5 * 32 + 70));
}

TEST_F(ShellTest, ResizingIsRefusedWhileSolving) {
    StartProgram();
    Read(SampleCrossword());
    form->Guarded([this] { form->DesignMenu().sizeClick(); });
    // The refusal comes before the dialog is shown, not after it is answered.
    EXPECT_EQ(dimensions.shown, 0);
}

TEST_F(ShellTest, TheCaptionShowsTheTimeAtEachTick) {
    StartProgram();
    Read(SampleCrossword());
    EXPECT_EQ(TitleTimer()->interval(), 1000);
    EXPECT_TRUE(TitleTimer()->isActive());
    // Until the first tick the caption carries the file name without a time.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy – sample.tpy"));
    clock += 1000;
    Tick();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy – sample.tpy [0:00:01]"));

    // An hour passes before the reset, so a stopwatch that went on counting would show 1:00:03
    // below instead of 0:00:02.
    clock += 3600 * 1000;
    form->Guarded([this] { form->AidsMenu().Vynulstopky1Click(); });
    clock += 2000;
    Tick();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy – sample.tpy [0:00:02]"));
}

TEST_F(ShellTest, TheCheckReportsTheSolvingTimeAlsoWithTheStopwatchHidden) {
    look.showStopwatch = false;
    // Half a minute before midnight: 86370 seconds into a day of 86400. The later reading of 30
    // seconds is smaller than the start, and 30 - 86370 + 86400 gives the expected 60 seconds.
    clock = (23 * 3600 + 59 * 60 + 30) * 1000;
    StartProgram();
    Read(SampleCrossword());
    EXPECT_FALSE(TitleTimer()->isActive());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tichopisy – sample.tpy"));

    clock = 30 * 1000;  // a minute later, past midnight
    // The title timer is not running here, so the time reported has to come from the clock and the
    // moment solving began, not from counted ticks.
    form->Guarded([this] { form->SolvingMenu().checkallClick(); });
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "V tajničke sú chyby. V ostatných písmenách sú chyby. Čas: 0:01:00")});
}

TEST_F(ShellTest, TheDifferencesMarkIsClearedWithTheCrossword) {
    StartProgram();
    const QString sample = SampleCrossword();
    Read(sample);
    form->Guarded([this] { form->AidsMenu().dodiffClick(); });
    EXPECT_TRUE(Action("dodiff")->isChecked());
    EXPECT_TRUE(openCrossword()->differencesShown);
    // Triggering a checkable action makes Qt flip its tick before the handler runs, while the
    // direct call above does not. By either way the tick and differencesShown must end up equal.
    Action("dodiff")->trigger();  // through the menu item, as a click
    EXPECT_FALSE(Action("dodiff")->isChecked());
    EXPECT_FALSE(openCrossword()->differencesShown);
    Action("dodiff")->trigger();
    EXPECT_TRUE(Action("dodiff")->isChecked());
    EXPECT_TRUE(openCrossword()->differencesShown);

    // Reading even the same file again clears the tick. Were it left on, the first click on the
    // new crossword could turn the differences off instead of on.
    Read(sample);
    EXPECT_FALSE(Action("dodiff")->isChecked());
    form->Guarded([this] { form->AidsMenu().dodiffClick(); });
    EXPECT_TRUE(openCrossword()->differencesShown);  // the first click shows them
    form->Guarded([this] { form->Files().close1Click(); });
    EXPECT_FALSE(Action("dodiff")->isChecked());
}

TEST_F(ShellTest, WindowFitsTheGridAndScrollsWhenTheScreenIsTooSmall) {
    StartProgram();
    Read(SampleCrossword());
    EXPECT_EQ(form->RequestedOuterSize(), QSize(350, 166));
    EXPECT_EQ(Scroll()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // The file has a size line, the grid, an empty line and a second grid of the same size, here
    // with '_' in every place.
    std::vector<std::string> lines{"30 30"};
    for (int r = 0; r < 30; ++r) lines.push_back(std::string(30, 'A'));
    lines.push_back("");
    for (int r = 0; r < 30; ++r) lines.push_back(std::string(30, '_'));
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    Read(WriteBytes(QStringLiteral("big.tpy"), bytes));
    ASSERT_NE(openCrossword(), nullptr);
    // 30 columns of 40 pixels plus 50 give 1250, and 30 rows of 32 plus 70 give 1030.
    EXPECT_EQ(form->RequestedOuterSize(), QSize(1250, 1030));
    const QSize screen = form->screen()->availableGeometry().size();
    if (screen.height() < 1030) {
        EXPECT_EQ(Scroll()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }
    if (screen.width() < 1250) {
        EXPECT_EQ(Scroll()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }
    // The last cell lies beyond 800 pixels and is still drawn, frame and all, and clickable.
    EXPECT_EQ(Picture()->size(), QSize(1200, 960));
    const QImage shown = Picture()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(1199, 500), QColor(128, 128, 128));
    EXPECT_EQ(shown.pixelColor(500, 959), QColor(128, 128, 128));
    // The middle of the last cell, at x = 1180 and y = 944, both beyond the picture's usual 800
    // pixels.
    QTest::mouseClick(Picture(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(29 * 40 + 20, 29 * 32 + 16));
    EXPECT_EQ(openCrossword()->currentCell, &openCrossword()->At(29, 29));

    form->Guarded([this] { form->Files().close1Click(); });
    EXPECT_EQ(Picture()->size(), QSize(800, 800));
    EXPECT_EQ(Scroll()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(ShellTest, TheLastColumnAndRowAreFramedFromTheFirstDrawing) {
    StartProgram();
    Read(SampleCrossword());  // 4 columns, 3 rows; the last column and row are letters
    const QImage picture = Picture()->grab().toImage();
    const QColor outline(128, 128, 128);
    const QColor face = form->palette().color(QPalette::Window);
    // Four columns of 40 pixels end at x = 159, where the outline must be, and x = 160 is already
    // outside the grid. The heights fall in rows 1 and 2 only; the top row is not checked.
    for (const int y : {33, 50, 63, 70, 90}) {
        EXPECT_EQ(picture.pixelColor(159, y), outline) << y;
        EXPECT_EQ(picture.pixelColor(160, y), face) << y;
    }
    // Three rows of 32 pixels end at y = 95 in the same way. The positions fall in columns 1 to 3,
    // leaving out the first.
    for (const int x : {41, 60, 100, 150}) {
        EXPECT_EQ(picture.pixelColor(x, 95), outline) << x;
        EXPECT_EQ(picture.pixelColor(x, 96), face) << x;
    }
}

TEST_F(ShellTest, TheWindowShowsEveryMenuAndTheWholeIntroPicture) {
    constexpr int WIDE_INTRO = 600;
    // The wider picture has to be in place before the start, which is when the window takes its
    // size from it.
    WriteImage(QStringLiteral("intro.bmp"), WIDE_INTRO, INTRO_HEIGHT);
    StartProgram();
    ShowProgram();
    const auto everyMenuShown = [this] {
        QMenuBar* bar = form->menuBar();
        // right() is the last pixel inside the rectangle, so a menu that just fits ends at width()
        // - 1.
        EXPECT_LE(bar->actionGeometry(form->HelpMenu().Menu()->menuAction()).right(),
                  bar->width() - 1);
        for (QAction* top : bar->actions()) EXPECT_FALSE(bar->actionGeometry(top).isEmpty());
        EXPECT_GE(form->minimumWidth(), bar->sizeHint().width());
    };
    everyMenuShown();
    // The 30 is the picture's left margin, so the viewport must have room for 630 pixels beyond
    // the widget's own position.
    const int introRight = Picture()->x() + 30 + WIDE_INTRO;
    EXPECT_LE(introRight, Scroll()->viewport()->width());
    // A narrow grid: the window still holds the whole menu bar, and no scroll bar appears.
    Read(WriteCrossword(QStringLiteral("narrow.tpy"), {"2 2", "*A", "BC", "", "__", "__"}));
    ASSERT_NE(openCrossword(), nullptr);
    everyMenuShown();
    EXPECT_EQ(Scroll()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Captures what the help items ask the system to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // Qt calls this slot by the name given to setUrlHandler, so the name and the single QUrl
    // parameter must stay as they are.
    void open(const QUrl& url) { urls << url; }
};

// Help is shown by the program itself, never handed to a browser that may not exist.
TEST_F(ShellTest, HelpItemsShowTheirPagesInTheHelpWindow) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    // Pairs of a menu item's object name and the page it opens. The two often differ, as "tips"
    // opens control.html.
    const std::pair<const char*, const char*> items[] = {
        {"helpindex", "index"}, {"whatis", "whatis"},    {"howto", "howto"},
        {"tips", "control"},    {"Rieenie1", "solving"}, {"Navrhovanie1", "creating"},
        {"about", "about"},
    };
    ASSERT_TRUE(QDir(Path(QString())).mkpath(QStringLiteral("dokument/help")));
    for (const auto& [item, page] : items) {
        QFile file(Path(QStringLiteral("dokument/help/%1.html").arg(QString::fromLatin1(page))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One arg() call replaces both %1 marks, so the title and the "Strana" sentence name the
        // same page and either can be used to recognise it.
        file.write(QStringLiteral("<html><head><title>%1</title></head><body><p>Strana %1."
                                  "</p><p><a href=\"whatis.html\">Čo sú tichopisy?</a></p>"
                                  "</body></html>")
                       .arg(QString::fromLatin1(page))
                       .toUtf8());
    }
    StartProgram();
    ShowProgram();
    // The help window is made at the first help command, so there is none right after the start.
    EXPECT_EQ(form->HelpMenu().Window(), nullptr);
    for (const auto& [item, page] : items) {
        SCOPED_TRACE(item);
        form->findChild<QAction*>(QString::fromLatin1(item))->trigger();
        ASSERT_NE(form->HelpMenu().Window(), nullptr);
        EXPECT_TRUE(form->HelpMenu().Window()->isVisible());
        EXPECT_EQ(form->HelpMenu().Window()->Browser->source().toLocalFile(),
                  Path(QStringLiteral("dokument/help/%1.html").arg(QString::fromLatin1(page))));
        EXPECT_TRUE(form->HelpMenu().Window()->Browser->toPlainText().contains(
            QStringLiteral("Strana %1.").arg(QString::fromLatin1(page))));
    }

    // A link leads to the other page, inside the window; back, forward and the index work.
    HelpWindow* help = form->HelpMenu().Window();
    // Going to the index is a new step in the history, which leaves nothing to go forward to.
    help->Index->trigger();
    EXPECT_FALSE(help->Forward->isEnabled());
    // The link is followed by keyboard, so the window must be active and the browser focused
    // before Tab and Return are sent.
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    help->Browser->setFocus();
    QTest::keyClick(help->Browser, Qt::Key_Tab);  // to the link
    QTest::keyClick(help->Browser, Qt::Key_Return);
    EXPECT_TRUE(help->Browser->source().toLocalFile().endsWith(QStringLiteral("/whatis.html")));
    EXPECT_TRUE(help->windowTitle().contains(QStringLiteral("whatis")));
    ASSERT_TRUE(help->Back->isEnabled());
    help->Back->trigger();
    EXPECT_TRUE(help->Browser->source().toLocalFile().endsWith(QStringLiteral("/index.html")));
    ASSERT_TRUE(help->Forward->isEnabled());
    help->Forward->trigger();
    EXPECT_TRUE(help->Browser->source().toLocalFile().endsWith(QStringLiteral("/whatis.html")));

    // A missing page is said to be missing; the program goes on.
    QFile::remove(Path(QStringLiteral("dokument/help/about.html")));
    // This page was shown in the loop above, so the command has to notice that the file has gone
    // since, not rely on having opened it before.
    form->findChild<QAction*>(QStringLiteral("about"))->trigger();
    EXPECT_TRUE(help->Browser->toPlainText().contains(QStringLiteral("chýba")));
    // The handler is registered for the whole process, so it is removed while catcher still exists
    // and before other tests run.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_TRUE(catcher.urls.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ShellTest, AnExceptionEndsOnlyTheCommandWithAMessage) {
    StartProgram();
    // The text has a letter outside ASCII, so this also checks that what() is read as UTF-8 on its
    // way to the message.
    form->Guarded([] { throw std::runtime_error("Disk plný"); });
    EXPECT_EQ(messages, QStringList{QStringLiteral("Disk plný")});
}
}  // namespace

#include "main_window_test.moc"
