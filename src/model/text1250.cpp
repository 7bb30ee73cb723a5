// Tables for Windows-1250 text, computed once from ICU.
#include "text1250.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <unordered_map>

namespace {

// Converts text between Windows-1250, UTF-16 and UTF-8, changes letter case and ranks characters
// in Slovak order, all by table lookup. The tables are built from ICU on the first call that needs
// them and only read afterwards. UTF-8 passes through UTF-16 in both directions, so the same two
// maps decide what each character becomes. If ICU lacks the converter or the collation, that first
// call throws.
struct Tables {
    std::array<char16_t, 256> toUnicode{};
    std::unordered_map<char16_t, unsigned char> fromUnicode;
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
    std::array<int, 256> rank{};
};

Tables BuildTables() {
    Tables t;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, decltype(&ucnv_close)> conv(ucnv_open("windows-1250", &status),
                                                            &ucnv_close);
    if (U_FAILURE(status)) throw std::runtime_error("ICU has no windows-1250 converter");
    for (int b = 0; b < 256; ++b) {
        const char in = static_cast<char>(b);
        UChar out[4] = {};
        status = U_ZERO_ERROR;
        const int32_t n = ucnv_toUChars(conv.get(), out, 4, &in, 1, &status);
        // Undefined bytes keep their own value so that text survives a round trip.
        const bool defined = U_SUCCESS(status) && n == 1 && out[0] != 0xFFFD && out[0] != 0x1A;
        t.toUnicode[b] = defined || b == 0x1A ? static_cast<char16_t>(out[0] ? out[0] : b)
                                              : static_cast<char16_t>(b);
    }
    // Counting down lets the lowest byte win should two bytes decode to the same character.
    for (int b = 255; b >= 0; --b) t.fromUnicode[t.toUnicode[b]] = static_cast<unsigned char>(b);
    for (int b = 0; b < 256; ++b) {
        const char16_t u = t.toUnicode[b];
        const auto up = t.fromUnicode.find(static_cast<char16_t>(u_toupper(u)));
        const auto low = t.fromUnicode.find(static_cast<char16_t>(u_tolower(u)));
        // A byte whose other case lies outside the code page stays as it is: the micro sign's
        // capital is a Greek letter that Windows-1250 lacks.
        t.upper[b] = up != t.fromUnicode.end() ? up->second : static_cast<unsigned char>(b);
        t.lower[b] = low != t.fromUnicode.end() ? low->second : static_cast<unsigned char>(b);
    }

    status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale("sk", "SK"), status));
    if (U_FAILURE(status)) throw std::runtime_error("ICU has no Slovak collation");
    // At this strength accents and case both count, so "a", "A" and "á" get different ranks.
    collator->setStrength(icu::Collator::TERTIARY);
    auto compare = [&](int a, int b) {
        UErrorCode s = U_ZERO_ERROR;
        const UChar ua = t.toUnicode[a];
        const UChar ub = t.toUnicode[b];
        return collator->compare(&ua, 1, &ub, 1, s);
    };
    std::array<int, 256> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compare(a, b) == UCOL_LESS; });
    int rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        // The rank rises only where neighbours differ: if the first two sorted bytes compare equal
        // and the third does not, they get 0, 0 and 1.
        if (i > 0 && compare(order[i - 1], order[i]) != UCOL_EQUAL) ++rank;
        t.rank[order[i]] = rank;
    }
    return t;
}

const Tables& tables() {
    // Built once even with several threads calling; if building throws, the next call tries again.
    static const Tables t = BuildTables();
    return t;
}

// Where char is signed, byte 0xE1 would be -31 and index outside the tables.
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

}  // namespace

std::u16string DecodeCp1250(std::string_view cp1250) {
    const Tables& t = tables();
    std::u16string out;
    out.reserve(cp1250.size());
    for (char c : cp1250) out.push_back(t.toUnicode[Byte(c)]);
    return out;
}

std::string EncodeCp1250(std::u16string_view text) {
    const Tables& t = tables();
    std::string out;
    out.reserve(text.size());
    for (char16_t u : text) {
        const auto it = t.fromUnicode.find(u);
        // Each UTF-16 unit is looked up alone, so a surrogate pair comes out as two question
        // marks.
        out.push_back(it != t.fromUnicode.end() ? static_cast<char>(it->second) : '?');
    }
    return out;
}

std::string Utf8ToCp1250(std::string_view utf8) {
    std::u16string text;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = Byte(utf8[i]);
        char32_t cp = c;
        size_t len = 1;
        if (c >= 0xF0 && i + 3 < utf8.size() + 0) {
            cp = ((c & 0x07u) << 18) | ((Byte(utf8[i + 1]) & 0x3Fu) << 12) |
                 ((Byte(utf8[i + 2]) & 0x3Fu) << 6) | (Byte(utf8[i + 3]) & 0x3Fu);
            len = 4;
        } else if (c >= 0xE0 && i + 2 < utf8.size()) {
            cp = ((c & 0x0Fu) << 12) | ((Byte(utf8[i + 1]) & 0x3Fu) << 6) |
                 (Byte(utf8[i + 2]) & 0x3Fu);
            len = 3;
        } else if (c >= 0xC0 && i + 1 < utf8.size()) {
            // For "Č", bytes 0xC4 0x8C, this gives (4 << 6) | 0x0C = 0x10C.
            cp = ((c & 0x1Fu) << 6) | (Byte(utf8[i + 1]) & 0x3Fu);
            len = 2;
        }
        // Replaced here, before the lookup, so that a character beyond 16 bits yields one question
        // mark.
        text.push_back(cp > 0xFFFF ? u'?' : static_cast<char16_t>(cp));
        i += len;
    }
    return EncodeCp1250(text);
}

std::string Cp1250ToUtf8(std::string_view cp1250) {
    std::string out;
    for (char16_t u : DecodeCp1250(cp1250)) {
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
        } else if (u < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (u >> 6)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        } else {
            // Three bytes are enough, as each byte decodes to a single 16-bit unit: the euro sign,
            // U+20AC, becomes 0xE2 0x82 0xAC.
            out.push_back(static_cast<char>(0xE0 | (u >> 12)));
            out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        }
    }
    return out;
}

char UpperChar(char c) { return static_cast<char>(tables().upper[Byte(c)]); }

char LowerChar(char c) { return static_cast<char>(tables().lower[Byte(c)]); }

std::string UpperText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperChar(c);
    return out;
}

std::string LowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerChar(c);
    return out;
}

int CompareChars(char a, char b) {
    const Tables& t = tables();
    // The sign gives the order and 0 means equal rank; the size of the difference has no use as a
    // distance. Single characters are ranked, so the Slovak letter "ch" is not seen as one.
    return t.rank[Byte(a)] - t.rank[Byte(b)];
}

Utf8Text AsUtf8(const Cp1250Text& text) { return Utf8Text{Cp1250ToUtf8(text.bytes)}; }

Cp1250Text AsCp1250(const Utf8Text& text) { return Cp1250Text{Utf8ToCp1250(text.bytes)}; }
