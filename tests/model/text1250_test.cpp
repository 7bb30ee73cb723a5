// Windows-1250 case mapping and Slovak collation.
#include "model/text1250.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/cross.h"
#include "model/look_file.h"

namespace {

// Checks conversion between UTF-8 and Windows-1250, case mapping and Slovak ordering, with Cp
// turning readable literals into the single-byte text under test.
std::string Cp(const char* utf8) { return Utf8ToCp1250(utf8); }

TEST(Text1250, RoundTripsThroughUnicode) {
    const std::string slovak = Cp("Žltý kôň úpel ďábelské ódy");
    EXPECT_EQ(Cp1250ToUtf8(slovak), "Žltý kôň úpel ďábelské ódy");
    // One byte per character, spaces included, although the UTF-8 literal is longer.
    EXPECT_EQ(slovak.size(), 26u);
    EXPECT_EQ(Utf8ToCp1250("€"), "\x80");
    // A character missing from the code page becomes a question mark.
    EXPECT_EQ(Utf8ToCp1250("日"), "?");
}

TEST(Text1250, ChangesCaseOfAccentedLetters) {
    EXPECT_EQ(UpperText(Cp("áäčďéíĺľňóôŕšťúýžě")), Cp("ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽĚ"));
    EXPECT_EQ(LowerText(Cp("ÁČŽ ABC 1*")), Cp("áčž abc 1*"));
    EXPECT_EQ(UpperChar('*'), '*');
}

TEST(Text1250, SortsBySlovakAlphabetNotByByte) {
    const char c = 'C', z = 'Z', d = 'D';
    const char cCaron = Cp("Č")[0];
    EXPECT_LT(CompareChars(c, cCaron), 0);
    EXPECT_LT(CompareChars(cCaron, d), 0);
    // Č is 0xC8 and Z is 0x5A, so comparing unsigned bytes would fail here.
    EXPECT_LT(CompareChars(cCaron, z), 0);
    EXPECT_LT(CompareChars(' ', 'A'), 0);
    EXPECT_EQ(CompareChars('K', 'K'), 0);
    EXPECT_NE(CompareChars('k', 'K'), 0);
}

// What an error holds is UTF-8 whichever text it was made of, so that a message box or a line
// on the terminal shows "ž" and never the byte of its Windows-1250 form.
TEST(Text1250, AnErrorHoldsUtf8WhicheverTextItWasMadeOf) {
    EXPECT_STREQ(TextError(Cp1250Text{Cp("Chybné číslo: ľ")}).what(), "Chybné číslo: ľ");
    EXPECT_STREQ(TextError(Utf8Text{"Súbor sa nedá otvoriť"}).what(), "Súbor sa nedá otvoriť");
    EXPECT_EQ(TextError(Cp1250Text{Cp("ťava")}).Text().bytes, "ťava");
    EXPECT_STREQ(CrosswordIoError("the header is not a number").what(),
                 "the header is not a number");
    // A settings file quotes its own bytes, which are Windows-1250.
    std::istringstream in(Cp("žltá\r\n"));
    AppearanceSettings look;
    try {
        LoadSettingsFile(in, look);
        ADD_FAILURE() << "a word where a number belongs was read";
    } catch (const SettingsFileError& error) {
        EXPECT_STREQ(error.what(), "bad number: žltá");
    }
}

TEST(Text1250, TypedTextConvertsBothWays) {
    const Cp1250Text slovak{Cp("Ďateľ, kôň a €")};
    EXPECT_EQ(AsUtf8(slovak).bytes, "Ďateľ, kôň a €");
    EXPECT_EQ(AsCp1250(AsUtf8(slovak)).bytes, slovak.bytes);
}

}  // namespace
