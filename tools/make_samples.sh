#!/bin/sh
# How the shipped crosswords were made: the program's own unique fill, then its check.
# Usage: tools/make_samples.sh BUILD_DIR OUT_DIR
# The small ones draw only on words a reader knows (the list's preferred stems, less the
# avoided words) in the layout they always had; the phrase one and the large ones needed the
# whole list. A later filler may pick other words for the same seed: any result that passes
# --check will do, but look at its words before shipping it.
set -eu
build=$1
out=$2
program=$build/bin/tichopisy
lists=$build/aplikacia/dictionary
samples=$(dirname "$0")/../data/aplikacia/crosswords
tools=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

# The preferred words in the list's own order and bytes.
LC_ALL=C awk 'FILENAME == ARGV[1] { sub(/\r$/, ""); avoid[$0] = 1; next }
              FILENAME == ARGV[2] { sub(/\r$/, ""); if (!($0 in avoid)) known[$0] = 1; next }
              { w = $0; sub(/\r$/, "", w); if (w in known) print }' \
    "$lists/slovak.vynechat" "$lists/slovak.prednost" "$lists/slovak" > "$work/known"

# A design in the layout of a shipped file: every letter erased.
erase() {
    LC_ALL=C awk 'NR == 1 { print; rows = $1; next }
         NR <= rows + 1 { gsub(/[^-*|+\r]/, " "); print; next }
         { print }' "$1"
}

fill() {
    name=$1
    shift
    "$program" --fill "$out/$name" "$@"
    "$program" --check "$out/$name"
}

erase "$samples/male_slovo.tpy" > "$work/male_slovo.tpy"
erase "$samples/velka.tpy" > "$work/velka.tpy"
fill male_slovo.tpy "$work/male_slovo.tpy" --unique --seed 4 --words "$work/known"
fill velka.tpy "$work/velka.tpy" --unique --seed 29 --words "$work/known"
# The phrase HOVORIŤ / STRIEBRO / MLČAŤ / ZLATO in a 12×12 that is otherwise empty.
fill tajnicka.tpy "$tools/samples/phrase.tpy" --free-layout --unique --seed 21 --timeout 600
fill osem.tpy --size 8x8 --free-layout --unique --seed 1 --timeout 600
fill patnast.tpy --size 15x15 --free-layout --unique --seed 1 --timeout 600
fill dvadsat.tpy --size 20x20 --free-layout --unique --seed 1 --timeout 600
