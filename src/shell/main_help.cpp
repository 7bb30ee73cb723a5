// The help pages, opened in the system's viewer.
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "shell/main.h"

void TForm1::Napoveda(const QString& name) {
    const QString path = QDir::cleanPath(helpFolder + name + QStringLiteral(".html"));
    // The viewer runs apart from the program; whether it could open the page is its concern.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TForm1::helpindexClick() { Napoveda(QStringLiteral("index")); }
void TForm1::whatisClick() { Napoveda(QStringLiteral("whatis")); }
void TForm1::howtoClick() { Napoveda(QStringLiteral("howto")); }
void TForm1::tipsClick() { Napoveda(QStringLiteral("control")); }
void TForm1::Rieenie1Click() { Napoveda(QStringLiteral("solving")); }
void TForm1::Navrhovanie1Click() { Napoveda(QStringLiteral("creating")); }
void TForm1::aboutClick() { Napoveda(QStringLiteral("about")); }
