#!/usr/bin/env bash
# Fails when a C++ file of src/ or tests/ differs from what clang-format makes of it with the
# project's .clang-format, and names each such file. Usage: tools/check_format.sh
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)

status=0
count=0
while IFS= read -r -d '' file; do
  if ! "$format" --style=file --dry-run -Werror "$file" >/dev/null 2>&1; then
    echo "$file: not as clang-format leaves it"
    count=$((count + 1))
    status=1
  fi
done < <(git ls-files -z --cached --others --exclude-standard -- \
           'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h')
if ((status)); then
  echo "$count files differ; \"$format -i FILE\" (or \"git clang-format\" for the lines you changed) fixes them" >&2
fi
exit $status
