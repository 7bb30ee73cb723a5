#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed program.
# Usage: install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/check_tree.sh"

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" ||
    { cat "$work/install.log"; exit 1; }
check_tree "$work/prefix" "$version"
echo "installed tree checked"
