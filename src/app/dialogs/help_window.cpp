// The help window: a text browser with back, forward and the page index.
#include "app/dialogs/help_window.h"

#include <QAction>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#include "app/menu_icons.h"

namespace {
// Room for the pages' text at a comfortable line length.
constexpr int HELP_WIDTH = 720;
constexpr int HELP_HEIGHT = 600;
}  // namespace

HelpWindow::HelpWindow(const QString& indexPage, QWidget* parent)
    : QMainWindow(parent, Qt::Window), indexPage_(indexPage) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowIcon(MenuIcon(QStringLiteral("helpindex")));
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    // Pages on the web go to the system's browser; the help's own pages stay here.
    Browser->setOpenExternalLinks(true);
    setCentralWidget(Browser);

    QToolBar* bar = addToolBar(QStringLiteral("Nápoveda"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Back = bar->addAction(QStringLiteral("< Späť"), Browser, &QTextBrowser::backward);
    Back->setShortcuts(QKeySequence::Back);
    Forward = bar->addAction(QStringLiteral("Ďalej >"), Browser, &QTextBrowser::forward);
    Forward->setShortcuts(QKeySequence::Forward);
    Index = bar->addAction(QStringLiteral("Obsah"), this, [this] { ShowPage(indexPage_); });
    // A window of reading closes as a dialog does, without the mouse.
    auto* closing = new QAction(this);
    closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);
    Back->setEnabled(false);
    Forward->setEnabled(false);
    connect(Browser, &QTextBrowser::backwardAvailable, Back, &QAction::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, Forward, &QAction::setEnabled);
    connect(Browser, &QTextBrowser::sourceChanged, this, &HelpWindow::ShowTitle);
    resize(HELP_WIDTH, HELP_HEIGHT);
    ShowTitle();
}

void HelpWindow::ShowPage(const QString& path) {
    if (QFileInfo(path).isFile()) {
        Browser->setSource(QUrl::fromLocalFile(path));
    } else {
        Browser->setHtml(
            QStringLiteral("<h1>Stránka nápovedy chýba</h1><p>Súbor %1 sa nenašiel.</p>")
                .arg(path.toHtmlEscaped()));
        ShowTitle();
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowTitle() {
    const QString help = QStringLiteral("Nápoveda");
    const QString page = Browser->documentTitle();
    // The index page's own title already names the help.
    if (page.isEmpty() || page.contains(help)) {
        setWindowTitle(page.isEmpty() ? help : page);
    } else {
        setWindowTitle(help + QStringLiteral(" – ") + page);
    }
}
