// Reading the command line once, before any window: which job the program does.
#include "cli/commandline.h"

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "io/outside_file.h"

namespace {

QString Dashed(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// "-h, --help VALUE" as --help lists an option.
QString OptionColumn(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names()) names << Dashed(name);
    QString column = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) column += QLatin1Char(' ') + option.valueName();
    return column;
}

bool ListsOption(const CommandLineVerb& verb, const QString& name) {
    return std::any_of(
        verb.options.cbegin(), verb.options.cend(),
        [&name](const QCommandLineOption& option) { return option.names().contains(name); });
}

}  // namespace

namespace {

// The display the window would need, named for the user: what DISPLAY or WAYLAND_DISPLAY says.
QString DisplayName() {
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    return !wayland.isEmpty() ? wayland : x11;
}

[[noreturn]] void NoDisplay() {
    const QString name = DisplayName();
    ErrorLine(name.isEmpty()
                  ? QStringLiteral("Okno programu sa nedá otvoriť: nie je nastavený žiadny "
                                   "displej (DISPLAY ani WAYLAND_DISPLAY).")
                  : QStringLiteral("Okno programu sa nedá otvoriť: displej %1 nie je dostupný.")
                        .arg(name));
    std::_Exit(EXIT_BAD_INPUT);
}

// What Qt told of the window system before it gave up: the platform plugin it could not load
// or find, and whether that plugin loaded but found no display (Qt then names the plugin too).
struct PlatformFailure {
    QString plugin;
    bool displayUnreachable = false;
};
PlatformFailure& Failure() {
    static PlatformFailure failure;
    return failure;
}

void RememberFailedPlugin(const QString& text) {
    // "Could not load the Qt platform plugin "xcb" in "" even though it was found."
    if (!text.contains(QLatin1String("platform plugin"))) return;
    const qsizetype open = text.indexOf(QLatin1Char('"'));
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('"'), open + 1);
    if (close > open) Failure().plugin = text.mid(open + 1, close - open - 1);
}

// A plugin that would not load says nothing of the display: tell the user what failed.
[[noreturn]] void NoPlatform() {
    if (Failure().plugin.isEmpty() || Failure().displayUnreachable) NoDisplay();
    ErrorLine(QStringLiteral("Okno programu sa nedá otvoriť: grafický modul Qt „%1“ sa nedá "
                             "načítať (chýba knižnica, ktorú potrebuje?); displej %2 s tým "
                             "nesúvisí.")
                  .arg(Failure().plugin, DisplayName()));
    std::_Exit(EXIT_BAD_INPUT);
}

// The window program's messages: the window system's complaints about a display it cannot
// reach, or a platform plugin it cannot load, end in one Slovak line instead of Qt's English
// text and an abort.
void WindowMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const QLatin1String category(context.category ? context.category : "");
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) NoPlatform();
    if (category == QLatin1String("qt.qpa.plugin")) {
        RememberFailedPlugin(text);
        return;
    }
    if ((category == QLatin1String("qt.qpa.xcb") &&
         text.contains(QLatin1String("could not connect to display"))) ||
        text.contains(QLatin1String("Failed to create wl_display"))) {
        Failure().displayUnreachable = true;
        return;
    }
    std::fputs(qPrintable(qFormatLogMessage(type, context, text) + QLatin1Char('\n')), stderr);
    if (type == QtFatalMsg) std::abort();
}

}  // namespace

QStringList ArgumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void PrepareForJobs(int argc, char** argv) {
    RememberArgumentBytes(argc, argv);
#ifdef SIGXFSZ
    // A file grown past the size limit must fail its write and be reported, not end the
    // program: a job's output, or the window's save with the user's work still open.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const QStringList arguments = ArgumentList(argc, argv);
    if (CommandLine(arguments, CommandLineVerbs()).job() == CommandLine::Job::Window) {
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
        const bool platformGiven = arguments.contains(QStringLiteral("-platform")) ||
                                   arguments.contains(QStringLiteral("--platform"));
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !platformGiven &&
            DisplayName().isEmpty()) {
            NoDisplay();
        }
        qInstallMessageHandler(WindowMessages);
#endif
        return;
    }
    // What a job prints on stderr is its own one line; Qt's notes on the environment
    // (no XDG_RUNTIME_DIR, a missing font) would bury it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) ErrorLine(text);
    });
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Without a display the window system's platform would abort the program, and
        // "minimal" draws text as boxes; offscreen draws as a screen would.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
}

CommandLine::CommandLine(const QStringList& arguments, const std::vector<CommandLineVerb>& verbs)
    : verbs_(verbs),
      help_({QStringLiteral("h"), QStringLiteral("help")},
            QStringLiteral("Vypíše tento text a skončí.")),
      version_({QStringLiteral("v"), QStringLiteral("version")},
               QStringLiteral("Vypíše verziu programu a skončí.")) {
    parser_.addOption(help_);
    parser_.addOption(version_);
    QStringList known;
    for (const CommandLineVerb& verb : verbs_) {
        QCommandLineOption option(verb.name, verb.description, verb.valueName);
        if (!verb.valueName.isEmpty()) option.setValueName(verb.valueName);
        parser_.addOption(option);
        known << verb.name;
    }
    for (const CommandLineVerb& verb : verbs_) {
        for (const QCommandLineOption& option : verb.options) {
            if (known.contains(option.names().constFirst())) continue;
            parser_.addOption(option);
            known << option.names();
        }
    }
    parser_.addPositionalArgument(QStringLiteral("SÚBOR.tpy"),
                                  QStringLiteral("Krížovka, ktorú program otvorí."));
    Decide(arguments);
}

void CommandLine::Decide(const QStringList& arguments) {
    job_ = Job::Error;
    if (!parser_.parse(arguments)) {
        error_ = UnknownText(arguments);
        return;
    }
    if (parser_.isSet(help_)) {
        job_ = Job::Help;
        return;
    }
    if (parser_.isSet(version_)) {
        job_ = Job::Version;
        return;
    }
    for (const CommandLineVerb& verb : verbs_) {
        if (!parser_.isSet(verb.name)) continue;
        if (verb_) {
            error_ = QStringLiteral("Voľby %1 a %2 sa nedajú spojiť.")
                         .arg(Dashed(verb_->name), Dashed(verb.name));
            return;
        }
        verb_ = &verb;
    }
    // An option of a verb that is not given would be ignored silently otherwise.
    for (const CommandLineVerb& verb : verbs_) {
        for (const QCommandLineOption& option : verb.options) {
            const QString name = option.names().constFirst();
            if (!parser_.isSet(name) || (verb_ && ListsOption(*verb_, name))) continue;
            error_ =
                QStringLiteral("Voľba %1 patrí k voľbe %2.").arg(Dashed(name), Dashed(verb.name));
            return;
        }
    }
    if (verb_) {
        job_ = Job::Verb;
        return;
    }
    const QStringList files = parser_.positionalArguments();
    if (files.size() > 1) {
        error_ = QStringLiteral("Otvoriť sa dá len jedna krížovka, nie %1.").arg(files.size());
        return;
    }
    job_ = Job::Window;
    if (!files.isEmpty()) file_ = files.constFirst();
}

QString CommandLine::UnknownText(const QStringList& arguments) const {
    const QStringList unknown = parser_.unknownOptionNames();
    if (!unknown.isEmpty()) {
        return QStringLiteral("Neznáma voľba %1; zoznam volieb vypíše tichopisy --help.")
            .arg(Dashed(unknown.constFirst()));
    }
    // The parser takes any next argument as a value, so only the last one can lack its value.
    const QString last = arguments.size() > 1 ? arguments.constLast() : QString();
    const auto missing = [&last](const QString& name, const QString& valueName) {
        return !valueName.isEmpty() &&
               (last == QStringLiteral("--") + name || last == QStringLiteral("-") + name);
    };
    for (const CommandLineVerb& verb : verbs_) {
        QStringList names{verb.name};
        QStringList values{verb.valueName};
        for (const QCommandLineOption& option : verb.options) {
            names << option.names().constFirst();
            values << option.valueName();
        }
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (!missing(names[i], values[i])) continue;
            return QStringLiteral("Za voľbou %1 chýba %2; zoznam volieb vypíše tichopisy --help.")
                .arg(Dashed(names[i]), values[i]);
        }
    }
    // A value is missing only after the last argument: the parser takes any next one as it.
    return QStringLiteral(
        "Voľba bez hodnoty alebo s hodnotou navyše; "
        "zoznam volieb vypíše tichopisy --help.");
}

QString CommandLine::HelpText() const {
    QStringList usage{QStringLiteral("tichopisy [SÚBOR.tpy]")};
    for (const CommandLineVerb& verb : verbs_) {
        usage << QStringLiteral("tichopisy %1 %2").arg(Dashed(verb.name), verb.synopsis).trimmed();
    }
    usage << QStringLiteral("tichopisy --help | --version");

    // Rows of the option table: a verb's own options follow it, indented.
    struct Row {
        QString column;
        QString description;
    };
    std::vector<Row> rows{{OptionColumn(help_), help_.description()},
                          {OptionColumn(version_), version_.description()}};
    for (const CommandLineVerb& verb : verbs_) {
        rows.push_back(
            {Dashed(verb.name) +
                 (verb.valueName.isEmpty() ? QString() : QLatin1Char(' ') + verb.valueName),
             verb.description});
        for (const QCommandLineOption& option : verb.options) {
            rows.push_back({QStringLiteral("  ") + OptionColumn(option), option.description()});
        }
    }
    qsizetype width = 0;
    for (const Row& row : rows) width = std::max(width, row.column.size());

    QString text = QStringLiteral("Použitie: ") + usage.join(QStringLiteral("\n          ")) +
                   QStringLiteral(
                       "\n\nLúštenie a navrhovanie tichopisov. Bez volieb otvorí okno programu, "
                       "so SÚBOROM v ňom otvorí krížovku\nako „Čítaj...“. Voľby, ktoré niečo "
                       "robia, neotvoria žiadne okno a nepotrebujú displej.\n\nVoľby:\n");
    for (const Row& row : rows) {
        text += QStringLiteral("  ") + row.column.leftJustified(width + 2) + row.description +
                QLatin1Char('\n');
    }
    text += QStringLiteral(
                "\nChybný vstup (súbor, voľba, výstup) vypíše jeden riadok na "
                "chybový výstup a skončí s kódom %1.\n")
                .arg(EXIT_BAD_INPUT);
    return text;
}

int CommandLine::RunWithoutWindow() const {
    switch (job_) {
        case Job::Help:
            Print(stdout, HelpText());
            return 0;
        case Job::Version:
            Print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                              QCoreApplication::applicationVersion() + QLatin1Char('\n'));
            return 0;
        case Job::Error:
            ErrorLine(error_);
            return EXIT_BAD_INPUT;
        case Job::Verb:
            try {
                return verb_->run(parser_);
            } catch (const std::exception& failure) {
                ErrorLine(QString::fromUtf8(failure.what()));
                return EXIT_BAD_INPUT;
            }
        case Job::Window:
            break;
    }
    return 0;
}
