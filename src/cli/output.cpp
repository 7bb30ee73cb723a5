// What the command line writes: the program's output on stdout, one-line errors on stderr.
#include "cli/output.h"

#include <QByteArray>

void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

void PrintLine(std::FILE* stream, const QString& line) { Print(stream, line + QLatin1Char('\n')); }

void ErrorLine(const QString& text) {
    QString line = text.simplified();
    Print(stderr, QStringLiteral("tichopisy: ") + line + QLatin1Char('\n'));
}

int Fail(const QString& text) {
    ErrorLine(text);
    return EXIT_BAD_INPUT;
}
