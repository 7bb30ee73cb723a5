#!/bin/sh
# Runs the command-line fill over ten seeds and prints each time, the median and how many
# fills were found. Usage: bench/fill_seeds.sh BUILD_DIR ARGS...
#   bench/fill_seeds.sh build-release --size 15x15 --free-layout          (fair, stredná)
#   bench/fill_seeds.sh build-release --size 15x15 --free-layout --grade lahka
#   bench/fill_seeds.sh build-release --size 15x15 --free-layout --unique
#   bench/fill_seeds.sh build-release data/aplikacia/crosswords/velka.tpy
#   SEEDS="1 2 3 4 5" bench/fill_seeds.sh build-release --size 25x25 --free-layout
# A FILE.tpy argument is filled in its own layout with its solution erased first.
set -eu
build=$1
shift
program=$build/bin/tichopisy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=""
for arg in "$@"; do
    case $arg in
    *.tpy)
        # The legend layout stays, every letter goes: rows of the solution block only.
        LC_ALL=C awk 'NR == 1 { print; rows = $1; next }
             NR <= rows + 1 { gsub(/[^-*|+\r]/, " "); print; next }
             { print }' "$arg" > "$work/design.tpy"
        args="$args $work/design.tpy"
        ;;
    *) args="$args $arg" ;;
    esac
done
found=0
times=""
seeds=${SEEDS:-1 2 3 4 5 6 7 8 9 10}
count=$(echo $seeds | wc -w)
for seed in $seeds; do
    start=$(date +%s.%N)
    # shellcheck disable=SC2086
    if QT_QPA_PLATFORM=offscreen "$program" --fill "$work/out.tpy" $args --seed $seed \
        > "$work/line" 2>&1; then
        found=$((found + 1))
    fi
    end=$(date +%s.%N)
    t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }')
    times="$times $t"
    printf 'seed %2d: %6.2f s  %s\n' "$seed" "$t" "$(cat "$work/line")"
done
median=$(echo "$times" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{ a[NR] = $1 }
    END { print NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }')
echo "median ${median} s, found ${found}/${count}"
