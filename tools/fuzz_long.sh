#!/usr/bin/env bash
# Runs every libFuzzer harness (or the ones named) for MINUTES each over a scratch copy of its
# corpus, a few at a time, and prints for each the executions, their rate, the coverage at the
# start and the end, the inputs it added, its peak memory and its findings (crashes, leaks,
# timeouts, sanitizer reports), which stay in BUILD/fuzz-long/NAME/artifacts.
# Usage: tools/fuzz_long.sh MINUTES [BUILD] [JOBS] [HARNESS...]
#   tools/fuzz_long.sh 10 build-fuzz 2              # every harness, two at a time
#   tools/fuzz_long.sh 1 build-fuzz 1 fill export   # two of them
# BUILD is the clang build of tests/fuzz (TICHOPISY_FUZZ=ON); the exit status is 1 when any
# harness found something (a harness stops at its first finding). With FUZZ_LONG_MERGE=1 the
# new inputs that add coverage are merged into tests/fuzz/corpus afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:?usage: tools/fuzz_long.sh MINUTES [BUILD] [JOBS] [HARNESS...]}
build=${2:-build-fuzz}
jobs=${3:-2}
seconds=$(awk -v m="$minutes" 'BEGIN { print int(m * 60) }')
((seconds > 0)) || { echo "fuzz_long.sh: MINUTES must be more than 0" >&2; exit 2; }
shift $(($# < 3 ? $# : 3))
root=$PWD
out=$build/fuzz-long
mkdir -p "$out"

harnesses=("$@")
if ((${#harnesses[@]} == 0)); then
  for binary in "$build"/fuzzbin/*_fuzzer; do
    name=$(basename "$binary")
    harnesses+=("${name%_fuzzer}")
  done
fi

# The longest input each harness takes, as its ctest test gives it (the last argument).
max_len() {
  ctest --test-dir "$build" -N -V -R "^fuzz_$1\$" 2>/dev/null |
    awk '/Test command:/ { gsub(/"/, ""); print $NF }' | tail -1
}

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The sanitizer's quarantine of freed blocks (256 MB by default) is most of what a long run's
# memory grew by; the harnesses leak nothing. A smaller one still catches a use soon after a free.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=32

run() {
  local name=$1 work=$out/$1 len
  len=$(max_len "$name")
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp tests/fuzz/corpus/"$name"/* "$work/corpus/" 2>/dev/null || true
  # Short inputs at every length from the start, as tests/fuzz/run_fuzzer.sh tries them.
  local len_control=()
  ((${len:-20000} > 100)) || len_control=(-len_control=0)
  "$build/fuzzbin/${name}_fuzzer" -max_len="${len:-20000}" "${len_control[@]}" -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
    "$work/corpus" > "$work/log" 2>&1 || true
}

summary() {
  local name=$1 work=$out/$1 start end execs rate added rss findings
  start=$(grep -m1 -oE 'INITED cov: [0-9]+' "$work/log" | awk '{ print $3 }')
  end=$(grep -oE '(DONE|pulse|NEW|REDUCE) +cov: [0-9]+' "$work/log" | tail -1 | awk '{ print $3 }')
  execs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$work/log")
  rate=$(awk '/stat::average_exec_per_sec/ { print $2 }' "$work/log")
  added=$(awk '/stat::new_units_added/ { print $2 }' "$work/log")
  rss=$(awk '/stat::peak_rss_mb/ { print $2 }' "$work/log")
  findings=$(find "$work/artifacts" -type f | wc -l)
  printf '%-14s %10s %8s %7s %7s %7s %8s %8s\n' "$name" "${execs:-?}" "${rate:-?}" \
    "${start:-?}" "${end:-?}" "${added:-?}" "${rss:-?}" "$findings"
  [[ $findings -eq 0 && -n $execs ]]
}

export -f run max_len
export build out seconds root
printf '%s\n' "${harnesses[@]}" | xargs -P "$jobs" -I{} bash -c 'run "$@"' _ {}

status=0
printf '%-14s %10s %8s %7s %7s %7s %8s %8s\n' harness execs 'exec/s' 'cov at' 'cov end' added \
  'peak MB' findings
for name in "${harnesses[@]}"; do
  summary "$name" || status=1
done
if [[ ${FUZZ_LONG_MERGE:-0} == 1 ]]; then
  for name in "${harnesses[@]}"; do
    "$build/fuzzbin/${name}_fuzzer" -merge=1 -max_len="$(max_len "$name")" \
      tests/fuzz/corpus/"$name" "$out/$name/corpus" > "$out/$name/merge.log" 2>&1
  done
fi
exit $status
