// The command line: the file to open, --help, --version and the verbs that run without a window.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "cli/output.h"

// One verb: an option that does a job without any window and ends the program.
struct CommandLineVerb {
    QString name;         // the long option, without its dashes
    QString valueName;    // what the option takes, or empty for a switch
    QString synopsis;     // what follows the verb in the usage line of --help
    QString description;  // one line of --help
    // Options only this verb takes; an option two verbs share may be listed by both.
    QList<QCommandLineOption> options;
    // Runs once the application exists, on the offscreen platform when there is no display.
    // A failure prints its own line (ErrorLine) and returns EXIT_BAD_INPUT.
    std::function<int(const QCommandLineParser& parser)> run;
};

// Every verb the program knows, in the order --help lists them.
const std::vector<CommandLineVerb>& CommandLineVerbs();

// Before the application exists: when the command line asks for a job rather than the window
// (--help, --version, a verb, or a bad line to report), quiets Qt's own notes on stderr and,
// when nothing says which display to use, picks Qt's offscreen platform, so the job runs
// with no display at all.
void PrepareForJobs(int argc, char** argv);
// The line as the program was given it, before any application has taken options out of it.
QStringList ArgumentList(int argc, char** argv);

class CommandLine {
public:
    enum class Job { Window, Help, Version, Verb, Error };

    // arguments as QCoreApplication::arguments() gives them: the program first.
    CommandLine(const QStringList& arguments, const std::vector<CommandLineVerb>& verbs);

    Job job() const { return job_; }
    // The crossword to open in the window, or empty.
    const QString& FileToOpen() const { return file_; }
    // The one line an Error job prints.
    const QString& Error() const { return error_; }
    // The verb a Verb job runs.
    const CommandLineVerb* Verb() const { return verb_; }
    const QCommandLineParser& Parser() const { return parser_; }

    // Every job but Window: prints the help, the version or the error, or runs the verb;
    // the program's exit status.
    int RunWithoutWindow() const;
    QString HelpText() const;
    // The manual page's SYNOPSIS and OPTIONS sections in roff, from the same table.
    QString ManualSynopsis() const;
    QString ManualOptions() const;

private:
    void Decide(const QStringList& arguments);
    QString UnknownText(const QStringList& arguments) const;

    const std::vector<CommandLineVerb>& verbs_;
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    Job job_ = Job::Window;
    QString file_;
    QString error_;
    const CommandLineVerb* verb_ = nullptr;
};
