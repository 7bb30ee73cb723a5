// The settings file: the ten lines written, and every rule of reading them back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "model/look_file.h"

namespace {

class FakeTile : public Image {
public:
    int Width() const override { return 40; }
    int Height() const override { return 32; }
};

// A record that differs from the defaults everywhere, with tile 3 in use, so a test
// sees which values a file changed and which it left alone.
AppearanceSettings Changed() {
    AppearanceSettings s;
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

TEST(SettingsFile, EmptyFileGivesTileOneAndBlackButKeepsTheFace) {
    AppearanceSettings s = Changed();
    ASSERT_TRUE(Load("", s));
    EXPECT_EQ(s.textureIndex, 0);
    EXPECT_EQ(s.texture, s.textureTiles[0].get());
    EXPECT_FALSE(s.showStopwatch);
    EXPECT_EQ(s.letterFont.face, "Arial");
    EXPECT_FALSE(s.letterFont.bold);
    EXPECT_FALSE(s.letterFont.italic);
    ExpectColors(s, {0, 0, 0, 0, 0});
}

TEST(SettingsFile, TextureIndexIsClampedAndNoTileKeepsTheTexture) {
    struct Case {
        const char* line;
        int index;
        int tile;  // expected texture, 1-based
    };
    for (const Case& c : {Case{"9", 6, 7}, Case{"6", 6, 7}, Case{"-1", -1, 3}, Case{"-5", -1, 3},
                          Case{"0", 0, 1}}) {
        SCOPED_TRACE(c.line);
        AppearanceSettings s = Changed();
        ASSERT_TRUE(Load(std::string(c.line) + "\r\n", s));
        EXPECT_EQ(s.textureIndex, c.index);
        EXPECT_EQ(s.texture, s.textureTiles[c.tile - 1].get());
    }
}

TEST(SettingsFile, LettersForAColourKeepTheEarlierValuesAndTheColours) {
    AppearanceSettings s = Changed();
    EXPECT_FALSE(Load(Lines({"5", "no", "Courier", "bold", "no", "white", "1", "2", "3", "4"}), s));
    EXPECT_EQ(s.textureIndex, 5);
    EXPECT_EQ(s.texture, s.textureTiles[5].get());
    EXPECT_FALSE(s.showStopwatch);
    EXPECT_EQ(s.letterFont.face, "Courier");
    EXPECT_TRUE(s.letterFont.bold);
    EXPECT_FALSE(s.letterFont.italic);
    ExpectColors(s, {1, 2, 3, 4, 5});
}

TEST(SettingsFile, BlankLinesBeforeANumberShiftTheRestDown) {
    AppearanceSettings s = Changed();
    // The blank line before "3" is skipped, so "time" is read from line 3 of the file
    // and line 11 supplies the letter colour.
    ASSERT_TRUE(
        Load("\r\n \t\r\n3\r\ntime\r\nVerdana\r\nno\r\nitalic\r\n10\r\n\r\n11\r\n12\r\n"
             "13\r\n14\r\n",
             s));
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
        EXPECT_EQ(s.backgroundColor, c.value.value_or(1));
    }
}

TEST(SettingsFile, RestOfALineAfterANumberIsIgnored) {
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
    for (const Case& c :
         {Case{"time", "bold", "italic", true}, Case{"Time", "Bold", "ITALIC", false},
          Case{"time ", "bold ", "italic ", false}, Case{" time", " bold", " italic", false},
          Case{"yes", "yes", "yes", false}}) {
        SCOPED_TRACE(c.stopwatch);
        AppearanceSettings s = Changed();
        ASSERT_TRUE(Load(Lines({"0", c.stopwatch, "Arial", c.bold, c.italic}), s));
        EXPECT_EQ(s.showStopwatch, c.on);
        EXPECT_EQ(s.letterFont.bold, c.on);
        EXPECT_EQ(s.letterFont.italic, c.on);
    }
}

TEST(SettingsFile, FaceNameIsCutToThirtyOneAndAnEmptyLineKeepsIt) {
    AppearanceSettings s = Changed();
    ASSERT_TRUE(Load(Lines({"0", "time", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"}), s));
    EXPECT_EQ(s.letterFont.face, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");

    ASSERT_TRUE(Load(Lines({"0", "time", ""}), s));
    EXPECT_EQ(s.letterFont.face, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");

    // Windows-1250 bytes and blanks inside the name are kept as they are.
    ASSERT_TRUE(Load(Lines({"0", "time", " P\xEDsmo  "}), s));
    EXPECT_EQ(s.letterFont.face, " P\xEDsmo  ");
}

TEST(SettingsFile, LineEndsAreLfOrCrLf) {
    AppearanceSettings s = Changed();
    ASSERT_TRUE(Load("1\ntime\nArial\r\nbold\nno\n7\n8\r\n9\n10\n11", s));
    EXPECT_EQ(s.textureIndex, 1);
    EXPECT_TRUE(s.showStopwatch);
    EXPECT_EQ(s.letterFont.face, "Arial");
    EXPECT_TRUE(s.letterFont.bold);
    ExpectColors(s, {7, 8, 9, 10, 11});

    // A CR alone does not end a line: it stays in the word, which then is no word.
    ASSERT_TRUE(Load("1\ntime\rno\n", s));
    EXPECT_FALSE(s.showStopwatch);
}

TEST(SettingsFile, CtrlZEndsTheFile) {
    struct Case {
        std::string bytes;
        int index;
        bool stopwatch;
        Color background;
    };
    const Case cases[] = {
        // Ctrl+Z within a text line: the rest of the values come from the end of the file.
        {"4\r\nti\x1Ame\r\nCourier\r\nbold\r\nno\r\n9\r\n", 4, false, 0},
        // Ctrl+Z straight after a number ends it, not the file's validity.
        {"4\x1Ajunk", 4, false, 0},
        // Letters after Ctrl+Z are never read.
        {Lines({"4", "time", "Courier", "bold", "no", "9"}) + "\x1A" + "bad\r\n", 4, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        AppearanceSettings s = Changed();
        ASSERT_TRUE(Load(c.bytes, s));
        EXPECT_EQ(s.textureIndex, c.index);
        EXPECT_EQ(s.showStopwatch, c.stopwatch);
        EXPECT_EQ(s.backgroundColor, c.background);
        EXPECT_EQ(s.letterColor, 0);
    }
}

TEST(SettingsFile, ReadErrorIsABadFile) {
    // A stream buffer that fails after the first line, as a disk read error would.
    class FailingBuffer : public std::streambuf {
    public:
        FailingBuffer() { setg(text_, text_, text_ + 3); }

    protected:
        int_type underflow() override { throw std::ios_base::failure("read error"); }

    private:
        char text_[4] = "6\r\n";
    };
    FailingBuffer buffer;
    std::istream in(&buffer);
    AppearanceSettings s = Changed();
    EXPECT_THROW(LoadSettingsFile(in, s), SettingsFileError);
    EXPECT_EQ(s.textureIndex, 6);
    EXPECT_TRUE(s.showStopwatch);
}

TEST(SettingsFile, ShippedLooksAreValid) {
    const std::filesystem::path folder =
        std::filesystem::path(TICHOPISY_SOURCE_DIR) / "data" / "aplikacia" / "config";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".cfg") continue;
        SCOPED_TRACE(entry.path().string());
        ++count;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        AppearanceSettings s;
        ASSERT_TRUE(Load(bytes, s));
        // Written as the program writes them: ten CR LF lines and nothing else.
        EXPECT_EQ(FormatSettingsFile(s), bytes);
        EXPECT_TRUE(s.textureIndex >= 0 && s.textureIndex <= 6);
    }
    EXPECT_GE(count, 3);
}

TEST(SettingsFile, ShippedDefaultsMatchTheRecord) {
    std::ifstream in(std::filesystem::path(TICHOPISY_SOURCE_DIR) / "data" / "aplikacia" / "config" /
                         "predvolene.cfg",
                     std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, DEFAULT_FILE);
}
