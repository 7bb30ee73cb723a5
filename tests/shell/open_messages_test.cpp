// What the window says of a file it cannot open: the file's name and the reason, whether it
// was chosen in "Čítaj..." or named on the command line.
#include "app/given_file.h"
#include "shell_fixture.h"

namespace {
TEST_F(ShellTest, AFileThatIsNoCrosswordIsNamedWithTheReason) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    } const cases[] = {
        {"slovo.tpy", "rows 3 4\r\n*|**\r\n",
         "nie je to krížovka: prvý riadok má začínať počtom riadkov a stĺpcov, nie „rows“"},
        {"velka.tpy", "101 3\r\n", "počet riadkov alebo stĺpcov nie je od 0 do 100"},
        {"zaporna.tpy", "3 -4\r\n", "počet riadkov alebo stĺpcov nie je od 0 do 100"},
        {"obrazok.tpy", std::string("\x89PNG\r\n\x1A\n\0\0", 10),
         "nie je to krížovka: prvý riadok má začínať počtom riadkov a stĺpcov, nie "
         "„\xE2\x80\xB0PNG“"},
        // An ipuz file is read as one, and one without a grid says what it lacks.
        {"export.ipuz", "{\"kind\": [\"http://ipuz.org/crossword#1\"]}\n",
         "nie je to krížovka ipuz: rozmery mriežky chýbajú alebo sú mimo 1 až 100"},
    };
    StartProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        const QString path = WriteBytes(QString::fromUtf8(c.name), c.bytes);
        Read(path);
        EXPECT_EQ(messages,
                  QStringList{QStringLiteral("Chybný súbor: ") + path + QStringLiteral(" (") +
                              QString::fromUtf8(c.reason) + QLatin1Char(')')});
        EXPECT_EQ(openCrossword(), nullptr);
    }
}

// Named on the command line, the file is opened in the window; one that is not there is said
// there too, not only on stderr, which nobody reads when the program starts from the desktop.
TEST_F(ShellTest, AFileNamedOnTheCommandLineThatIsNotThereIsSaidInTheWindow) {
    StartProgram();
    ShowProgram();
    const QString missing = Crosswords() + QStringLiteral("/chyba.tpy");
    const QString told = OpenGivenFile(*form, missing);
    EXPECT_EQ(told, QStringLiteral("Súbor sa nedá otvoriť: ") + missing +
                        QStringLiteral(" (súbor neexistuje)"));
    EXPECT_EQ(messages, QStringList{told});
    EXPECT_EQ(openCrossword(), nullptr);

    messages.clear();
    EXPECT_EQ(OpenGivenFile(*form, SampleCrossword()), QString());
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_NE(openCrossword(), nullptr);
    EXPECT_EQ(LetterAt(1, 1), 'K');
}
}  // namespace
