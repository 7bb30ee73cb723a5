// The new file a save cut at its rename left beside a recent crossword: removed at the next
// start when it adds nothing, offered as unsaved work when it holds another crossword.
#include <QFile>

#include "app/recent_files.h"
#include "shell_fixture.h"

namespace {

enum RecoveryAnswer { RESTORE = 0, THROW_AWAY = 1, LATER = 2 };

class SaveLeftoverTest : public ShellTest {
protected:
    // The recent crossword and, beside it, the new file of a save that never got its name.
    QString Leftover(const QString& crossword, const std::string& bytes) {
        form->Safe().RecentList().Add(crossword);
        const QString leftover = crossword + QStringLiteral(".k3Xq9Z");
        QFile file(leftover);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return leftover;
    }
};

TEST_F(SaveLeftoverTest, OneThatAddsNothingGoesWithoutAWord) {
    StartProgram();
    const QString crossword = SampleCrossword();
    const std::string bytes = ReadBytes(crossword);
    const QString same = Leftover(crossword, bytes);
    form->Safe().OfferRecovery();
    EXPECT_TRUE(questions.isEmpty()) << questions.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFile::exists(same));
    EXPECT_EQ(ReadBytes(crossword), bytes);
}

TEST_F(SaveLeftoverTest, OneWithOtherWorkIsOfferedAndRestoredUnderTheCrosswordsName) {
    StartProgram();
    const QString crossword = SampleCrossword();
    const std::string bytes = ReadBytes(crossword);
    std::string newer = bytes;
    newer.replace(newer.rfind("-K__"), 4, "-KO_");
    const QString leftover = Leftover(crossword, newer);

    // "Neskôr" keeps it for the next start.
    questionAnswers = {LATER};
    form->Safe().OfferRecovery();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("sample.tpy – ")))
        << questions[0].toStdString();
    EXPECT_TRUE(QFile::exists(leftover));

    questions.clear();
    questionAnswers = {RESTORE};
    form->Safe().OfferRecovery();
    ASSERT_EQ(questions.size(), 1);
    ASSERT_NE(openCrossword(), nullptr);
    EXPECT_EQ(form->Doc().Path(), crossword);
    EXPECT_TRUE(form->Doc().IsModified());
    EXPECT_EQ(openCrossword()->At(1, 2).letter, 'O');
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_EQ(ReadBytes(crossword), bytes) << "the crossword's file waits for the user's save";
}

}  // namespace
