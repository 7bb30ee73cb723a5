#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
  libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-tidy
  hunspell-sk wamerican tesseract-ocr tesseract-ocr-slk mythes-sk
  xvfb xauth fonts-dejavu-core poppler-utils
  dpkg-dev lintian desktop-file-utils appstream shared-mime-info
  nodejs chromium chromium-driver python3-selenium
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

# The web page's formatter, pinned by tests/player's lock file; the tests run it offline.
# Some builds of nodejs carry npm, Debian's own does not.
player_tests="$(dirname "$0")/../tests/player"
if [[ ! -d "$player_tests/node_modules/prettier" ]]; then
  if ! command -v npm >/dev/null; then
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends npm
  fi
  npm ci --prefix "$player_tests" --no-audit --no-fund
fi
