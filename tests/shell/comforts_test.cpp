// The solver's comforts through the real window: on to the next word, the status line, the
// grid fitted to the window and centred in it, the look kept between runs.
#include <QButtonGroup>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QStatusBar>
#include <QUndoStack>

#include "app/dialogs/config_form.h"
#include "model/look_file.h"
#include "shell_fixture.h"

namespace {

class ComfortsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        if (HasFatalFailure()) return;
        StartProgram();
        ShowProgram();
    }

    // Two words across, KOS and ÁNO, each under a legend row; Á already entered.
    QString TwoWords() {
        return WriteCrossword(QStringLiteral("two.tpy"),
                              {"3 4", "****", "*KOS", "*ÁNO", "", "****", "*___", "*Á__"});
    }

    std::pair<int, int> Cursor() const {
        return {openCrossword()->currentCell->row, openCrossword()->currentCell->col};
    }

    void Type(const char* letters) {
        for (const char* c = letters; *c != 0; ++c) {
            Key(static_cast<Qt::Key>(Qt::Key_A + (*c - 'A')));
        }
    }
};

TEST_F(ComfortsTest, AFinishedWordTakesTheCursorToTheNextWordWithAnEmptyCell) {
    struct Case {
        const char* what;
        bool nextWord;
        std::vector<Qt::Key> moves;  // from the first letter cell, before typing
        const char* typed;
        std::pair<int, int> cursor;
    };
    const std::vector<Case> cases = {
        {"on: past the entered Á to the first empty cell", true, {}, "KOS", {2, 2}},
        {"on: a word not yet full moves one cell", true, {}, "KO", {1, 3}},
        {"on: the last word wraps to the first", true, {Qt::Key_Down}, "NNO", {1, 1}},
        {"on: nothing left empty, the cursor stays", true, {}, "KOSNO", {2, 3}},
        {"on: overwriting a full word moves one cell", true, {}, "KOSNOKO", {1, 3}},
        {"off: as ever, the end of the word", false, {}, "KOS", {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Read(TwoWords());
        if (Action("nextword")->isChecked() != c.nextWord) Action("nextword")->trigger();
        for (Qt::Key key : c.moves) Key(key);
        // After "KOSNO" the cursor has to be put back on the first word by hand.
        const std::string typed(c.typed);
        Type(typed.substr(0, 5).c_str());
        if (typed.size() > 5) {
            Key(Qt::Key_Up);
            Key(Qt::Key_Left);
            Key(Qt::Key_Left);
            Type(typed.substr(5).c_str());
        }
        EXPECT_EQ(Cursor(), c.cursor);
    }

    // Every word across full, the A between two legend cells is still empty: on to the
    // first word down that lacks a letter, the direction switched.
    Read(WriteCrossword(QStringLiteral("crossing.tpy"), {"4 4", "****", "*KOS", "**A*", "*ÁNO", "",
                                                         "****", "*___", "**_*", "*Á__"}));
    if (!Action("nextword")->isChecked()) Action("nextword")->trigger();
    Type("KOSNO");
    EXPECT_EQ(Cursor(), std::make_pair(2, 2));
    EXPECT_EQ(openCrossword()->direction, DIRECTION_DOWN);

    // Designing, a word written out leaves the cursor at its end, as it always did.
    Read(TwoWords());
    form->Guarded([this] { form->Edits().editClick(); });
    // K and N erased; K typed again fills its word, and N's word still has a gap.
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    Key(Qt::Key_Down);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Left}) Key(key);
    ASSERT_EQ(Cursor(), std::make_pair(1, 1));
    ASSERT_EQ(LetterAt(1, 1), ' ');
    Type("K");
    EXPECT_EQ(Cursor(), std::make_pair(1, 2));
}

TEST_F(ComfortsTest, TheJumpIsPartOfTheLettersUndoStepAndTheOptionIsKept) {
    EXPECT_TRUE(Action("nextword")->isChecked()) << "on at the first start";
    Read(TwoWords());
    Type("KOS");
    ASSERT_EQ(Cursor(), std::make_pair(2, 2));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LetterAt(1, 3), ' ');
    EXPECT_EQ(Cursor(), std::make_pair(1, 3));

    Action("nextword")->trigger();
    form.reset();
    StartProgram();
    EXPECT_FALSE(Action("nextword")->isChecked()) << "off in the next run";
}

TEST_F(ComfortsTest, TheStatusLineCountsAndTheWindowGrowsByItUnderTheGrid) {
    const auto line = [this] { return form->findChild<QLabel*>(QStringLiteral("statusLine")); };
    ASSERT_NE(line(), nullptr);
    EXPECT_TRUE(form->statusBar()->isHidden()) << "nothing to say on the intro screen";

    Read(TwoWords());
    ASSERT_FALSE(form->statusBar()->isHidden());
    EXPECT_EQ(line()->text(), QStringLiteral("Lúštenie  ·  vyplnené 1/6  ·  nápovedy: 0"));
    Key(Qt::Key_K);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(line()->text(), QStringLiteral("Lúštenie  ·  vyplnené 3/6  ·  nápovedy: 1"));
    // Two words across and three down; six legend cells of twelve.
    form->Guarded([this] { form->Edits().editClick(); });
    EXPECT_EQ(line()->text(),
              QStringLiteral("Návrh  ·  vyplnené 6/6  ·  slová: 5  ·  legendy 50\u00a0%"));

    // The grid's area starts right under the menu bar as ever; the line lies below it and the
    // window is taller by the line's height.
    const int bar = form->statusBar()->height();
    EXPECT_GT(bar, 0);
    EXPECT_LE(bar, form->fontMetrics().height() + 8) << "as thin as the text allows";
    EXPECT_EQ(form->RequestedOuterSize(), QSize(350, 3 * CELL_HEIGHT + 70));
    EXPECT_EQ(form->frameGeometry().height(), 3 * CELL_HEIGHT + 70 + bar);
    EXPECT_EQ(Scroll()->geometry().top(), form->menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(Scroll()->geometry().bottom() + 1, form->statusBar()->geometry().top());

    form->Guarded([this] { form->Files().close1Click(); });
    EXPECT_TRUE(form->statusBar()->isHidden());
    EXPECT_EQ(form->frameGeometry().height(), INTRO_HEIGHT + 75);
}

TEST_F(ComfortsTest, PodlaOknaFitsTheGridAndALargerWindowCentresIt) {
    Read(TwoWords());
    const auto shown = [this] {
        const QRect grid = Picture()->ToView(0, 0, 4 * CELL_WIDTH, 3 * CELL_HEIGHT);
        return grid.translated(Picture()->mapTo(Scroll()->viewport(), QPoint()));
    };
    const auto expectCentred = [&](const char* what) {
        SCOPED_TRACE(what);
        const QSize view = Scroll()->viewport()->size();
        const QRect grid = shown();
        EXPECT_LE(std::abs(grid.left() - (view.width() - grid.right() - 1)), 1);
        EXPECT_LE(std::abs(grid.top() - (view.height() - grid.bottom() - 1)), 1);
    };
    form->resize(520, 420);
    expectCentred("at 100 %");

    Action("fitwindow")->trigger();
    const double zoom = Picture()->Zoom();
    const QSize room = Scroll()->size() - QSize(22, 16);
    EXPECT_GT(zoom, 2.0);
    EXPECT_LE(shown().width(), room.width());
    EXPECT_LE(shown().height(), room.height());
    // An eighth more and it would not fit.
    EXPECT_TRUE(std::lround((zoom + 0.125) * 4 * CELL_WIDTH) > room.width() ||
                std::lround((zoom + 0.125) * 3 * CELL_HEIGHT) > room.height());
    EXPECT_EQ(Scroll()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Scroll()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    expectCentred("fitted");

    // From between two steps, a step out is the step below and a step in the one above.
    const std::vector<double> steps = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0};
    const auto above = std::upper_bound(steps.begin(), steps.end(), zoom);
    ASSERT_NE(above, steps.end());
    ASSERT_NE(above, steps.begin());
    Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Picture()->Zoom(), *std::prev(std::lower_bound(steps.begin(), steps.end(), zoom)));
    Action("fitwindow")->trigger();
    Key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Picture()->Zoom(), *above);

    // Larger than the window, the grid keeps its margin at the top left and scrolls.
    Key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Picture()->pos(), PICTURE_MARGIN);
}

class KeptLookTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        if (HasFatalFailure()) return;
        // The shipped looks where the program finds them.
        QDir(root_.path()).mkpath(QStringLiteral("aplikacia/config"));
        for (const char* name : {"predvolene.cfg", "tmavy.cfg"}) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(TICHOPISY_SOURCE_DIR "/data/aplikacia/config/") +
                                        QLatin1String(name),
                                    Config(name)));
        }
    }

    void TearDown() override {
        dialog.reset();
        QApplication::setPalette(QPalette());
        ShellTest::TearDown();
    }

    QString Config(const char* name) const {
        return Path(QStringLiteral("aplikacia/config/") + QLatin1String(name));
    }

    // A start of the program as main() makes it: the window, then its settings dialog.
    void Start() {
        dialog.reset();
        form.reset();
        StartProgram();
        dialog = std::make_unique<TForm4>(form->Look(), form.get());
        form->SetSettingsDialog(dialog.get());
    }

    std::string Look() const { return FormatSettingsFile(form->Look()); }
    static std::string LookIn(const QString& path) { return ReadBytes(path); }

    std::unique_ptr<TForm4> dialog;
};

TEST_F(KeptLookTest, TheLookReadIsTheLookOfTheNextStartUntilAnotherIsRead) {
    Start();
    const std::string shipped = LookIn(Config("predvolene.cfg"));
    EXPECT_EQ(Look(), shipped) << "a light desktop starts with the shipped look";

    const QString warm = Config("teple.cfg");
    WriteBytes(QStringLiteral("../config/teple.cfg"),
               "3\r\ntime\r\nTimes New Roman\r\nno\r\nno\r\n15137023\r\n11723007\r\n"
               "8441087\r\n13158650\r\n665690\r\n");
    answers = {warm};
    Action("Ulodosboru1")->trigger();
    ASSERT_EQ(Look(), LookIn(warm));
    Start();
    EXPECT_EQ(Look(), LookIn(warm));
    EXPECT_EQ(form->Look().texture, form->Look().textureTiles[3].get());
    EXPECT_EQ(dialog->RadioGroup1Buttons->checkedId(), 3) << "the dialog shows it too";

    // The shipped look is one file in the chooser's first folder, and it is kept as well.
    answers = {Config("predvolene.cfg")};
    Action("Ulodosboru1")->trigger();
    const QStringList places = requests.back().places;
    const QString shippedFolder = QFileInfo(Config("predvolene.cfg")).canonicalPath();
    EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](const QString& place) {
        return QFileInfo(place).canonicalFilePath() == shippedFolder;
    }));
    Start();
    EXPECT_EQ(Look(), shipped);
}

TEST_F(KeptLookTest, ADarkDesktopStartsDarkUntilALookIsChosen) {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    Start();
    EXPECT_EQ(Look(), LookIn(Config("tmavy.cfg")));

    answers = {Config("predvolene.cfg")};
    Action("Ulodosboru1")->trigger();
    Start();
    EXPECT_EQ(Look(), LookIn(Config("predvolene.cfg"))) << "chosen once, the light look stays";
}

}  // namespace
