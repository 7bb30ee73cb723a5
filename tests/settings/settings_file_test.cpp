// The settings file: the ten lines written, and every rule of reading them back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/look_file.h"

namespace {

// Turns byte strings into an AppearanceSettings record through LoadSettingsFile, and records back
// into text through SaveSettingsFile and FormatSettingsFile. A typical test starts from Changed(),
// builds a file with Lines() or Whole() and passes it to Load(), which turns a refusal into false;
// ExpectColors() and ExpectUnchanged() then look at the record. Tests that need the kind of
// refusal call the reader directly and catch the exception. The last two tests read the looks
// shipped in the source tree.
class FakeTile : public Image {
public:
    int Width() const override { return 40; }
    int Height() const override { return 32; }
};

// A record that differs from the defaults everywhere, with tile 3 in use, so a test
// sees which values a file changed and which it left alone.
AppearanceSettings Changed() {
    AppearanceSettings s;
    // The tiles must exist and the index must be set before ApplyTexture(), so that texture points
    // at textureTiles[2]. Each tile is its own object, so comparing pointers tells which one is in
    // use.
    for (auto& tile : s.textureTiles) tile = std::make_shared<FakeTile>();
    s.textureIndex = 2;
    s.ApplyTexture();
    s.showStopwatch = true;
    s.letterFont = {"Arial", true, true};
    s.backgroundColor = 1;
    s.highlightColor = 2;
    s.currentColor = 3;
    s.secretColor = 4;
    s.letterColor = 5;
    return s;
}

// Only a refusal becomes false; any other exception passes through and fails the test.
bool Load(const std::string& bytes, AppearanceSettings& s) {
    std::istringstream in(bytes);
    try {
        LoadSettingsFile(in, s);
        return true;
    } catch (const SettingsFileError&) {
        return false;
    }
}

std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

// In file order: texture index, stopwatch, face, bold, italic, then the colours in the order
// ExpectColors() takes them.
const std::string DEFAULT_FILE = Lines({"0", "time", "MS Sans Serif", "no", "no", "16777215",
                                        "16445680", "11862015", "13822463", "0"});

void ExpectColors(const AppearanceSettings& s, std::array<Color, 5> expected) {
    EXPECT_EQ(s.backgroundColor, expected[0]);
    EXPECT_EQ(s.highlightColor, expected[1]);
    EXPECT_EQ(s.currentColor, expected[2]);
    EXPECT_EQ(s.secretColor, expected[3]);
    EXPECT_EQ(s.letterColor, expected[4]);
}

}  // namespace

TEST(SettingsFile, DefaultsAreWrittenAsTheTenLinesAndReadBack) {
    const AppearanceSettings defaults;
    std::ostringstream out;
    SaveSettingsFile(out, defaults);
    EXPECT_EQ(out.str(), DEFAULT_FILE);

    AppearanceSettings s = Changed();
    ASSERT_TRUE(Load(out.str(), s));
    EXPECT_EQ(s.textureIndex, 0);
    EXPECT_EQ(s.texture, s.textureTiles[0].get());
    EXPECT_TRUE(s.showStopwatch);
    EXPECT_EQ(s.letterFont.face, "MS Sans Serif");
    EXPECT_FALSE(s.letterFont.bold);
    EXPECT_FALSE(s.letterFont.italic);
    ExpectColors(s, {16777215, 16445680, 11862015, 13822463, 0});
}

TEST(SettingsFile, BoldWithoutItalicAndNegativeColoursRoundTrip) {
    AppearanceSettings s;
    s.textureIndex = 4;
    s.showStopwatch = false;
    s.letterFont = {"Times New Roman", true, false};
    s.backgroundColor = -1;
    // Written as a subtraction because 2147483648 alone does not fit an int; the result is the
    // smallest 32-bit number.
    s.letterColor = -2147483647 - 1;
    const std::string text = FormatSettingsFile(s);
    EXPECT_EQ(text, Lines({"4", "no", "Times New Roman", "bold", "no", "-1", "16445680", "11862015",
                           "13822463", "-2147483648"}));

    AppearanceSettings back = Changed();
    ASSERT_TRUE(Load(text, back));
    EXPECT_EQ(back.textureIndex, 4);
    EXPECT_FALSE(back.showStopwatch);
    EXPECT_EQ(back.letterFont.face, "Times New Roman");
    EXPECT_TRUE(back.letterFont.bold);
    EXPECT_FALSE(back.letterFont.italic);
    ExpectColors(back, {-1, 16445680, 11862015, 13822463, -2147483647 - 1});
}

// The record as Changed() made it: nothing of a refused file took effect.
void ExpectUnchanged(const AppearanceSettings& s) {
    EXPECT_EQ(s.textureIndex, 2);
    EXPECT_EQ(s.texture, s.textureTiles[2].get());
    EXPECT_TRUE(s.showStopwatch);
    EXPECT_EQ(s.letterFont.face, "Arial");
    EXPECT_TRUE(s.letterFont.bold);
    EXPECT_TRUE(s.letterFont.italic);
    ExpectColors(s, {1, 2, 3, 4, 5});
}

// A whole file with the given first lines, the rest filled in.
std::string Whole(std::initializer_list<const char*> first) {
    // Ten valid values, of which the first few are replaced: Whole({"9"}) gives 9, no, Tahoma and
    // so on. With more than ten arguments at() throws instead of writing past the end.
    std::vector<std::string> lines{"0", "no", "Tahoma", "no", "no", "7", "8", "9", "10", "11"};
    std::size_t i = 0;
    for (const char* line : first) lines.at(i++) = line;
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// An empty file, or one that ends before its tenth value, would read its missing values as
// zeros (black letters on black): it is refused, and says where it ends.
TEST(SettingsFile, EmptyOrShortFileChangesNothing) {
    // Each pass keeps one more whole line of the default file. The cut moves past the next line
    // feed: after "0" and its CR LF it is 3, after "time" it is 9.
    std::size_t cut = 0;
    for (int values = 0; values < 10; ++values) {
        SCOPED_TRACE(values);
        AppearanceSettings s = Changed();
        std::istringstream in(DEFAULT_FILE.substr(0, cut));
        try {
            LoadSettingsFile(in, s);
            ADD_FAILURE() << "read as whole";
        } catch (const SettingsFileError& fault) {
            EXPECT_EQ(fault.fault(), values == 0 ? SettingsFileError::Fault::Empty
                                                 : SettingsFileError::Fault::EndsEarly);
            // The number of the first missing value, counted from 1: with four values present it
            // is 5.
            EXPECT_EQ(fault.value(), values + 1);
        }
        ExpectUnchanged(s);
        cut = DEFAULT_FILE.find('\n', cut) + 1;
    }
}

TEST(SettingsFile, TextureIndexIsClampedAndNoTileKeepsTheTexture) {
    struct Case {
        const char* line;
        int index;
        int tile;  // expected texture, 1-based
    };
    // Above 6 the index becomes 6, which is tile 7; below 0 it becomes -1, no tile, and texture
    // stays where Changed() put it, at tile 3.
    for (const Case& c : {Case{"9", 6, 7}, Case{"6", 6, 7}, Case{"-1", -1, 3}, Case{"-5", -1, 3},
                          Case{"0", 0, 1}}) {
        SCOPED_TRACE(c.line);
        AppearanceSettings s = Changed();
        ASSERT_TRUE(Load(Whole({c.line}), s));
        EXPECT_EQ(s.textureIndex, c.index);
        EXPECT_EQ(s.texture, s.textureTiles[c.tile - 1].get());
    }
}

TEST(SettingsFile, LettersForAColourChangeNothingAndAreNamed) {
    AppearanceSettings s = Changed();
    // Index 5, no stopwatch and Courier come before the bad sixth value, so an unchanged record
    // shows that nothing is kept of the values already read.
    std::istringstream in(Lines({"5", "no", "Courier", "bold", "no", "white", "1", "2", "3", "4"}));
    try {
        LoadSettingsFile(in, s);
        ADD_FAILURE() << "read as whole";
    } catch (const SettingsFileError& fault) {
        EXPECT_EQ(fault.fault(), SettingsFileError::Fault::BadNumber);
        EXPECT_EQ(fault.value(), 6);
        EXPECT_EQ(fault.found(), "white");
    }
    ExpectUnchanged(s);
}

TEST(SettingsFile, BlankLinesBeforeANumberShiftTheRestDown) {
    AppearanceSettings s = Changed();
    // The blank line before "3" is skipped, so "time" is read from line 3 of the file
    // and line 11 supplies the letter colour.
    ASSERT_TRUE(
        Load("\r\n \t\r\n3\r\ntime\r\nVerdana\r\nno\r\nitalic\r\n10\r\n\r\n11\r\n12\r\n"
             "13\r\n14\r\n",
             s));
    // Two blank lines stand before 3 and one before 11, so the ten values spread over thirteen
    // lines. This skipping applies where a number is due; an empty face line counts as a value, as
    // a later test shows.
    EXPECT_EQ(s.textureIndex, 3);
    EXPECT_TRUE(s.showStopwatch);
    EXPECT_EQ(s.letterFont.face, "Verdana");
    EXPECT_FALSE(s.letterFont.bold);
    EXPECT_TRUE(s.letterFont.italic);
    ExpectColors(s, {10, 11, 12, 13, 14});
}

TEST(SettingsFile, NumberForms) {
    struct Case {
        const char* token;
        std::optional<Color> value;  // nothing: the file is bad
    };
    // A sign comes first, then an optional $, x or 0x for hexadecimal, so -$10 is -16. Decimal
    // numbers must fit the signed 32-bit range, while hexadecimal ones may fill all 32 bits:
    // $FFFFFFFF is -1, but 2147483648 is refused. A sign or prefix without digits makes the file
    // bad, and so do letters stuck to the digits.
    const Case cases[] = {
        {"255", 255},
        {"+255", 255},
        {"-255", -255},
        {"007", 7},
        {"$FF", 255},
        {"xff", 255},
        {"XfF", 255},
        {"0xFF", 255},
        {"0X00ff", 255},
        {"-$10", -16},
        {"+0x10", 16},
        {"$FFFFFFFF", -1},
        {"$FF00FF00", static_cast<Color>(0xFF00FF00u)},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$100000000", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"$G", std::nullopt},
        {"0b1", std::nullopt},
        {"--1", std::nullopt},
        {"\xE1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        AppearanceSettings s = Changed();
        const bool ok =
            Load(Lines({"0", "time", "Arial", "no", "no", c.token, "1", "1", "1", "1"}), s);
        EXPECT_EQ(ok, c.value.has_value());
        // A refused file must leave the 1 that Changed() set; no accepted case has the value 1, so
        // the two cannot be confused.
        EXPECT_EQ(s.backgroundColor, c.value.value_or(1));
    }
}

TEST(SettingsFile, RestOfALineAfterANumberIsIgnored) {
    // A blank or a tab ends the number, so "10 red" is 10, whereas 12abc, with no gap, is refused
    // in the test above.
    AppearanceSettings s = Changed();
    ASSERT_TRUE(Load(Lines({"2 tile three", "time", "Arial", "bold", "italic", "10 red", "11\tx",
                            "12", "13", "14", "garbage", "more garbage"}),
                     s));
    EXPECT_EQ(s.textureIndex, 2);
    ExpectColors(s, {10, 11, 12, 13, 14});
}

TEST(SettingsFile, WordsAreComparedExactly) {
    struct Case {
        const char* stopwatch;
        const char* bold;
        const char* italic;
        bool on;
    };
    // A word that does not match turns its option off but does not make the file bad. Changed()
    // has all three on, so an off must come from the file.
    for (const Case& c :
         {Case{"time", "bold", "italic", true}, Case{"Time", "Bold", "ITALIC", false},
          Case{"time ", "bold ", "italic ", false}, Case{" time", " bold", " italic", false},
          Case{"yes", "yes", "yes", false}}) {
        SCOPED_TRACE(c.stopwatch);
        AppearanceSettings s = Changed();
        ASSERT_TRUE(Load(Whole({"0", c.stopwatch, "Arial", c.bold, c.italic}), s));
        EXPECT_EQ(s.showStopwatch, c.on);
        EXPECT_EQ(s.letterFont.bold, c.on);
        EXPECT_EQ(s.letterFont.italic, c.on);
    }
}

TEST(SettingsFile, FaceNameIsCutToThirtyOneAndAnEmptyLineKeepsIt) {
    AppearanceSettings s = Changed();
    // Twenty-six letters and ten digits make 36 characters; the 31 kept are the letters and the
    // digits 0 to 4.
    ASSERT_TRUE(Load(Whole({"0", "time", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"}), s));
    EXPECT_EQ(s.letterFont.face, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");

    // The same record goes on, so the name that has to survive is the shortened one from the load
    // before.
    ASSERT_TRUE(Load(Whole({"0", "time", ""}), s));
    EXPECT_EQ(s.letterFont.face, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");

    // Windows-1250 bytes and blanks inside the name are kept as they are.
    ASSERT_TRUE(Load(Whole({"0", "time", " P\xEDsmo  "}), s));
    EXPECT_EQ(s.letterFont.face, " P\xEDsmo  ");
}

TEST(SettingsFile, LineEndsAreLfOrCrLf) {
    AppearanceSettings s = Changed();
    // Both line ends are mixed in one file, and 11 has none: the end of the data closes the last
    // value.
    ASSERT_TRUE(Load("1\ntime\nArial\r\nbold\nno\n7\n8\r\n9\n10\n11", s));
    EXPECT_EQ(s.textureIndex, 1);
    EXPECT_TRUE(s.showStopwatch);
    EXPECT_EQ(s.letterFont.face, "Arial");
    EXPECT_TRUE(s.letterFont.bold);
    ExpectColors(s, {7, 8, 9, 10, 11});

    // A CR alone does not end a line: it stays in the word, which then is no word.
    ASSERT_TRUE(Load("1\ntime\rno\nArial\nbold\nno\n1\n2\n3\n4\n5\n", s));
    // The load before left the stopwatch on, so off can only come from the line that holds the CR.
    EXPECT_FALSE(s.showStopwatch);
}

TEST(SettingsFile, CtrlZEndsTheFile) {
    struct Case {
        std::string bytes;
        bool whole;
    };
    // Cut at Ctrl+Z, the first file holds only 4 and ti and the second only 4; the third has all
    // ten values before the mark. There "bad" is a separate literal because b, a and d are
    // hexadecimal digits and would be taken into the \x1A escape.
    const Case cases[] = {
        // Ctrl+Z within a text line: the values after it are missing.
        {"4\r\nti\x1Ame\r\nCourier\r\nbold\r\nno\r\n9\r\n1\r\n2\r\n3\r\n4\r\n", false},
        {"4\x1Ajunk", false},
        // Letters after Ctrl+Z are never read.
        {Lines({"4", "time", "Courier", "bold", "no", "9", "1", "2", "3", "0"}) + "\x1A" +
             "bad\r\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        AppearanceSettings s = Changed();
        EXPECT_EQ(Load(c.bytes, s), c.whole);
        if (!c.whole) {
            ExpectUnchanged(s);
            continue;
        }
        EXPECT_EQ(s.textureIndex, 4);
        EXPECT_TRUE(s.showStopwatch);
        ExpectColors(s, {9, 1, 2, 3, 0});
    }
}

TEST(SettingsFile, ReadErrorIsABadFile) {
    // A stream buffer that fails after the first line, as a disk read error would.
    class FailingBuffer : public std::streambuf {
    public:
        // The get area covers 6, CR and LF but not the closing zero; once these are used up, the
        // next read calls underflow(), which throws.
        FailingBuffer() { setg(text_, text_, text_ + 3); }

    protected:
        int_type underflow() override { throw std::ios_base::failure("read error"); }

    private:
        char text_[4] = "6\r\n";
    };
    FailingBuffer buffer;
    std::istream in(&buffer);
    AppearanceSettings s = Changed();
    // The failure has to come out as a SettingsFileError, not as the buffer's own exception, and
    // the index 6 that was still readable must not reach the record.
    EXPECT_THROW(LoadSettingsFile(in, s), SettingsFileError);
    ExpectUnchanged(s);
}

TEST(SettingsFile, ShippedLooksAreValid) {
    const std::filesystem::path folder =
        std::filesystem::path(TICHOPISY_SOURCE_DIR) / "data" / "aplikacia" / "config";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".cfg") continue;
        SCOPED_TRACE(entry.path().string());
        ++count;
        // Binary mode keeps CR LF as it stands on every platform, which the byte comparison below
        // depends on.
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        AppearanceSettings s;
        ASSERT_TRUE(Load(bytes, s));
        // Written as the program writes them: ten CR LF lines and nothing else.
        EXPECT_EQ(FormatSettingsFile(s), bytes);
        // The reader would also take -1, no tile, but a shipped look has to name one.
        EXPECT_TRUE(s.textureIndex >= 0 && s.textureIndex <= 6);
    }
    // Without a minimum, a folder with no looks in it would pass with nothing checked.
    EXPECT_GE(count, 3);
}

// Ties the shipped file to DEFAULT_FILE, which the first test ties to a newly made record. A new
// default has to be entered in all three places, or one of these tests fails.
TEST(SettingsFile, ShippedDefaultsMatchTheRecord) {
    std::ifstream in(std::filesystem::path(TICHOPISY_SOURCE_DIR) / "data" / "aplikacia" / "config" /
                         "predvolene.cfg",
                     std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, DEFAULT_FILE);
}
