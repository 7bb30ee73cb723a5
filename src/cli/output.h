// What the command line writes: the program's output on stdout, one-line errors on stderr.
#pragma once

#include <QString>
#include <cstdio>

// Bad input on the command line: a missing or bad file, an unknown option, an unwritable output.
constexpr int EXIT_BAD_INPUT = 2;

// The text in the system's encoding, at once (a verb's output is read while it runs).
void Print(std::FILE* stream, const QString& text);
// The same with a line end.
void PrintLine(std::FILE* stream, const QString& line);

// Prints "tichopisy: <text>" on stderr as one line.
void ErrorLine(const QString& text);

// The error line of bad input; returns EXIT_BAD_INPUT for the verb to end with.
int Fail(const QString& text);
