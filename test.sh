#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh

# Each folder of src/ includes only the folders it may use.
./tools/check_includes.sh
# The C++ of src/ and tests/ as clang-format leaves it.
./tools/check_format.sh

build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTICHOPISY_SANITIZE=ON -DTICHOPISY_TESTS=ON \
  -DTICHOPISY_WERROR=ON
cmake --build "$build" -j"$(nproc)"
# The checks of .clang-tidy over src/, warnings as errors, as the compiler's are here.
./tools/clang_tidy.sh "$build"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:suppressions=$PWD/tests/asan.supp
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# The same seeds make the same crosswords with g++ and clang++, libstdc++ and libc++, and
# char signed or not: the engine alone, built four times outside CMake (Qt links libstdc++
# only), against the word lists of the test build.
./tools/portability/same_seed.sh "$build"

# Fuzz stage: each libFuzzer harness runs for a bounded time (tests/fuzz) in a clang
# build of its own that builds only the harnesses and the libraries they test.
fuzz_build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -DCMAKE_BUILD_TYPE=Debug -DTICHOPISY_FUZZ=ON \
  -DTICHOPISY_TESTS=ON -DTICHOPISY_WERROR=ON
cmake --build "$fuzz_build" -j"$(nproc)" --target tichopisy_fuzzers
ctest --test-dir "$fuzz_build" -L fuzz --output-on-failure -j"$(nproc)"

# The Debian packages, built from a copy of the tree with dpkg-buildpackage as a distribution
# builds them (optimised and hardened, warnings made fatal here so that one that only
# optimisation brings out cannot come back unseen), checked with lintian and hardening-check,
# installed, run as a normal user and purged. The tree is only configured: the test builds.
package_build=build-package
cmake -S . -B "$package_build" -DTICHOPISY_TESTS=OFF -DTICHOPISY_PACKAGE_TESTS=ON >/dev/null
ctest --test-dir "$package_build" -L package --output-on-failure
