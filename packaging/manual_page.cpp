// Writes the manual page: its template with the synopsis and the options of the program's own
// command-line table put in, so the page cannot drift from --help.
// Usage: tichopisy_manual TEMPLATE OUTPUT
#include <QFile>
#include <QSet>
#include <QString>
#include <cstdio>

#include "cli/commandline.h"

namespace {

// A terminal without UTF-8 (man in the C locale) has no glyph for "š": groff would drop the
// letter and warn. Each character outside ASCII falls back to its ASCII form there (a letter
// without its accent, "…" as three dots), and only
// there: .fchar is used where the device lacks the glyph.
QString AsciiFallbacks(const QString& page) {
    QString requests;
    QSet<char16_t> seen;
    for (const QChar letter : page) {
        if (letter.unicode() < 0x80 || seen.contains(letter.unicode())) continue;
        seen.insert(letter.unicode());
        // The compatibility form: a letter without its accent, and "…" as three dots.
        QString base;
        for (const QChar part : QString(letter).normalized(QString::NormalizationForm_KD)) {
            if (part.unicode() < 0x80) base += part;
        }
        if (base.isEmpty()) continue;
        const QString code =
            QString::number(letter.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        requests += QStringLiteral(".fchar \\[u%1] %2\n").arg(code, base);
    }
    return requests;
}

}  // namespace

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
    const qsizetype afterTitle = page.indexOf(QLatin1Char('\n')) + 1;
    page.insert(afterTitle, AsciiFallbacks(page));
    QFile out(QFile::decodeName(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(page.toUtf8()) < 0 || !out.flush()) {
        std::fprintf(stderr, "tichopisy_manual: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
