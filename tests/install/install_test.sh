#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed program.
# Usage: install_test.sh BUILD_DIR VERSION [COMMAND_DIR]
set -euo pipefail
build=$1 version=$2 commands=${3:-bin}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/check_tree.sh"

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" ||
    { cat "$work/install.log"; exit 1; }
check_tree "$work/prefix" "$version" "$commands"
echo "installed tree checked"
