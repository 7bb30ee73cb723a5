// Windows-1250 text: conversion to and from Unicode, Slovak case mapping and collation.
#pragma once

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
