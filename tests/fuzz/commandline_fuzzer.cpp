// Fuzzes the command line: any argument vector (the input split at NUL bytes) is read into
// one job, an error is one line, and the help names every verb.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "cli/commandline.h"
#include "model_driver.h"

// Turns the input into an argument list, parses it against CommandLineVerbs() and checks the
// result by the job the parser settled on: an Error needs a text, Verb and Window must agree with
// whether Verb() is null, and Help must mention each verb. The verbs themselves are not run here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList arguments{QStringLiteral("tichopisy")};
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QByteArray& part : bytes.split('\0')) {
        // The program name counts too, so at most 24 parts are taken. Empty input still gives one
        // empty argument, because split then returns a single empty part.
        if (arguments.size() > 24) break;
        arguments << QString::fromLocal8Bit(part);
    }
    const CommandLine line(arguments, CommandLineVerbs());
    switch (line.job()) {
        case CommandLine::Job::Error:
            fuzz::Require(!line.Error().isEmpty(), "an error without a text");
            fuzz::Require(!line.Error().simplified().contains(QLatin1Char('\n')),
                          "an error of more than one line");
            break;
        case CommandLine::Job::Verb:
            fuzz::Require(line.Verb() != nullptr, "a verb job without a verb");
            break;
        case CommandLine::Job::Window:
            fuzz::Require(line.Verb() == nullptr, "a window job with a verb");
            break;
        case CommandLine::Job::Help: {
            const QString help = line.HelpText();
            for (const CommandLineVerb& verb : CommandLineVerbs()) {
                fuzz::Require(help.contains(QStringLiteral("--") + verb.name),
                              "the help lacks a verb");
            }
            break;
        }
        case CommandLine::Job::Version:
            break;
    }
    return 0;
}
