// The manual page's synopsis and options, written from the same table as --help.
#include "cli/commandline.h"

namespace {

// Dashes in roff are hyphens unless escaped; a leading dot or quote would be a request.
QString Roff(QString text) {
    // Backslashes must go first: the later steps add backslashes of their own, which this one
    // would escape again. "a\b-c" becomes "a\eb\-c".
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    text.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // Only the start of the whole text is checked, so the text must be a single line; the "\&" put
    // before it prints nothing.
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\''))) {
        text.prepend(QStringLiteral("\\&"));
    }
    return text;
}

// Bold names joined by commas, then the value name in italics, if any: "-h, --help" gives two bold
// parts with the comma in the roman font.
QString OptionTag(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names()) {
        names << QStringLiteral("\\fB") +
                     Roff((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name) +
                     QStringLiteral("\\fR");
    }
    QString tag = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) {
        tag += QStringLiteral(" \\fI") + Roff(option.valueName()) + QStringLiteral("\\fR");
    }
    return tag;
}

}  // namespace

QString CommandLine::ManualSynopsis() const {
    QString text = QStringLiteral(".B tichopisy\n.RI [ SÚBOR.tpy ]\n");
    // The escaped dashes stand in the format itself, because Roff sees only the bare name.
    for (const CommandLineVerb& verb : verbs_) {
        text += QStringLiteral(".br\n.B tichopisy \\-\\-%1\n").arg(Roff(verb.name));
        if (!verb.synopsis.isEmpty()) text += Roff(verb.synopsis) + QLatin1Char('\n');
    }
    text += QStringLiteral(".br\n.B tichopisy \\-\\-help\n.br\n.B tichopisy \\-\\-version\n");
    return text;
}

QString CommandLine::ManualOptions() const {
    QString text;
    for (const QCommandLineOption* option : {&help_, &version_}) {
        text += QStringLiteral(".TP\n") + OptionTag(*option) + QLatin1Char('\n') +
                Roff(option->description()) + QLatin1Char('\n');
    }
    for (const CommandLineVerb& verb : verbs_) {
        // A verb is stored as plain strings, so a temporary option is made for OptionTag.
        QCommandLineOption option(verb.name, verb.description, verb.valueName);
        text += QStringLiteral(".TP\n") + OptionTag(option) + QLatin1Char('\n') +
                Roff(verb.description) + QLatin1Char('\n');
        // An option shared by several verbs is listed under each, with the verb it belongs to.
        for (const QCommandLineOption& own : verb.options) {
            text += QStringLiteral(".TP\n") + OptionTag(own) + QLatin1Char('\n') +
                    Roff(own.description()) +
                    QStringLiteral(" (s \\fB\\-\\-%1\\fR)\n").arg(Roff(verb.name));
        }
    }
    return text;
}
