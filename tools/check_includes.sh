#!/usr/bin/env bash
# Fails when a file in src/ includes a folder its own folder may not use, or a Qt header of a
# module its folder does not link, by the table of CONTRIBUTING.md.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder: the folders of src/ its files may include, and the Qt modules whose headers it may
# include ("" for none), from the table of CONTRIBUTING.md, which README.md must agree with.
declare -A allowed=() qt=()
rules=$(python3 tools/include_rules.py) || exit 1
while IFS=$'\t' read -r row folders modules; do
  allowed[$row]=$folders
  qt[$row]=$modules
done <<< "$rules"
qt_root=${QT_INCLUDE_ROOT:-$(ls -d /usr/include/*/qt6 2>/dev/null | head -1)}

# The module that holds a Qt class header, or nothing when it is no Qt header.
qt_module() {
  local header=$1 dir
  for dir in "$qt_root"/Qt*/; do
    if [[ -f "$dir$header" ]]; then basename "$dir"; return; fi
  done
}

status=0
while IFS= read -r file; do
  rel=${file#src/}
  row=${rel%%/*}
  [[ -v allowed[$row] ]] || continue
  while IFS=: read -r line target; do
    folder=${target%%/*}
    if [[ "$target" == */* && " ${allowed[$row]} " != *" $folder "* ]]; then
      echo "$file:$line: includes \"$target\"; $row may include only: ${allowed[$row]}"
      status=1
    fi
  done < <(grep -no '^#include "[^"]*"' "$file" | sed 's/#include "\(.*\)"/\1/')
  while IFS=: read -r line header; do
    module=$(qt_module "$header")
    if [[ -n "$module" && " ${qt[$row]} " != *" $module "* ]]; then
      echo "$file:$line: includes <$header> of $module; $row may use only: ${qt[$row]:-no Qt}"
      status=1
    fi
  done < <(grep -no '^#include <Q[A-Za-z]*>' "$file" | sed 's/#include <\(.*\)>/\1/')
done < <(find src -name '*.cpp' -o -name '*.h' | sort)
exit $status
