#!/usr/bin/env bash
# clang-tidy over every source file of src/ in the build's compile_commands.json, with the
# checks of .clang-tidy and warnings as errors, but for the functions over the cognitive
# complexity threshold that tools/complexity_baseline.txt still lists (tools/complexity_gate.py).
# Usage: tools/clang_tidy.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
jobs=${TICHOPISY_JOBS:-$(nproc)}

files=$(python3 - "$build/compile_commands.json" <<'PY'
import json, sys
for entry in json.load(open(sys.argv[1])):
    path = entry["file"]
    if "/src/" in path and "_autogen" not in path:
        print(path)
PY
)
run() {
  "$tidy" -p "$build" --quiet "$1" 2>/dev/null
}
export -f run
export tidy build
# clang-tidy fails a file on any finding; the log says which, and the complexity gate reads it.
printf '%s\n' $files | xargs -P "$jobs" -I{} bash -c 'run "$@"' _ {} > "$build/clang-tidy.log" || true
if ! python3 tools/complexity_gate.py "$build/clang-tidy.log"; then
  echo "clang-tidy found the above; the whole report is $build/clang-tidy.log" >&2
  exit 1
fi
echo "clang-tidy: no other findings in $(printf '%s\n' $files | wc -l) files"
