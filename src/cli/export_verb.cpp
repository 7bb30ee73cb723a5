// tichopisy --export: a crossword file written as PDF, PNG, SVG, ipuz or a web page, with no
// window.
#include <QFileInfo>

#include "cli/commandline.h"
#include "io/files.h"
#include "io/verb_input.h"
#include "model/cross.h"
#include "model/look.h"
#include "render/export_render.h"
#include "render/textures.h"

namespace {

// Runs the verb in the order its errors should be told: argument count, output format, reading the
// crossword, then the export itself. Each of these failures leaves through Fail, so the exit code
// is 2 with one line on stderr.
int RunExport(const QCommandLineParser& parser) {
    const QString out = parser.value(QStringLiteral("export"));
    const QStringList files = parser.positionalArguments();
    // The output is the value of --export, so the positional arguments hold just the source file.
    // None gives the usage hint; two give "nie 2".
    if (files.size() != 1) {
        return Fail(
            files.isEmpty()
                ? QStringLiteral("Chýba krížovka: tichopisy --export VÝSTUP SÚBOR.tpy")
                : QStringLiteral("Zapísať sa dá len jedna krížovka, nie %1.").arg(files.size()));
    }
    // Told before the crossword is read: the answer does not depend on it.
    if (!ExportFormatOf(out)) {
        return Fail(QStringLiteral("Neznámy formát súboru %1: zapísať sa dá .pdf, .png, .svg, "
                                   ".ipuz a .html.")
                        .arg(QFileInfo(out).fileName()));
    }
    // The second argument is true unless --force is given.
    const VerbCrossword read =
        ReadVerbCrossword(files.constFirst(), !parser.isSet(QStringLiteral("force")));
    // The error has to be handled before the pointer is used below.
    if (!read.crossword) return Fail(read.error);
    // Borrowed from read, which keeps ownership and must stay alive until the export is done.
    const krizovka* crossword = read.crossword.get();

    // The look of a fresh start: default colours on the first texture.
    AppearanceSettings look;
    LoadTextureTiles(look);
    look.ApplyTexture();

    PrintChoice choice;
    const bool both = parser.isSet(QStringLiteral("both"));
    // With no option just the puzzle is written, with --solution just the solution. With --both
    // the two are written, whether or not --solution is there too.
    choice.solution = both || parser.isSet(QStringLiteral("solution"));
    choice.puzzle = both || !choice.solution;
    choice.blackAndWhite = parser.isSet(QStringLiteral("bw"));
    choice.title = parser.value(QStringLiteral("title"));
    // A returned text means failure, an empty optional success. The read warning waits until after
    // this, so a failed export prints its one error line alone, and a warned one still ends with
    // 0.
    if (const auto failure = ExportToFile(out, *crossword, choice, look)) return Fail(*failure);
    if (!read.warning.isEmpty()) ErrorLine(read.warning);
    return 0;
}

}  // namespace

// The values are given by position: name, value name, synopsis, description, options, function to
// run. The option names must match the strings RunExport asks the parser for, "force" among them,
// which ForceOption supplies.
CommandLineVerb ExportVerb() {
    return {
        QStringLiteral("export"),
        QStringLiteral("VÝSTUP"),
        QStringLiteral("VÝSTUP SÚBOR.tpy [--solution] [--both] [--bw] [--title TEXT] [--force]"),
        QStringLiteral("Zapíše krížovku zo SÚBORU do VÝSTUPU podľa jeho prípony: "
                       ".pdf, .png (300 dpi), .svg, .ipuz alebo .html (stránka na lúštenie)."),
        {QCommandLineOption(QStringLiteral("solution"),
                            QStringLiteral("Riešenie namiesto zadania.")),
         QCommandLineOption(QStringLiteral("both"),
                            QStringLiteral("Zadanie aj riešenie (dve strany).")),
         QCommandLineOption(QStringLiteral("bw"),
                            QStringLiteral("Čiernobielo: tajnička šrafovaná.")),
         QCommandLineOption(QStringLiteral("title"), QStringLiteral("Nadpis nad krížovkou."),
                            QStringLiteral("TEXT")),
         ForceOption()},
        RunExport};
}
