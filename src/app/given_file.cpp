// The crossword named on the command line, opened in the window once it is shown.
#include "app/given_file.h"

#include <QFileInfo>

#include "app/main.h"
#include "app/platform.h"
#include "io/files.h"

QString OpenGivenFile(TForm1& window, const QString& file) {
    const QString path = QFileInfo(file).absoluteFilePath();
    QString told;
    window.Guarded([&window, &path, &told] {
        if (window.OpenCrosswordFile(path)) return;
        told = CannotOpenText(path, QStringLiteral("súbor neexistuje"));
        ShowMessageBox(&window, told);
    });
    return told;
}
