#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTICHOPISY_TESTS=OFF
cmake --build build -j"$(nproc)"
exec ./build/bin/tichopisy
