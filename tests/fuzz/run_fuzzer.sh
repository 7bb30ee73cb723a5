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

# The sanitizer's quarantine of freed blocks, not the program, is what memory grows by over a
# run: kept small, a run's memory stays about flat.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=32"
exec "$fuzzer" -rss_limit_mb=2048 -max_len="$max_len" -timeout=5 -print_final_stats=1 \
  -max_total_time="$seconds" -artifact_prefix="$work/artifacts/" "$work/corpus"
