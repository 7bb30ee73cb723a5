// The word lists as the window and the command line report them.
#include "io/word_list.h"

#include <QFile>

#include "design/indexcache.h"
#include "design/wordindex.h"
#include "io/files.h"
#include "io/outside_file.h"

// Opens word lists by path and words their errors for the designer. The name given to the engine
// keeps the bytes typed on the command line, and errors come back as design::WordListError, whose
// details pick the sentence.
std::string WordListFile(const QString& path) { return FileNameBytes(path).toStdString(); }

std::shared_ptr<const design::WordIndex> LoadWordList(const QString& path) {
    return design::SharedIndex(WordListFile(path));
}

QString WordListErrorText(const design::WordListError& error, const QString& path) {
    // A bad score is a more specific error than the general one, so it is tested first; its line
    // number would be lost below.
    if (const auto* score = dynamic_cast<const design::WordScoreError*>(&error)) {
        return QStringLiteral(
                   "Zoznam slov %1 má na riadku %2 chybné skóre: riadok má byť "
                   "slovo;skóre s celým číslom od 0 do 100.")
            .arg(score->File().empty() ? path : QFile::decodeName(score->File().c_str()))
            .arg(score->Line());
    }
    // A file beside the list failed, so the message names that file and not the list the user
    // chose.
    if (!error.SideFile().empty()) {
        return CannotOpenText(
            QFile::decodeName(error.SideFile().c_str()),
            RefusalReason(error.Refusal(), error.ErrorNumber(), kWordListByteLimit));
    }
    QString reason;
    switch (error.reason()) {
        case design::WordListError::Reason::Unreadable:
            // The reason stays empty, and the sentence ends right after "prečítať".
            break;
        case design::WordListError::Reason::NotAFile:
            reason = QStringLiteral(": nie je to súbor");
            break;
        case design::WordListError::Reason::TooLarge:
            // Shifting by 20 bits divides by 1048576, turning bytes into whole MB.
            reason = QStringLiteral(": je väčší ako %1 MB").arg(kWordListByteLimit >> 20);
            break;
        case design::WordListError::Reason::TooManyLines:
            // %L1 groups the digits by the default locale.
            reason = QStringLiteral(": má viac ako %L1 riadkov")
                         .arg(static_cast<qulonglong>(kWordListLineLimit));
            break;
    }
    return QStringLiteral("Zoznam slov %1 sa nedá prečítať%2.").arg(path, reason);
}
