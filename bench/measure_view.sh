#!/usr/bin/env bash
# Measures the view on a 100 x 100 crossword: drawing speed (view_bench) and, on a 1920 x 1080
# virtual screen, peak memory against a minimal Qt window and the time to the first frame.
#
# Usage: bench/measure_view.sh BUILD_FOLDER   (a Release build with TICHOPISY_TESTS=ON, whose
#        targets view_bench and view_window are built; tichopisy too for the last figure)
set -euo pipefail

build=${1:?usage: measure_view.sh BUILD_FOLDER}
bench=$build/bench
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# The crossword: 100 x 100, about 23 % legend cells, every entry filled in.
python3 - "$work/grid.tpy" <<'PY'
import random, sys
random.seed(12345)
rows = []
for r in range(100):
    rows.append(''.join('*' if r == 0 or c == 0 or random.random() < 0.23
                        else chr(65 + random.randrange(26)) for c in range(100)))
text = '100 100\r\n' + ''.join(row + '\r\n' for row in rows) + '\r\n' + ''.join(row + '\r\n' for row in rows)
open(sys.argv[1], 'wb').write(text.encode('ascii'))
PY

echo "== drawing (view_bench)"
# Drawing needs no screen; CPU time is the figure to read on a busy machine.
QT_QPA_PLATFORM=offscreen "$bench/view_bench" 2>&1 | grep -E 'median|BM_TypeWord|Benchmark'

echo "== window on a 1920 x 1080 screen"
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb
# A window manager, so that a maximised window fills the screen as on a desktop.
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  sleep 1
fi
minimal_out=$("$bench/view_window" minimal)
minimal=$(awk '/peak_rss_kb/ {print $2}' <<<"$minimal_out")
program_out=$("$bench/view_window" program "$work/grid.tpy")
program=$(awk '/peak_rss_kb/ {print $2}' <<<"$program_out")
echo "minimal Qt window peak RSS:  ${minimal} kB ($(awk '/window/' <<<"$minimal_out"))"
echo "program, 100x100 open:       ${program} kB ($(awk '/window/' <<<"$program_out"))"
awk -v a="$program" -v b="$minimal" 'BEGIN { printf "ratio:                       %.2f\n", a / b }'
grep -E '^rss_' <<<"$minimal_out" | sed 's/^/  minimal /'
grep -E '^rss_' <<<"$program_out" | sed 's/^/  program /'
echo "open to first painted frame: $(awk '/open_to_first_paint_ms/ {print $2}' <<<"$program_out") ms wall," \
  "$(awk '/open_to_first_paint_cpu_ms/ {print $2}' <<<"$program_out") ms CPU of the program's thread"
grep -E '^(open_command|first_paint)_ms' <<<"$program_out" | sed 's/^/  /'

# The program itself with the crossword named on its command line, as a user starts it.
if [[ -x $build/bin/tichopisy ]]; then
  "$build/bin/tichopisy" "$work/grid.tpy" >/dev/null 2>&1 &
  program_pid=$!
  sleep 3
  real=$(awk '/VmHWM/ {print $2}' "/proc/$program_pid/status")
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  echo "tichopisy FILE peak RSS:     ${real} kB"
  awk -v a="$real" -v b="$minimal" 'BEGIN { printf "ratio:                       %.2f\n", a / b }'
fi
[[ -n ${wm_pid:-} ]] && kill "$wm_pid" 2>/dev/null || true
