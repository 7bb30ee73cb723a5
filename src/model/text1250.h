// Windows-1250 text: conversion to and from Unicode, Slovak case mapping and collation.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// All program text is held as Windows-1250 bytes; these turn it into Unicode for the
// toolkit and back. A character that Windows-1250 cannot hold becomes "?".
std::u16string DecodeCp1250(std::string_view cp1250);
std::string EncodeCp1250(std::u16string_view text);
std::string Utf8ToCp1250(std::string_view utf8);
std::string Cp1250ToUtf8(std::string_view cp1250);

// Case mapping by the Windows-1250 rules (á <-> Á, ž <-> Ž); other bytes are unchanged.
char UpperChar(char c);
char LowerChar(char c);
std::string UpperText(std::string_view text);
std::string LowerText(std::string_view text);

// Orders two characters by the Slovak alphabet, case-sensitively: Č right after C,
// a space before every letter. Negative, zero or positive like strcmp.
int CompareChars(char a, char b);

// Text whose encoding is in its type, where the program's bytes meet the toolkit's and the
// system's: an error's message, a line to show. One turns into the other only through
// AsUtf8 and AsCp1250, so no reader has to look at the bytes to tell which they are.
struct Cp1250Text {
    std::string bytes;
};
struct Utf8Text {
    std::string bytes;
};
Utf8Text AsUtf8(const Cp1250Text& text);
Cp1250Text AsCp1250(const Utf8Text& text);

// An error told to the user. Built from either kind of text, it keeps UTF-8, so what() of
// every error the program raises is UTF-8 (the standard library's and ICU's own are ASCII).
// The errors made from it take a plain string as UTF-8, the encoding of the source's own
// words; Windows-1250 comes in only as Cp1250Text.
class TextError : public std::runtime_error {
public:
    explicit TextError(const Utf8Text& text) : std::runtime_error(text.bytes) {}
    explicit TextError(const Cp1250Text& text) : TextError(AsUtf8(text)) {}
    Utf8Text Text() const { return Utf8Text{what()}; }
};
