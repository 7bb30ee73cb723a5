#!/bin/sh
# Times a whole command against `tichopisy --version`, run in turns so that both see the
# same machine, and prints the medians, their ratio and the peak resident memory of each.
# Usage: bench/command_paired.sh BUILD_DIR [RUNS] ARGS...
#   bench/command_paired.sh build-release 21 --check data/aplikacia/crosswords/patnast.tpy
# The user's cache folder is a fresh one; times are wall-clock milliseconds.
set -eu
build=$1
shift
runs=21
case ${1:-} in
[0-9]*) runs=$1; shift ;;
esac
program=$build/bin/tichopisy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache" QT_QPA_PLATFORM=offscreen
# One run first: the files the program reads are then in the page cache for every run.
"$program" --version > /dev/null
"$program" "$@" > /dev/null 2>&1 || true
# run NAME ARGS...: appends "milliseconds peak-KB" of one run to $work/NAME.
run() {
    name=$1
    shift
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$work/rss" "$program" "$@" > /dev/null 2>&1 || true
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(tail -1 "$work/rss")" | awk '{ printf "%.1f %s\n", $1 / 1000, $2 }' >> "$work/$name"
}
i=0
while [ $i -lt "$runs" ]; do
    run version --version
    run command "$@"
    i=$((i + 1))
done
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
version=$(cut -d' ' -f1 "$work/version" | median)
command=$(cut -d' ' -f1 "$work/command" | median)
version_rss=$(cut -d' ' -f2 "$work/version" | median)
command_rss=$(cut -d' ' -f2 "$work/command" | median)
echo "--version: ${version} ms, ${version_rss} KB peak"
echo "$*: ${command} ms, ${command_rss} KB peak"
awk -v a="$command" -v b="$version" 'BEGIN { printf "ratio: %.2f\n", a / b }'
