#!/usr/bin/env bash
# Runs one libFuzzer harness for a bounded time over a scratch copy of its corpus, so
# the inputs it discovers never land in the source tree. The seeds and the regression
# inputs run first; any crash or sanitizer report fails the run.
# Usage: run_fuzzer.sh FUZZER CORPUS_DIR WORK_DIR SECONDS [MAX_LEN]
# A run that takes over 5 s on one input fails: that is a hang.
set -euo pipefail
fuzzer=$1 corpus=$2 work=$3 seconds=$4 max_len=${5:-20000}

rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
cp "$corpus"/* "$work/corpus/"

# The sanitizer holds up to 256 MB of freed blocks by default, which is most of what a run's
# memory grew by (the harnesses leak nothing and the program's caches are bounded); a smaller
# quarantine still catches a use soon after a free.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=32"
# Inputs of a few dozen bytes at most are tried at every length from the start: growing the
# length slowly, as for long inputs, spends a short run below the length that matters.
len_control=()
((max_len > 100)) || len_control=(-len_control=0)
exec "$fuzzer" -rss_limit_mb=2048 -max_len="$max_len" "${len_control[@]}" -timeout=5 -print_final_stats=1 \
  -max_total_time="$seconds" -artifact_prefix="$work/artifacts/" "$work/corpus"
