// Writes the manual page: its template with the synopsis and the options of the program's own
// command-line table put in, so the page cannot drift from --help.
// Usage: tichopisy_manual TEMPLATE OUTPUT
#include <QFile>
#include <QString>
#include <cstdio>

#include "cli/commandline.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: tichopisy_manual TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    QFile in(QFile::decodeName(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tichopisy_manual: cannot read %s\n", argv[1]);
        return 1;
    }
    QString page = QString::fromUtf8(in.readAll());
    const CommandLine line({QStringLiteral("tichopisy")}, CommandLineVerbs());
    page.replace(QStringLiteral("%SYNOPSIS%\n"), line.ManualSynopsis());
    page.replace(QStringLiteral("%OPTIONS%\n"), line.ManualOptions());
    QFile out(QFile::decodeName(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(page.toUtf8()) < 0 || !out.flush()) {
        std::fprintf(stderr, "tichopisy_manual: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
