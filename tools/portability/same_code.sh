#!/bin/sh
# Whether a puzzle code makes the same file in two builds of the program (Debug against
# Release, another compiler, another machine's copy): the first build makes a puzzle of each
# size and grade, then both re-create it from its code, and the three files are compared
# byte for byte.
# Usage: tools/portability/same_code.sh BUILD_A BUILD_B [SIZE:GRADE...]
#   Each build folder holds bin/tichopisy and its built word lists; the sizes and grades
#   default to "9x9:stredna 15x15:stredna 12x20:stredna 15x15:tazka".
# Exits 1 when any file differs.
set -eu
first=$1/bin/tichopisy
second=$2/bin/tichopisy
shift 2
cases=${*:-9x9:stredna 15x15:stredna 12x20:stredna 15x15:tazka}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for case in $cases; do
    size=${case%:*}
    grade=${case#*:}
    code=$("$first" --new "$size" --grade "$grade" "$work/made.tpy" | head -1)
    "$first" --new "$code" "$work/first.tpy" > /dev/null
    "$second" --new "$code" "$work/second.tpy" > /dev/null
    if cmp -s "$work/made.tpy" "$work/first.tpy" && cmp -s "$work/made.tpy" "$work/second.tpy"; then
        echo "$code: the same in both builds ($(wc -c < "$work/made.tpy") bytes)"
    else
        echo "$code: differs"
        status=1
    fi
done
exit $status
