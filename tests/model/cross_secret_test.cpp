// Marking and unmarking the words of the secret phrase.
#include "grid_fixture.h"

namespace {

using grid_fixture::GridTest;
using grid_fixture::Kinds;
using grid_fixture::Rows;
using grid_fixture::Solutions;

class SecretTest : public GridTest {};

TEST_F(SecretTest, MarksAndUnmarksAcrossAndDownInOneLegendCell) {
    // The corner owns the across word A B and the down word C E.
    auto k = ReadForDesign({"*AB", "CD.", "E.."});
    struct Step {
        const char* name;
        int row, col;
        bool down;
        char marker;
        int mark;
        const char* kinds;
    };
    // Each call flips the mark of one direction and leaves the other alone. The pairs are '-' 0
    // for across, '|' 2 for down, '+' 1 for both and '*' 3 for none, so marking down on '-' gives
    // '+', and unmarking across on '+' gives '|'. The steps share one grid and must run in this
    // order. In kinds, 0 is a secret letter, 1 a plain letter and 5 a legend cell with both words.
    const Step steps[] = {
        {"mark across", 0, 1, false, '-', 0, "500/111/111"},
        {"mark down too", 1, 0, true, '+', 1, "500/011/011"},
        {"unmark across", 0, 2, false, '|', 2, "511/011/011"},
        {"unmark down", 2, 0, true, '*', 3, "511/111/111"},
        {"mark down alone", 1, 0, true, '|', 2, "511/011/011"},
        {"mark across too", 0, 1, false, '+', 1, "500/011/011"},
        {"unmark down", 2, 0, true, '-', 0, "500/111/111"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        k->MoveCursor(&k->At(s.row, s.col));
        // The direction carries over from the step before, so it is toggled just when it differs.
        if ((k->direction == DIRECTION_DOWN) != s.down) k->ToggleDirection();
        k->SecretPhrase();
        EXPECT_EQ(k->At(0, 0).solution, s.marker);
        EXPECT_EQ(k->At(0, 0).secretMark, s.mark);
        EXPECT_EQ(Kinds(*k), s.kinds);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(SecretTest, AnUnmarkedWordLeavesCellsOfOtherMarkedWordsSecret) {
    auto k = ReadForDesign({"****", "*KOS", "*ÁNO"});
    ASSERT_EQ(Kinds(*k), "2222/2111/2111");
    k->SecretPhrase();  // cursor on K, across
    k->ToggleDirection();
    k->SecretPhrase();  // the column through K
    EXPECT_EQ(Solutions(*k), "*|**/-KOS/*ÁNO");
    // Marking also brings the legend kinds up to date: from 2 to 4 above the down words and to 3
    // before the across words.
    EXPECT_EQ(Kinds(*k), "2444/3000/3011");
    k->ToggleDirection();
    k->SecretPhrase();
    EXPECT_EQ(Solutions(*k), "*|**/*KOS/*ÁNO");
    EXPECT_EQ(Kinds(*k), "2444/3011/3011") << "K still lies in the marked column";
}

TEST_F(SecretTest, RefusalsShowTheirMessageAndChangeNothing) {
    struct Case {
        const char* name;
        int row, col;
        bool down;
        bool marking;
        const char* message;
    };
    // The word of the first case starts at the left edge as well, yet the expected message is the
    // one about marking, so that check has to come first.
    const Case cases[] = {
        {"word marking off", 1, 2, false, false, "Nie je vyznačené žiadne slovo."},
        {"word at the left edge", 1, 0, false, true, "Chýba políčko s legendou."},
        {"word at the left edge, cursor inside it", 1, 2, false, true, "Chýba políčko s legendou."},
        {"word at the top edge", 1, 2, true, true, "Chýba políčko s legendou."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // messages belongs to the fixture and would carry the text of the previous case into this
        // comparison.
        messages.clear();
        // Row 1 runs from the left edge; column 2 runs from the top edge.
        auto k = ReadForDesign({"**A", "BCD", "**E"});
        k->MoveCursor(&k->At(c.row, c.col));
        if (c.down) k->ToggleDirection();
        if (!c.marking) k->ToggleWordMarking();
        const std::string solutions = Solutions(*k), kinds = Kinds(*k);
        k->SecretPhrase();
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        EXPECT_EQ(Solutions(*k), solutions);
        EXPECT_EQ(Kinds(*k), kinds);
    }
}

TEST_F(SecretTest, CursorOnALegendCellOrNoCursorDoesNothing) {
    auto k = ReadForDesign({"*A"});
    k->ToggleLegend();  // the cursor now rests on a legend cell
    k->SecretPhrase();
    EXPECT_EQ(Solutions(*k), "**");
    auto none = ReadForDesign({"**"});
    // Without a letter cell there is no cursor; SecretPhrase then does nothing and shows no
    // message, unlike the refusals above.
    none->SecretPhrase();
    EXPECT_EQ(Solutions(*none), "**");
    EXPECT_TRUE(messages.empty());
}

TEST_F(SecretTest, AnUnknownMarkCountsAsNone) {
    auto k = ReadForDesign({"*AB"});
    // 7 is outside 0 to 3 and is handled like 3, so marking across gives 0 and '-'.
    k->At(0, 0).secretMark = 7;
    k->SecretPhrase();
    EXPECT_EQ(k->At(0, 0).solution, '-');
    EXPECT_EQ(k->At(0, 0).secretMark, 0);
}

TEST_F(SecretTest, AMarkedWordSurvivesSavingAndReading) {
    auto k = ReadForDesign({"*AB", "*CD"});
    k->SecretPhrase();
    std::ostringstream file;
    k->SaveTo(file);
    // The marker '-' is what carries the mark through the file; reading derives the secret letters
    // and the "* * *" clue from it.
    std::istringstream back(file.str());
    auto read = krizovka::Create(back, &canvas_);
    EXPECT_EQ(Solutions(*read), "-AB/*CD");
    EXPECT_EQ(read->At(0, 0).clueAcross, "* * *");
    EXPECT_EQ(Kinds(*read), "300/311");
}

}  // namespace
