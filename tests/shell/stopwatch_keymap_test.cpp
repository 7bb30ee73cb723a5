// The stopwatch arithmetic, the key translation and the document helpers.
#include <gtest/gtest.h>

#include "app/document_files.h"
#include "app/keymap.h"
#include "app/main.h"
#include "app/stopwatch.h"
#include "model/text1250.h"

namespace {
// Checks small functions of the program without opening a window. A stopwatch runs on a clock that
// is a plain variable, while key codes, typed text, file names and the starter file are compared
// with expected values written out in the tests. Times of day are milliseconds since midnight, so
// At(10, 0, 1) is 36001000. The tests share no state and can run in any order.
constexpr int At(int h, int m, int s) { return ((h * 60 + m) * 60 + s) * 1000; }

// A present earlier than the start must be read as a passed midnight: from 23:59:30 to 0:00:30 the
// difference is -86340000 ms, and a day of 86400000 more gives 60000, one minute. Parts of a
// second are cut off, so 999 ms still reads 0:00:00.
TEST(Stopwatch, ElapsedTextAcrossTheDay) {
    struct Case {
        int start;
        int now;
        const char* text;
    } const cases[] = {
        {At(10, 0, 0), At(10, 0, 1), "0:00:01"},    {At(10, 0, 0), At(12, 34, 56), "2:34:56"},
        {At(23, 59, 30), At(0, 0, 30), "0:01:00"},  // midnight passed: not 23 hours
        {At(23, 0, 0), At(22, 59, 59), "23:59:59"}, {At(8, 0, 0), At(8, 0, 0) + 999, "0:00:00"},
    };
    for (const Case& c : cases) {
        int now = c.start;
        // The clock reads now by reference, so changing the variable after Reset moves the time on
        // without waiting.
        Stopwatch watch([&now] { return now; });
        watch.Reset();
        now = c.now;
        EXPECT_EQ(watch.ElapsedText(), c.text) << c.start << " -> " << c.now;
    }
}

TEST(Stopwatch, CountsFromMidnightUntilFirstReset) {
    // Without a Reset the start counts as zero, so the elapsed time equals the time of day.
    Stopwatch watch([] { return At(1, 2, 3); });
    EXPECT_EQ(watch.ElapsedText(), "1:02:03");
}

// Shift does not change the code of a letter, but the keypad flag changes that of a digit: 5 is 53
// in the main row and 101 on the keypad. Zero means no code, as for Á, whose letter is taken from
// the typed text instead.
TEST(Keymap, QtKeysBecomeWindowsVirtualKeys) {
    struct Case {
        int qt;
        Qt::KeyboardModifiers modifiers;
        int vk;
    } const cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},      {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_Return, Qt::NoModifier, 13}, {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Space, Qt::NoModifier, 32},  {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Up, Qt::NoModifier, 38},     {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Down, Qt::NoModifier, 40},   {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F5, Qt::NoModifier, 116},    {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Delete, Qt::NoModifier, 46}, {Qt::Key_Insert, Qt::NoModifier, 45},
        {Qt::Key_5, Qt::NoModifier, 53},      {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Escape, Qt::NoModifier, 27}, {Qt::Key_Home, Qt::NoModifier, 36},
        {Qt::Key_Minus, Qt::NoModifier, 189}, {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Aacute, Qt::NoModifier, 0},  {Qt::Key_unknown, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyFromQt(c.qt, c.modifiers), c.vk) << std::hex << c.qt;
    }
}

TEST(Keymap, SlovakAccentedLettersAreTypedUpperCase) {
    const char* accented[] = {"á", "ä", "č", "ď", "é", "ě", "í", "ĺ", "ľ", "ň",
                              "ó", "ô", "ŕ", "ř", "š", "ť", "ú", "ů", "ý", "ž"};
    for (const char* letter : accented) {
        const QString text = QString::fromUtf8(letter);
        // Both cases of a letter must lead to the one Windows-1250 byte of its upper-case form.
        const std::string upper = Utf8ToCp1250(text.toUpper().toStdString());
        EXPECT_EQ(AccentedLetterFromText(text), upper[0]) << letter;
        EXPECT_EQ(AccentedLetterFromText(text.toUpper()), upper[0]) << letter;
    }
    // ß, ö, ü and ą have Windows-1250 bytes too, so being encodable is not enough, nor is starting
    // with an accented letter, as áb shows.
    for (const char* other : {"a", "Z", "1", "ß", "ö", "ü", "ą", "", "áb", "\x1b"}) {
        EXPECT_EQ(AccentedLetterFromText(QString::fromUtf8(other)), 0) << other;
    }
}

// A dot at the very end of the name is enough to leave it alone.
TEST(Documents, CrosswordExtensionOnlyWhenTheFileNameHasNoDot) {
    struct Case {
        const char* chosen;
        const char* written;
    } const cases[] = {
        {"/x/puzzle", "/x/puzzle.tpy"},
        {"/x/puzzle.txt", "/x/puzzle.txt"},
        {"/x/puzzle.tpy", "/x/puzzle.tpy"},
        // Dots in the folders on the way are no extension of the file.
        {"/home/j.novak/puzzle", "/home/j.novak/puzzle.tpy"},
        {"/opt/tichopisy-1.0/aplikacia/crosswords/velka",
         "/opt/tichopisy-1.0/aplikacia/crosswords/velka.tpy"},
        {"/x/puzzle.", "/x/puzzle."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithCrosswordExtension(QString::fromUtf8(c.chosen)),
                  QString::fromUtf8(c.written));
    }
}

TEST(Documents, StarterFileIsTheTenByTenGrid) {
    const std::string expected =
        "10 10\r\n"
        "**********\r\n"
        "*         \r\n*         \r\n*         \r\n*         \r\n*         \r\n"
        "*         \r\n*         \r\n*         \r\n*         \r\n"
        "\r\n"
        "**********\r\n"
        "*_________\r\n*_________\r\n*_________\r\n*_________\r\n*_________\r\n"
        "*_________\r\n*_________\r\n*_________\r\n*_________\r\n"
        "\r\n";
    EXPECT_EQ(StarterFile(), expected);
    // The size line takes 7 bytes, twice ten rows of 12 bytes take 240, and two empty lines take
    // 4.
    EXPECT_EQ(StarterFile().size(), 251u);
}
}  // namespace
