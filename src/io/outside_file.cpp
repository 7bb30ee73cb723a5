// The gate for files from outside and the crossword reader behind it.
#include "io/outside_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <array>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "io/files.h"
#include "io/ipuz_read.h"

// Takes a path from the user to bytes, then to a crossword, and words in Slovak what went wrong on
// the way. Paths are turned into system names by FileNameBytes, which consults the remembered
// arguments, so RememberArgumentBytes has to run before the first file is looked up. The gate's
// refusals travel as OutsideFileError up to ReadCrossword, which turns them, and errors in the
// contents, into a result its caller can inspect.
const char* const NO_LETTER_CELL_TEXT = "Krížovka nemá žiadne políčko s písmenom.";
const char* const NO_LEGEND_CELL_TEXT = "Krížovka nemá žiadne políčko s legendou.";

namespace {

QList<QByteArray>& ArgumentBytes() {
    static QList<QByteArray> arguments;
    return arguments;
}

std::filesystem::path SystemPath(const QString& path) {
    return std::filesystem::path(FileNameBytes(path).toStdString());
}

QString SizeText(std::uint64_t bytes) {
    constexpr std::uint64_t MB = std::uint64_t{1024} * 1024;
    // Whole division drops the remainder: 16777216 bytes give "16 MB", and 1.5 MB would be told as
    // "1 MB".
    return bytes >= MB ? QStringLiteral("%1 MB").arg(bytes / MB)
                       : QStringLiteral("%1 kB").arg(bytes / 1024);
}

}  // namespace

void RememberArgumentBytes(int argc, char** argv) {
    // Clearing first lets a second call replace the list instead of adding to it. The program's
    // own name, argv[0], is left out.
    ArgumentBytes().clear();
    for (int i = 1; i < argc; ++i) ArgumentBytes() << QByteArray(argv[i]);
}

QByteArray FileNameBytes(const QString& path) {
    for (const QByteArray& argument : ArgumentBytes()) {
        // "--fill=NAME" gives the name after the sign.
        const qsizetype sign = argument.startsWith('-') ? argument.indexOf('=') : -1;
        QByteArray raw = sign < 0 ? argument : argument.mid(sign + 1);
        const QString decoded = QString::fromLocal8Bit(raw);
        // Only names damaged by decoding need the stored bytes. In a UTF-8 locale a lone byte E1
        // decodes to the replacement character, which encodes back as three other bytes, so the
        // comparison fails and the argument is considered.
        if (decoded.toLocal8Bit() == raw) continue;  // Qt's own encoding gives it back
        if (decoded == path) return raw;
        // The path may have been made absolute since the command line was read. The folder is then
        // encoded by Qt and the raw name joined to it, so its bytes survive.
        if (QFileInfo(decoded).isRelative() && QDir::current().absoluteFilePath(decoded) == path) {
            return QFile::encodeName(QDir::currentPath()) + '/' + raw;
        }
    }
    return QFile::encodeName(path);
}

bool OutsideFileExists(const QString& path) {
    std::error_code error;
    // The overload with an error code does not throw on a system error; such a path counts as not
    // existing.
    return std::filesystem::exists(SystemPath(path), error);
}

QString RefusalReason(FileRefusal refusal, int errorNumber, std::uint64_t limit) {
    // errorNumber matters only for Unreadable and limit only for TooLarge. None gives an empty
    // text.
    switch (refusal) {
        case FileRefusal::None:
            break;
        case FileRefusal::Missing:
            return QStringLiteral("súbor neexistuje");
        case FileRefusal::NotAFile:
            return QStringLiteral("nie je to súbor");
        case FileRefusal::TooLarge:
            return QStringLiteral("súbor je väčší ako %1").arg(SizeText(limit));
        case FileRefusal::Unreadable:
            return SlovakFileErrorReason(qt_error_string(errorNumber));
    }
    return {};
}

std::optional<QString> OutsideFileProblem(const QString& path, std::uint64_t limit) {
    int errorNumber = 0;
    const FileRefusal refusal =
        GatedFileProblem(FileNameBytes(path).toStdString(), limit, &errorNumber);
    if (refusal == FileRefusal::None) return std::nullopt;
    return RefusalReason(refusal, errorNumber, limit);
}

std::string ReadOutsideFile(const QString& path, std::uint64_t limit) {
    GatedRead read = ReadGatedFile(FileNameBytes(path).toStdString(), limit);
    if (!read.Ok()) {
        throw OutsideFileError(
            CannotOpenText(path, RefusalReason(read.refusal, read.errorNumber, limit))
                .toStdString());
    }
    // A member of a local is not moved on return by itself; without the move the whole file would
    // be copied.
    return std::move(read.bytes);
}

CrosswordRead ReadCrossword(const QString& path) {
    CrosswordRead read;
    try {
        std::string bytes = ReadOutsideFile(path, CrosswordFileLimitFor(path));
        // After this step the bytes are tichopis text whichever format the file had, so the reader
        // below handles just one.
        if (IsIpuzPath(path)) bytes = CrosswordTextOfIpuz(bytes);
        std::istringstream in(bytes, std::ios::binary);
        // Damage is no failure: the crossword is still returned, with what it lacked recorded
        // beside it for the caller to judge.
        read.crossword = krizovka::Read(in, &read.damage);
    } catch (const OutsideFileError& error) {
        read.failure = CrosswordRead::Failure::Unreadable;
        read.reason = error.what();
    } catch (const CrosswordIoError& error) {
        read.failure = CrosswordRead::Failure::BadContents;
        read.reason = error.what();
    }
    return read;
}

QString BadCrosswordText(const QString& path, const std::string& reason) {
    const QString shown = QDir::toNativeSeparators(path);
    // Passing both texts in one arg call fills them together, so a "%2" inside the path is not
    // taken for a place marker.
    return QStringLiteral("Chybný súbor: %1 (%2)").arg(shown, QString::fromUtf8(reason.c_str()));
}

QString DamageText(const FileDamage& damage) {
    // Parts with a zero count are left out, so two missing rows of 15 and three bad characters
    // give "chýbajú riadky (2 z 15), nedovolené znaky (3)".
    QStringList parts;
    if (damage.missingRows > 0) {
        parts << QStringLiteral("chýbajú riadky (%1 z %2)")
                     .arg(damage.missingRows)
                     .arg(damage.rowLines);
    }
    if (damage.missingChars > 0) {
        parts << QStringLiteral("chýbajú znaky v riadkoch (%1)").arg(damage.missingChars);
    }
    if (damage.extraChars > 0) {
        parts << QStringLiteral("riadky sú dlhšie (%1 znakov navyše)").arg(damage.extraChars);
    }
    if (damage.badChars > 0) {
        parts << QStringLiteral("nedovolené znaky (%1)").arg(damage.badChars);
    }
    if (damage.trailingChars > 0) {
        parts
            << QStringLiteral("za krížovkou sú ďalšie údaje (%1 znakov)").arg(damage.trailingChars);
    }
    return parts.join(QStringLiteral(", "));
}

bool HasLetterCell(const krizovka& crossword) {
    for (const auto& row : crossword.grid) {
        for (const auto& cell : row) {
            if (cell->IsLetter()) return true;
        }
    }
    return false;
}
