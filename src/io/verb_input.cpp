// Reading a verb's crossword: the gate, the reader, the damage and the empty grid.
#include "io/verb_input.h"

#include "design/wordindex.h"
#include "io/outside_file.h"
#include "model/cross.h"

// Reads a crossword for a command-line verb and settles whether it can be used. A read failure,
// damage the verb will not accept, or a grid without letters ends with a null crossword and a
// one-line error. Accepted damage leaves a warning beside the crossword.
VerbCrossword ReadVerbCrossword(const QString& path, bool refuseDamaged) {
    VerbCrossword result;
    CrosswordRead read = ReadCrossword(path);
    switch (read.failure) {
        case CrosswordRead::Failure::Unreadable:
            result.error = QString::fromUtf8(read.reason.c_str());
            return result;
        case CrosswordRead::Failure::BadContents:
            result.error = BadCrosswordText(path, read.reason);
            return result;
        case CrosswordRead::Failure::None:
            break;
    }
    // Moves only the crossword out; the damage stays in read, and the reference below refers to it
    // there.
    result.crossword = std::move(read.crossword);
    const FileDamage& damage = read.damage;
    if (damage.Any()) {
        const QString text =
            QStringLiteral("Súbor %1 je poškodený: %2").arg(path, DamageText(damage));
        if (refuseDamaged) {
            result.crossword.reset();
            result.error = text + QStringLiteral("; použije sa len s voľbou --force.");
            return result;
        }
        result.warning = text + QLatin1Char('.');
    }
    if (!HasLetterCell(*result.crossword)) {
        // A warning set above stays, so a damaged file without letters returns both texts.
        result.crossword.reset();
        result.error = QString::fromUtf8(NO_LETTER_CELL_TEXT);
    }
    return result;
}

QCommandLineOption ForceOption() {
    // No value name is given, so the option is a plain switch that takes no argument.
    return QCommandLineOption(
        QStringLiteral("force"),
        QStringLiteral("Použije aj poškodený súbor; čo v ňom chýba, sú prázdne políčka."));
}
