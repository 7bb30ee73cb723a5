#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

# What the build needs is debian/control's Build-Depends, read from there so that the two
# lists cannot part (version bounds, build profiles and alternatives after the first dropped).
build_depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$(dirname "$0")/../debian/control" |
  sed -e 's/^Build-Depends://' -e '/^[A-Z][A-Za-z-]*:/d' | tr ',' '\n' |
  sed -e 's/|.*//' -e 's/[[(<].*//' -e 's/[[:space:]]//g' -e 's/^debhelper-compat$/debhelper/' |
  grep -v '^$')
# shellcheck disable=SC2206 # one package name a line
packages=(
  $build_depends
  # The tests and tools beyond the build: compilers' checks, displays, the package test.
  g++ make pkg-config build-essential
  clang libclang-rt-14-dev clang-tidy libc++-14-dev libc++abi-14-dev
  xvfb xauth
  # A screen reader's view of the window: the accessibility bus, its Python client, keys.
  dbus-daemon at-spi2-core python3-pyatspi xdotool
  dpkg-dev devscripts lintian desktop-file-utils appstream man-db file
  chromium chromium-driver python3-selenium
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The web page's formatter and accessibility checker, pinned by tests/player's lock file; the
# tests run them offline. Some builds of nodejs carry npm, Debian's own does not.
player_tests="$(dirname "$0")/../tests/player"
if [[ ! -d "$player_tests/node_modules/prettier" || ! -d "$player_tests/node_modules/axe-core" ]]; then
  if ! command -v npm >/dev/null; then
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends npm
  fi
  npm ci --prefix "$player_tests" --no-audit --no-fund
fi
# Another project's ipuz reader, pinned by tests/ipuz's lock file, reads the ipuz export.
ipuz_tests="$(dirname "$0")/../tests/ipuz"
if [[ ! -d "$ipuz_tests/node_modules/@xwordly/xword-parser" ]]; then
  if ! command -v npm >/dev/null; then
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends npm
  fi
  npm ci --prefix "$ipuz_tests" --no-audit --no-fund
fi
