// The help pages, shown in the program's own help window.
#include <QDir>

#include "app/dialogs/help_window.h"
#include "app/main.h"

// Each help command passes a page name here, which becomes an .html path under the help folder;
// the folder string must end with a separator, since none is added. The help window is created on
// the first request and reused afterwards.
void TForm1::Napoveda(const QString& name) {
    const QString path = QDir::cleanPath(helpFolder_ + name + QStringLiteral(".html"));
    if (helpWindow_ == nullptr) {
        helpWindow_ =
            new HelpWindow(QDir::cleanPath(helpFolder_ + QStringLiteral("index.html")), this);
    }
    helpWindow_->ShowPage(path);
}

// Null until the first help page has been asked for.
HelpWindow* TForm1::Help() const { return helpWindow_; }

void TForm1::helpindexClick() { Napoveda(QStringLiteral("index")); }
void TForm1::whatisClick() { Napoveda(QStringLiteral("whatis")); }
void TForm1::howtoClick() { Napoveda(QStringLiteral("howto")); }
void TForm1::tipsClick() { Napoveda(QStringLiteral("control")); }
void TForm1::Rieenie1Click() { Napoveda(QStringLiteral("solving")); }
void TForm1::Navrhovanie1Click() { Napoveda(QStringLiteral("creating")); }
void TForm1::aboutClick() { Napoveda(QStringLiteral("about")); }
