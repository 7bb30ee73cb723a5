#!/bin/sh
# Whether a seed makes the same crossword whatever C++ standard library and compiler build
# the engine: builds the engine and a small driver four times (g++ with libstdc++, the same
# with char unsigned as on ARM, clang++ with libstdc++, clang++ with libc++), fills the same
# seeds with each and compares the grids byte for byte; the index each build makes of the list must also be the index file the
# build tree holds. Qt is built against libstdc++ only, so the driver leaves out every
# Qt-using file.
# Usage: tools/portability/same_seed.sh BUILD_DIR [SEEDS]
#   BUILD_DIR holds the built word lists (cmake --build BUILD_DIR --target
#   tichopisy_wordlists tichopisy_wordindexes); SEEDS is "FIRST LAST", "1 10" unless set.
#   SIZES (default "9 15") chooses the grids and MODES (default "plain fair unique puzzle")
#   how each is filled: as it comes, fair at "stredná", with one solution only, or as --new
#   fills a puzzle's code;
#   FILES (default: the shipped recipes' male_slovo.tpy with its letters erased, unique, and
#   the phrase design, free35) adds crosswords as FILE:MODE, each in the layout it has;
#   WORK keeps the builds and outputs in that folder instead of a temporary one.
# Needs g++, clang++ and libc++-dev with libc++abi-dev. Exits 1 when anything differs.
set -eu
build=$1
seeds=${2:-1 10}
sizes=${SIZES:-9 15}
modes=${MODES:-plain fair unique puzzle}
tree=$(cd "$(dirname "$0")/../.." && pwd)
list=$build/aplikacia/dictionary/slovak
if [ -n "${WORK:-}" ]; then
    work=$WORK
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
sources="$tree/tools/portability/same_seed.cpp"
for file in "$tree"/src/model/*.cpp "$tree"/src/design/*.cpp; do
    case $file in
    */indexcache.cpp | */puzzle_words.cpp) ;; # the cache of index files is Qt's
    *) sources="$sources $file" ;;
    esac
done
icu=$(pkg-config --cflags --libs icu-i18n icu-uc)
# compile NAME COMPILER FLAGS...
compile() {
    name=$1
    shift
    # shellcheck disable=SC2086 # lists of words
    "$@" -std=c++20 -O2 -I"$tree/src" -o "$work/same_seed_$name" $sources $icu
}
builds="gcc gcc_unsigned_char clang_libstdcxx clang_libcxx"
compile gcc g++ &
compile gcc_unsigned_char g++ -funsigned-char &
compile clang_libstdcxx clang++ -stdlib=libstdc++ &
compile clang_libcxx clang++ -stdlib=libc++ &
wait
for name in $builds; do
    [ -x "$work/same_seed_$name" ] || { echo "the $name build failed"; exit 1; }
done
status=0
# same NAME: every build's output NAME.BUILD equals the first build's.
same() {
    for name in $builds; do
        if ! cmp -s "$work/$1.gcc" "$work/$1.$name"; then
            echo "$1: $name differs from gcc"
            diff "$work/$1.gcc" "$work/$1.$name" | head -40 || true
            status=1
            return
        fi
    done
    echo "$1: the same in every build"
}
for name in $builds; do
    "$work/same_seed_$name" --image "$list" "$work/index.$name"
    if ! cmp -s "$list.index" "$work/index.$name"; then
        echo "index: the $name build makes another index than $list.index"
        status=1
    fi
done
[ $status -ne 0 ] || echo "index: every build makes $list.index byte for byte"
for size in $sizes; do
    for mode in $modes; do
        out=${size}_$mode
        for name in $builds; do
            # shellcheck disable=SC2086
            "$work/same_seed_$name" "$list" "$size" $seeds "$mode" > "$work/$out.$name" &
        done
        wait
        same "$out"
        echo "  $(grep -c '^outcome 0' "$work/$out.gcc") of $(grep -c '^seed' "$work/$out.gcc") seeds filled"
    done
done
# The layout of a shipped crossword with every letter erased, as its recipe fills it.
erase() {
    LC_ALL=C awk 'NR == 1 { print; rows = $1; next }
         NR <= rows + 1 { gsub(/[^-*|+\r]/, " "); print; next }
         { print }' "$1"
}
erase "$tree/data/aplikacia/crosswords/male_slovo.tpy" > "$work/male_slovo.tpy"
files=${FILES:-$work/male_slovo.tpy:unique $tree/tools/samples/phrase.tpy:free35}
for file in $files; do
    out=$(basename "${file%:*}" .tpy)_${file##*:}
    for name in $builds; do
        # shellcheck disable=SC2086
        "$work/same_seed_$name" "$list" "${file%:*}" $seeds "${file##*:}" > "$work/$out.$name" &
    done
    wait
    same "$out"
    echo "  $(grep -c '^outcome 0' "$work/$out.gcc") of $(grep -c '^seed' "$work/$out.gcc") seeds filled"
done
exit $status
