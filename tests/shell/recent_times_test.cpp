// The crosswords opened last, the solving time kept between openings, and "solved!".
#include <QKeyEvent>
#include <QUndoStack>

#include "app/recent_files.h"
#include "shell_fixture.h"

namespace {

class RecentTest : public ShellTest {
protected:
    // The file names the submenu offers, top down, and their folders.
    QStringList Offered() {
        emit form->FileMenu().RecentMenu()->aboutToShow();
        QStringList names;
        for (QAction* item : form->FileMenu().RecentMenu()->actions()) {
            if (!item->data().toString().isEmpty()) names << item->text();
        }
        return names;
    }

    QAction* Offer(const QString& name) {
        emit form->FileMenu().RecentMenu()->aboutToShow();
        for (QAction* item : form->FileMenu().RecentMenu()->actions()) {
            if (item->text() == name) return item;
        }
        return nullptr;
    }

    // Letters as a keyboard types them, accented ones included.
    void Type(const QString& text) {
        for (const QChar letter : text) {
            const int key =
                letter.unicode() < 128 ? int(letter.toUpper().unicode()) : int(Qt::Key_unknown);
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(Picture(), &press);
        }
    }

    QString Numbered(int n) {
        return WriteCrossword(QStringLiteral("k%1.tpy").arg(n), {"1 2", "*A", "", "*_"});
    }
};

TEST_F(RecentTest, NewestFirstAtMostEightAndAFileGoneIsDroppedWhenChosen) {
    StartProgram();
    EXPECT_EQ(Offered(), QStringList());
    EXPECT_FALSE(Action("clearrecent")->isEnabled());
    for (int n = 0; n < 10; ++n) Read(Numbered(n));
    Read(Crosswords() + QStringLiteral("/k4.tpy"));
    const QStringList expected = {"k4.tpy", "k9.tpy", "k8.tpy", "k7.tpy",
                                  "k6.tpy", "k5.tpy", "k3.tpy", "k2.tpy"};
    EXPECT_EQ(Offered(), expected);
    EXPECT_EQ(Offer(QStringLiteral("k9.tpy"))->toolTip(), Crosswords());

    // Kept for the next run.
    form.reset();
    StartProgram();
    EXPECT_EQ(Offered(), expected);

    Offer(QStringLiteral("k8.tpy"))->trigger();
    EXPECT_EQ(form->Doc().Path(), Crosswords() + QStringLiteral("/k8.tpy"));
    EXPECT_EQ(Offered().value(0), QStringLiteral("k8.tpy"));

    ASSERT_TRUE(QFile::remove(Crosswords() + QStringLiteral("/k6.tpy")));
    Offer(QStringLiteral("k6.tpy"))->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("k6.tpy")));
    EXPECT_FALSE(Offered().contains(QStringLiteral("k6.tpy")));
    EXPECT_EQ(form->Doc().Path(), Crosswords() + QStringLiteral("/k8.tpy"));

    Action("clearrecent")->trigger();
    EXPECT_EQ(Offered(), QStringList());
}

// A shipped crossword and its copy among the user's documents share a name: the list tells them
// apart by their folders, and names of their own stay bare.
TEST_F(RecentTest, NamesAlikeShowTheirFolders) {
    const QString shipped = WriteCrossword(QStringLiteral("patnast.tpy"), {"1 2", "*A", "", "*_"});
    const QString mine = Path(QStringLiteral("moje/Patnast.tpy"));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("moje"))));
    ASSERT_TRUE(QFile::copy(shipped, mine));
    StartProgram();
    Read(shipped);
    Read(Numbered(1));
    Read(mine);
    const auto shown = [](const QString& path) {
        return QStringLiteral(" (%1)").arg(QDir::toNativeSeparators(QFileInfo(path).path()));
    };
    EXPECT_EQ(Offered(),
              QStringList({QStringLiteral("Patnast.tpy") + shown(mine), QStringLiteral("k1.tpy"),
                           QStringLiteral("patnast.tpy") + shown(shipped)}));
    Offer(QStringLiteral("patnast.tpy") + shown(shipped))->trigger();
    EXPECT_EQ(form->Doc().Path(), shipped);
}

TEST_F(RecentTest, TheSolvingTimeGoesOnWhereItWasLeftForTheSameCrosswordOnly) {
    StartProgram();
    const QString file = SampleCrossword();
    Read(file);
    clock += 100 * 1000;
    form->Guarded([this] { form->Files().close1Click(); });
    clock += 3600 * 1000;  // the time away does not count
    Read(file);
    EXPECT_EQ(startTime().ElapsedMilliseconds(), 100 * 1000);

    // Saved, and opened in the next run.
    clock += 20 * 1000;
    Key(Qt::Key_L);
    Action("save")->trigger();
    form.reset();
    StartProgram();
    Read(file);
    EXPECT_EQ(startTime().ElapsedMilliseconds(), 120 * 1000);

    // Another crossword under the same name starts from zero.
    WriteCrossword(QStringLiteral("sample.tpy"), {"1 2", "*A", "", "*_"});
    Read(file);
    EXPECT_EQ(startTime().ElapsedMilliseconds(), 0);
}

// The sample, 3 x 4: "*|**" "-KOS" "*ÁNO" with K and O entered; the cursor starts on K.
struct Ending {
    const char* name;
    bool solveFirst;          // "Vyrieš", then the first two letters of row 2 erased
    const char* lastLetters;  // typed on row 2 from column 1
    bool told;
};

TEST_F(RecentTest, TheLastRightLetterTellsTheTimeOnceAndStopsTheStopwatch) {
    const std::vector<Ending> endings = {
        {"all right", false, "án", true},
        {"one letter wrong", false, "an", false},
        {"after the solution was shown", true, "án", false},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        StartProgram();
        Read(SampleCrossword());
        const QPoint rowTwo(CELL_WIDTH + 5, 2 * CELL_HEIGHT + 5);
        if (ending.solveFirst) {
            Action("solve")->trigger();
            QTest::mouseClick(Picture(), Qt::LeftButton, Qt::NoModifier, rowTwo);
            Key(Qt::Key_Delete);
            Key(Qt::Key_Delete);
        } else {
            Type(QStringLiteral("kos"));
        }
        clock += 387 * 1000;
        QTest::mouseClick(Picture(), Qt::LeftButton, Qt::NoModifier, rowTwo);
        Type(QString::fromUtf8(ending.lastLetters));
        if (ending.told) {
            EXPECT_EQ(messages,
                      QStringList{QStringLiteral("Krížovka je vylúštená. Čas: 0:06:27.")});
            EXPECT_FALSE(TitleTimer()->isActive());
            clock += 60 * 1000;
            EXPECT_EQ(startTime().ElapsedMilliseconds(), 387 * 1000);
        } else {
            EXPECT_EQ(messages, QStringList());
        }
        // Typed again over a right letter: said once only.
        QTest::mouseClick(Picture(), Qt::LeftButton, Qt::NoModifier, rowTwo);
        Type(QStringLiteral("á"));
        EXPECT_LE(messages.size(), 1);
        messages.clear();
        form.reset();
    }
}

}  // namespace
