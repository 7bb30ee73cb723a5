#!/bin/sh
# Runs the command-line fill over ten seeds and prints each time, the median and how many
# fills were found. Usage: bench/fill_seeds.sh BUILD_DIR ARGS...
#   bench/fill_seeds.sh build-release --size 15x15 --free-layout          (fair, stredná)
#   bench/fill_seeds.sh build-release --size 15x15 --free-layout --grade lahka
#   bench/fill_seeds.sh build-release --size 15x15 --free-layout --unique
#   bench/fill_seeds.sh build-release data/aplikacia/crosswords/velka.tpy
#   SEEDS="1 2 3 4 5" bench/fill_seeds.sh build-release --size 25x25 --free-layout
#   SEEDS="1 2 3 4 5" JOBS=5 bench/fill_seeds.sh build-release --size 30x30 --free-layout
# JOBS runs that many seeds at once (1 unless set); each seed's time is its own command's.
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
seeds=${SEEDS:-1 2 3 4 5 6 7 8 9 10}
jobs=${JOBS:-1}
count=$(echo $seeds | wc -w)
# One seed: its time, whether it filled and its line, into files named by the seed.
fill_one() {
    start=$(date +%s.%N)
    # shellcheck disable=SC2086
    if QT_QPA_PLATFORM=offscreen "$program" --fill "$work/out$1.tpy" $args --seed $1 \
        > "$work/line$1" 2>&1; then
        echo 1 > "$work/found$1"
    fi
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }' > "$work/time$1"
}
running=0
for seed in $seeds; do
    fill_one "$seed" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait
        running=0
    fi
done
wait
found=0
times=""
for seed in $seeds; do
    t=$(cat "$work/time$seed")
    times="$times $t"
    if [ -f "$work/found$seed" ]; then found=$((found + 1)); fi
    printf 'seed %2d: %6.2f s  %s\n' "$seed" "$t" "$(cat "$work/line$seed")"
done
median=$(echo "$times" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{ a[NR] = $1 }
    END { print NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }')
echo "median ${median} s, found ${found}/${count}"
