// Damaged and hostile files opened through "Čítaj...": each opens as the reading rules say,
// once with a warning when the file lacked something, or is refused, and the menus end in the
// right state.
#include "shell/shell_fixture.h"

namespace {

const QString BAD_FILE = QStringLiteral("Chybný súbor: ");
const QString DAMAGED = QStringLiteral("Súbor je poškodený: ");
// What the file does not fill is an empty letter cell.
constexpr char EMPTY = ' ';

struct BadFileCase {
    const char* name;
    std::string bytes;
    // Rows and columns of the crossword it opens as; negative when it must be refused.
    int rows;
    int cols;
    // The solution of the top-left cell when it opens with cells.
    char firstSolution;
    // A file that opens but lacked something is told so once.
    bool damaged = false;
};

std::vector<BadFileCase> BadFileCases() {
    std::string garbage;
    for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 151 + 7) % 256));
    garbage[0] = '\x89';  // a picture's signature, not a number
    return {
        {"empty", "", 0, 0, 0},
        {"binary garbage", garbage, -1, -1, 0},
        {"only NUL bytes", std::string(64, '\0'), 0, 0, 0},
        {"NUL bytes in the grid", std::string("2 2\r\n") + std::string(12, '\0'), 2, 2, EMPTY,
         true},
        {"carriage returns only", "2 2\r*K\rOS\r\r*K\r__\r", 2, 2, EMPTY, true},
        {"rows beyond any integer", "99999999999 5\r\n", -1, -1, 0},
        {"rows beyond the limit", "101 5\r\n", -1, -1, 0},
        {"negative rows", "-1 3\r\n", -1, -1, 0},
        {"hexadecimal rows", "0x10 4\r\n", -1, -1, 0},
        {"truncated", "3 4\r\n*|**\r\n-K", 3, 4, '*', true},
        {"a 0x1A byte", "1 2\r\n*\x1A\r\n\r\n*_\r\n", 1, 2, '*', true},
    };
}

// Files no crossword is as large as are refused before the open crossword is put away.
TEST_F(ShellTest, FilesTooLargeForAnyCrosswordAreRefusedAndChangeNothing) {
    StartProgram();
    const std::string tenMegabytes(10 * 1024 * 1024, 'x');
    for (const std::string& bytes : {tenMegabytes, "2 3 " + tenMegabytes}) {
        const QString sample = SampleCrossword();
        Read(sample);
        const krizovka* before = openCrossword();
        messages.clear();
        const QString path = WriteBytes(QStringLiteral("large.tpy"), bytes);
        Read(path);
        EXPECT_EQ(messages,
                  QStringList{CannotOpenText(path, QStringLiteral("súbor je väčší ako 64 kB"))});
        EXPECT_EQ(openCrossword(), before);
        EXPECT_EQ(form->Doc().Path(), sample);
    }
}

TEST_F(ShellTest, DamagedFilesOpenByTheRulesOrAreRefused) {
    StartProgram();
    for (const BadFileCase& bad : BadFileCases()) {
        SCOPED_TRACE(bad.name);
        Read(SampleCrossword());
        ASSERT_NE(openCrossword(), nullptr);
        messages.clear();

        const krizovka* before = openCrossword();
        const QString path = WriteBytes(QStringLiteral("damaged.tpy"), bad.bytes);
        Read(path);
        if (bad.rows < 0) {
            // Refused before anything is closed: the open crossword stays, with its file.
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].startsWith(BAD_FILE + path)) << messages[0].toStdString();
            EXPECT_EQ(openCrossword(), before);
            EXPECT_NE(form->Doc().Path(), path);
            EXPECT_EQ(Usable(), Expected("solving"));
            continue;
        }
        EXPECT_EQ(form->Doc().Path(), path);
        if (bad.damaged) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].startsWith(DAMAGED)) << messages[0].toStdString();
            EXPECT_TRUE(messages[0].endsWith(QStringLiteral(". Otvorí sa, ale skontrolujte ho.")));
        } else {
            EXPECT_TRUE(messages.isEmpty());
        }
        ASSERT_NE(openCrossword(), nullptr);
        EXPECT_EQ(openCrossword()->rows, bad.rows);
        EXPECT_EQ(openCrossword()->cols, bad.cols);
        if (bad.rows > 0 && bad.cols > 0) {
            EXPECT_EQ(openCrossword()->At(0, 0).solution, bad.firstSolution);
        } else {
            EXPECT_EQ(openCrossword()->currentCell, nullptr);
        }
        EXPECT_TRUE(shellSolving());
        EXPECT_TRUE(solvingMode());
        EXPECT_EQ(Usable(), Expected("solving"));
    }
}

TEST_F(ShellTest, AFolderChosenAsTheFileIsRefusedAndChangesNothing) {
    StartProgram();
    const QString sample = SampleCrossword();
    Read(sample);
    const krizovka* before = openCrossword();
    const QString folder = Crosswords() + QStringLiteral("/folder.tpy");
    ASSERT_TRUE(QDir().mkpath(folder));
    Read(folder);
    EXPECT_EQ(messages, QStringList{CannotOpenText(folder, QStringLiteral("nie je to súbor"))});
    EXPECT_EQ(openCrossword(), before);
    EXPECT_EQ(form->Doc().Path(), sample);
    EXPECT_EQ(Usable(), Expected("solving"));
}
}  // namespace
