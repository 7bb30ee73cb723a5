// Windows-1250 case mapping and Slovak collation.
#include "model/text1250.h"

#include <gtest/gtest.h>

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

}  // namespace
