// The gate for files from outside and the crossword reader behind it.
#include "render/outside_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "render/files.h"

// Opens files by path under a byte limit and turns a failed check or read into an OutsideFileError
// that carries the line to show. Paths go through FileNameBytes, which searches the arguments kept
// by RememberArgumentBytes, so that call has to come before a command-line path is opened.
// ReadCrossword parses what ReadOutsideFile returns and reports both kinds of failure in its
// result.
const char* const NO_LETTER_CELL_TEXT = "Krížovka nemá žiadne políčko s písmenom.";

namespace {

QList<QByteArray>& ArgumentBytes() {
    static QList<QByteArray> arguments;
    return arguments;
}

std::filesystem::path SystemPath(const QString& path) {
    return std::filesystem::path(FileNameBytes(path).toStdString());
}

QString SizeText(qint64 bytes) {
    constexpr qint64 MB = qint64{1024} * 1024;
    // The division rounds down: 1536 bytes give "1 kB".
    return bytes >= MB ? QStringLiteral("%1 MB").arg(bytes / MB)
                       : QStringLiteral("%1 kB").arg(bytes / 1024);
}

}  // namespace

void RememberArgumentBytes(int argc, char** argv) {
    // A second call replaces the list. Counting starts at 1 because argv[0] is not an argument.
    ArgumentBytes().clear();
    for (int i = 1; i < argc; ++i) ArgumentBytes() << QByteArray(argv[i]);
}

// Finds the argument that decodes to this path and returns its raw bytes, since decoding may have
// lost some of them; with no match, Qt's own encoding is used.
QByteArray FileNameBytes(const QString& path) {
    for (const QByteArray& raw : ArgumentBytes()) {
        const QString decoded = QString::fromLocal8Bit(raw);
        if (decoded.toLocal8Bit() == raw) continue;  // Qt's own encoding gives it back
        if (decoded == path) return raw;
        // The path may be the argument made absolute: with "x" given in /tmp, "/tmp/x" still
        // matches. This relies on the current directory being the one used then.
        if (QFileInfo(decoded).isRelative() &&
            QDir::current().absoluteFilePath(decoded) == path) {
            return QFile::encodeName(QDir::currentPath()) + '/' + raw;
        }
    }
    return QFile::encodeName(path);
}

bool OutsideFileExists(const QString& path) {
    // With an error code the call does not throw; a path that cannot be examined counts as not
    // existing.
    std::error_code error;
    return std::filesystem::exists(SystemPath(path), error);
}

std::optional<QString> OutsideFileProblem(const QString& path, qint64 limit) {
    std::error_code error;
    const auto status = std::filesystem::status(SystemPath(path), error);
    // Comes before the error test because a missing file may set the error code as well.
    if (status.type() == std::filesystem::file_type::not_found) {
        return QStringLiteral("súbor neexistuje");
    }
    if (error) return SlovakFileErrorReason(QString::fromLocal8Bit(error.message().c_str()));
    if (status.type() != std::filesystem::file_type::regular) {
        return QStringLiteral("nie je to súbor");
    }
    const auto size = std::filesystem::file_size(SystemPath(path), error);
    // A file of exactly the limit passes. A size that cannot be found out passes too, as
    // ReadOutsideFile counts the bytes itself.
    if (!error && size > static_cast<std::uintmax_t>(limit)) {
        return QStringLiteral("súbor je väčší ako %1").arg(SizeText(limit));
    }
    return std::nullopt;
}

std::string ReadOutsideFile(const QString& path, qint64 limit) {
    if (const auto problem = OutsideFileProblem(path, limit)) {
        throw OutsideFileError(CannotOpenText(path, *problem).toStdString());
    }
    std::ifstream in(FileNameBytes(path).toStdString(), std::ios::binary);
    if (!in.is_open()) {
        throw OutsideFileError(
            CannotOpenText(path, QStringLiteral("prístup zamietnutý")).toStdString());
    }
    // A file that grows while it is read is held to the same limit. Read in pieces, so that
    // a small file costs what it holds, not the limit.
    std::string bytes;
    std::array<char, std::size_t{64} * 1024> piece{};
    // May go past the limit by up to one piece, which is how the check below sees a file that is
    // too long. The last, short read ends the loop, and gcount still tells how much of the piece
    // is filled.
    while (in && static_cast<qint64>(bytes.size()) <= limit) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        bytes.append(piece.data(), static_cast<std::size_t>(in.gcount()));
    }
    // Only bad() tells of a read error here; a normal end of file sets the fail bit too.
    if (in.bad()) {
        throw OutsideFileError(
            CannotOpenText(path, QStringLiteral("chyba pri čítaní")).toStdString());
    }
    if (static_cast<qint64>(bytes.size()) > limit) {
        throw OutsideFileError(
            CannotOpenText(path, QStringLiteral("súbor je väčší ako %1").arg(SizeText(limit)))
                .toStdString());
    }
    return bytes;
}

CrosswordRead ReadCrossword(const QString& path) {
    CrosswordRead read;
    try {
        std::istringstream in(ReadOutsideFile(path, CROSSWORD_FILE_LIMIT), std::ios::binary);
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

// Joins a part for each count above zero, so a damage record with none gives an empty text.
QString DamageText(const FileDamage& damage) {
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
