// Damaged and hostile files opened through "Čítaj...": each opens as the reading rules say
// or is refused with "Chybný súbor!", and the menus end in the right state.
#include "shell/shell_fixture.h"

namespace {

const QString BAD_FILE = QStringLiteral("Chybný súbor!");
constexpr char EOF_CHAR = 26;

struct BadFileCase {
    const char* name;
    std::string bytes;
    // Rows and columns of the crossword it opens as; negative when it must be refused.
    int rows;
    int cols;
    // The solution of the top-left cell when it opens with cells.
    char firstSolution;
};

std::vector<BadFileCase> BadFileCases() {
    std::string garbage;
    for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 151 + 7) % 256));
    garbage[0] = '\x89';  // a picture's signature, not a number
    const std::string tenMegabytes(10 * 1024 * 1024, 'x');
    return {
        {"empty", "", 0, 0, 0},
        {"binary garbage", garbage, -1, -1, 0},
        {"only NUL bytes", std::string(64, '\0'), 0, 0, 0},
        {"NUL bytes in the grid", std::string("2 2\r\n") + std::string(12, '\0'), 2, 2, '\0'},
        {"a 10 MB line as header", tenMegabytes, -1, -1, 0},
        {"a 10 MB line after the header", "2 3 " + tenMegabytes, 2, 3, EOF_CHAR},
        {"carriage returns only", "2 2\r*K\rOS\r\r*K\r__\r", 2, 2, EOF_CHAR},
        {"rows beyond any integer", "99999999999 5\r\n", -1, -1, 0},
        {"rows beyond the limit", "101 5\r\n", -1, -1, 0},
        {"negative rows", "-1 3\r\n", -1, -1, 0},
        {"hexadecimal rows", "0x10 4\r\n", -1, -1, 0},
        {"truncated", "3 4\r\n*|**\r\n-K", 3, 4, '*'},
    };
}

TEST_F(ShellTest, DamagedFilesOpenByTheRulesOrAreRefused) {
    StartProgram();
    for (const BadFileCase& bad : BadFileCases()) {
        SCOPED_TRACE(bad.name);
        Read(SampleCrossword());
        ASSERT_NE(openCrossword, nullptr);
        messages.clear();

        const krizovka* before = openCrossword.get();
        const QString path = WriteBytes(QStringLiteral("damaged.tpy"), bad.bytes);
        Read(path);
        if (bad.rows < 0) {
            // Refused before anything is closed: the open crossword stays, with its file.
            EXPECT_EQ(messages, QStringList{BAD_FILE});
            EXPECT_EQ(openCrossword.get(), before);
            EXPECT_NE(form->OpenDialog1.FileName, path);
            EXPECT_EQ(Usable(), Expected("solving"));
            continue;
        }
        EXPECT_EQ(form->OpenDialog1.FileName, path);
        EXPECT_TRUE(messages.isEmpty());
        ASSERT_NE(openCrossword, nullptr);
        EXPECT_EQ(openCrossword->rows, bad.rows);
        EXPECT_EQ(openCrossword->cols, bad.cols);
        if (bad.rows > 0 && bad.cols > 0) {
            EXPECT_EQ(openCrossword->At(0, 0).solution, bad.firstSolution);
        } else {
            EXPECT_EQ(openCrossword->currentCell, nullptr);
        }
        EXPECT_TRUE(shellSolving);
        EXPECT_TRUE(solvingMode);
        EXPECT_EQ(Usable(), Expected("solving"));
    }
}

TEST_F(ShellTest, AFolderChosenAsTheFileChangesNothing) {
    StartProgram();
    const QString sample = SampleCrossword();
    Read(sample);
    const krizovka* before = openCrossword.get();
    const QString folder = Crosswords() + QStringLiteral("/folder.tpy");
    ASSERT_TRUE(QDir().mkpath(folder));
    Read(folder);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(openCrossword.get(), before);
    EXPECT_EQ(form->OpenDialog1.FileName, sample);
    EXPECT_EQ(Usable(), Expected("solving"));
}
}  // namespace
