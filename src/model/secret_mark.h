// The secret phrase's mark in a legend cell: which of the cell's two words belong to the
// phrase, and the marker that the file and the cell's solution show for it.
#pragma once

#include <cstdint>

// The values of policko::secretMark.
enum SecretMark : std::uint8_t {
    smAcross = 0,  // marker '-'
    smBoth = 1,    // marker '+'
    smDown = 2,    // marker '|'
    smNone = 3,    // marker '*'
};

constexpr bool MarksAcross(int mark) { return mark == smAcross || mark == smBoth; }
constexpr bool MarksDown(int mark) { return mark == smDown || mark == smBoth; }

constexpr SecretMark SecretMarkOf(bool across, bool down) {
    return across && down ? smBoth : across ? smAcross : down ? smDown : smNone;
}

// The marker of a mark 0..3.
constexpr char MarkerOf(int mark) { return "-+|*"[mark]; }

// True for the four characters that make a cell a legend cell.
constexpr bool IsLegendMarker(char c) { return c == '*' || c == '+' || c == '-' || c == '|'; }

// The mark a marker stands for; none for any other character.
constexpr SecretMark SecretMarkOfMarker(char c) {
    return c == '-' ? smAcross : c == '+' ? smBoth : c == '|' ? smDown : smNone;
}
