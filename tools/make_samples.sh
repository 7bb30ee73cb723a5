#!/bin/sh
# How the shipped crosswords were made: the program's own fair fill (common words, solvable
# without guessing, at most "stredná"), then its check.
# Usage: tools/make_samples.sh BUILD_DIR OUT_DIR
# The small ones keep the layout they always had; the large ones get a free layout. The seeds
# were picked among the first few for a fill that is unique against the whole list, not only
# with common words, and whose words a reader judged. A later filler may pick other words
# for the same seed: any result that passes the check below will do, but look at its words
# (--words-out) before shipping it.
set -eu
build=$1
out=$2
program=$build/bin/tichopisy
samples=$(dirname "$0")/../data/aplikacia/crosswords
tools=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

# A design in the layout of a shipped file: every letter erased.
erase() {
    LC_ALL=C awk 'NR == 1 { print; rows = $1; next }
         NR <= rows + 1 { gsub(/[^-*|+\r]/, " "); print; next }
         { print }' "$1"
}

# The check must find one solution in the whole list and a grade of "ľahká" or "stredná".
fill() {
    name=$1
    shift
    "$program" --fill "$out/$name" "$@" --words-out "$work/${name%.tpy}.words"
    "$program" --check "$out/$name" > "$work/check" || { cat "$work/check"; exit 1; }
    cat "$work/check"
    grep -q "^obťažnosť: \(ľahká\|stredná\) " "$work/check"
}

erase "$samples/male_slovo.tpy" > "$work/male_slovo.tpy"
erase "$samples/velka.tpy" > "$work/velka.tpy"
fill male_slovo.tpy "$work/male_slovo.tpy" --unique --seed 1
# osem.tpy shipped is its seed's fill before the last review of odd words
# (data/slova/posudene.txt); the same seed now gives other words that pass as well. velka.tpy
# is seed 1's fill with the reader's vocabulary (the batches of data/slova/posudok/): ľahká.
fill velka.tpy "$work/velka.tpy" --unique --seed 1
fill osem.tpy --size 8x8 --free-layout --unique --seed 2
# Seed 17, remade once single candidates had to solve nine cells of ten, and again with the
# reader's vocabulary: unique in the whole list, stredná, 97 % from single candidates.
fill patnast.tpy --size 15x15 --free-layout --seed 17

# Seed 2, remade with the reader's vocabulary: unique in the whole list, stredná, 92 % from
# single candidates (seed 1 finds a fill unique only with common words).
fill dvadsat.tpy --size 20x20 --free-layout --seed 2 --timeout 120

# The phrase crossword keeps its proverb where it always stood. Its four words fix 25 of the
# 144 cells, and with a fifth of the rest as legends every layout leaves some run without a
# common word; with up to 35 % it fills in seconds. tajnicka.tpy shipped is seed 1's fill
# before the last review of odd words (unique in the whole list, ľahká, no odd word); the
# same seed now gives other words that pass as well.
fill tajnicka.tpy "$tools/samples/phrase.tpy" --free-layout --max-legend 35 --seed 1
