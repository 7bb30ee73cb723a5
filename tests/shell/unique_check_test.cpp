// "Over jednoznačnosť": the verdict, the grade and where a solver gets stuck, marked in the grid.
#include "shell_fixture.h"

namespace {

// Checks the message and the marked cells that the uniqueness check gives for one small grid under
// two word lists. A test writes the list into the dictionary folder, reads the crossword, runs the
// check and then compares the one message shown and the cells flagged as wrong. Only the list
// differs between the cases, so it alone decides the verdict.
class UniqueCheckTest : public ShellTest {
protected:
    void WriteList(const char* utf8Words) {
        QDir(Path(QString())).mkpath(QStringLiteral("aplikacia/dictionary"));
        QFile list(Path(QStringLiteral("aplikacia/dictionary/slovak")));
        // Opening for writing empties the file, so a second list replaces the first.
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(Utf8ToCp1250(utf8Words).c_str());
    }

    std::vector<std::pair<int, int>> Marked() const {
        std::vector<std::pair<int, int>> marked;
        for (int r = 0; r < openCrossword()->rows; ++r) {
            for (int c = 0; c < openCrossword()->cols; ++c) {
                if (openCrossword()->At(r, c).wrong) marked.emplace_back(r, c);
            }
        }
        return marked;
    }
};

// The grid has four letter cells, and three of them are settled in both cases, hence 75 %. In the
// second list LEK with ES fits as well as LAK with AS, so the shared cell stays open.
TEST_F(UniqueCheckTest, ReportsTheGradeAndMarksWhereTheSolverIsStuck) {
    struct Case {
        const char* name;
        const char* list;
        const char* report;
    } const cases[] = {
        // The crossing AS is not in the list: unique, yet a solver who knows only the list
        // takes ÁS and then finds no word for LAK.
        {"unique but stuck", "lak\r\nlek\r\nás\r\n",
         "Riešenie je jednoznačné.\n"
         "Obťažnosť: ťažká (bez hádania 75 %, len jediní kandidáti 75 %)\n"
         "Riešiteľ, ktorý pozná bežné slová, uviazne v 1 políčku.\n"
         "2. riadok, 2. stĺpec, vodorovne (LAK): žiadne známe slovo\n"
         "2. riadok, 3. stĺpec, zvisle (AS): ÁS"},
        {"ambiguous", "lak\r\nlek\r\nas\r\nes\r\n",
         "Riešenie nie je jednoznačné: líši sa v 1 políčku.\n"
         "2. riadok, 2. stĺpec, vodorovne: LAK alebo LEK\n"
         "2. riadok, 3. stĺpec, zvisle: AS alebo ES\n"
         "Obťažnosť: nedá sa vylúštiť bez hádania (bez hádania 75 %, len jediní kandidáti 75 %)\n"
         "Riešiteľ, ktorý pozná bežné slová, uviazne v 1 políčku.\n"
         "2. riadok, 2. stĺpec, vodorovne (LAK): LAK, LEK\n"
         "2. riadok, 3. stĺpec, zvisle (AS): AS, ES"},
    };
    StartProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteList(c.list);
        Read(WriteCrossword(QStringLiteral("lak.tpy"),
                            {"3 4", "****", "*LAK", "**S*", "", "****", "*___", "**_*"}));
        ASSERT_NE(openCrossword(), nullptr);
        // Drops the report of the case before, so that exactly one message can be expected.
        messages.clear();
        // Called directly because the crossword opens in solving mode, where the menu item is
        // disabled and would not trigger.
        form->DesignMenu().uniqueClick();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].toStdString(), c.report);
        // Counted from zero, so (1, 2) is the "2. riadok, 3. stĺpec" of the report.
        EXPECT_EQ(Marked(), (std::vector<std::pair<int, int>>{{1, 2}}));
    }
}

}  // namespace
