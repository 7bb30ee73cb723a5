// A change on disk that keeps size and time, the leftovers of a save cut at its rename, and
// the lock another running program holds on a document.
#include "io/document_guard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>

namespace {

const QByteArray kOld = "2 3\r\n*AB\r\n*CD\r\n\r\n*A_\r\n*__\r\n";
const QByteArray kNew = "2 3\r\n*AB\r\n*CD\r\n\r\n*AB\r\n*C_\r\n";

QString Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

TEST(FileStamp, ASameSizeChangeWithItsTimeKeptIsSeen) {
    QTemporaryDir folder;
    const QString path = Write(folder.filePath(QStringLiteral("k.tpy")), kOld);
    const FileStamp stamp = StampOfFile(path);
    ASSERT_TRUE(stamp.Known());
    EXPECT_FALSE(ChangedOnDisk(stamp, path));
    const QDateTime time = QFileInfo(path).lastModified();
    Write(path, kNew);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(path).lastModified(), time);
    EXPECT_TRUE(ChangedOnDisk(stamp, path));
    // A stamp kept before hashes were (a recovery record of an older run) still compares.
    FileStamp withoutHash = stamp;
    withoutHash.hash.clear();
    EXPECT_FALSE(ChangedOnDisk(withoutHash, path));
}

TEST(SaveLeftovers, RemovedWhenTheyAddNothingOfferedWhenTheyDo) {
    const struct {
        const char* what;
        std::optional<QByteArray> document;  // nothing: the document is gone
        QByteArray leftover;
        std::optional<LeftoverFate> fate;  // nothing: not a leftover at all
    } cases[] = {
        {"the same bytes", kOld, kOld, LeftoverFate::Remove},
        {"cut short", kOld, kNew.left(12), LeftoverFate::Remove},
        {"a newer crossword", kOld, kNew, LeftoverFate::Offer},
        {"the document gone", std::nullopt, kNew, LeftoverFate::Offer},
        {"the document damaged, the leftover too", kOld.left(10), kNew.left(10),
         LeftoverFate::Keep},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        const QString document = folder.filePath(QStringLiteral("k.tpy"));
        if (c.document) Write(document, *c.document);
        const QString leftover = Write(document + QStringLiteral(".Ab12Cd"), c.leftover);
        const std::vector<SaveLeftover> found = SaveLeftoversOf(document);
        ASSERT_EQ(found.size(), 1U) << c.what;
        EXPECT_EQ(found[0].path, leftover) << c.what;
        EXPECT_EQ(found[0].fate, *c.fate) << c.what;
        const std::vector<SaveLeftover> offered = RemoveSaveLeftovers({document});
        EXPECT_EQ(QFile::exists(leftover), *c.fate != LeftoverFate::Remove) << c.what;
        EXPECT_EQ(offered.size(), *c.fate == LeftoverFate::Offer ? 1U : 0U) << c.what;
    }
    // Names a save never makes, and a link under a name it does, are no leftovers.
    QTemporaryDir folder;
    const QString document = Write(folder.filePath(QStringLiteral("k.tpy")), kOld);
    Write(document + QStringLiteral(".bak"), kOld);
    Write(document + QStringLiteral(".Ab12Cd7"), kOld);
    Write(folder.filePath(QStringLiteral("ik.tpy.Ab12Cd")), kOld);
    std::filesystem::create_symlink(document.toStdString(),
                                    (document + QStringLiteral(".Zz99Yy")).toStdString());
    EXPECT_TRUE(SaveLeftoversOf(document).empty());
}

TEST(DocumentLockTest, HeldByAnotherProgramUntilItEnds) {
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("k.tpy"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        DocumentLock lock(folder.path(), document);
        const char taken = lock.Take() == DocumentLock::Outcome::Taken ? 'y' : 'n';
        if (::write(ready[1], &taken, 1) != 1) _exit(1);
        ::pause();  // killed, so that its lock is left behind as a dead program leaves it
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    DocumentLock mine(folder.path(), document);
    EXPECT_EQ(mine.Take(), DocumentLock::Outcome::HeldElsewhere);
    // Another document is free.
    DocumentLock other(folder.path(), folder.filePath(QStringLiteral("iná.tpy")));
    EXPECT_EQ(other.Take(), DocumentLock::Outcome::Taken);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(QFile::exists(mine.FileName()));
    EXPECT_EQ(mine.Take(), DocumentLock::Outcome::Taken);
    mine.Release();
    EXPECT_FALSE(QFile::exists(mine.FileName()));
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
