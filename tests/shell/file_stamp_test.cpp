// Another program changed the open crossword's file to the same size and kept its time: "Ulož"
// still asks before it overwrites that work.
#include <QFile>
#include <QFileInfo>

#include "shell_fixture.h"

namespace {

TEST_F(ShellTest, ASameSizeChangeWithItsTimeKeptIsAskedAbout) {
    StartProgram();
    const QString sample = SampleCrossword();
    Read(sample);
    ASSERT_NE(openCrossword(), nullptr);
    form->Edits().UndoableEdit(QStringLiteral("x"), [this] { openCrossword()->PutLetter('X'); });

    std::string theirs = ReadBytes(sample);
    theirs.replace(theirs.rfind("*__O"), 4, "*A_O");
    const QDateTime time = QFileInfo(sample).lastModified();
    {
        QFile file(sample);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        file.write(theirs.data(), static_cast<qint64>(theirs.size()));
        file.flush();
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(sample).lastModified(), time);

    replies.push_back(false);
    form->Guarded([this] { form->Files().saveClick(); });
    EXPECT_EQ(questions,
              QStringList{QStringLiteral("Súbor sa medzitým zmenil na disku. Prepísať ho?")});
    EXPECT_EQ(ReadBytes(sample), theirs);
}

}  // namespace
