#!/usr/bin/env bash
# Builds Numbrook (installing what it needs) and runs the whole test suite,
# once in a normal build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz harness for a short, fixed number
# of runs.  Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
. scripts/fuzz.sh
NUMBROOK_PACKAGES="$NUMBROOK_PACKAGES $NUMBROOK_FUZZ_PACKAGES" numbrook_setup
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMBROOK_TESTS=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The browser version: built with Emscripten, run in headless Chromium and
# compared with the build above (skipped only where Chromium cannot be installed).
if [ "${NUMBROOK_SKIP_WEB:-0}" != 1 ]; then
  NUMBROOK_NATIVE=build/numbrook ./web.sh test
fi

if [ "${NUMBROOK_SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DNUMBROOK_SANITIZE=ON -DNUMBROOK_TESTS=ON
  cmake --build build-sanitize -j"$jobs"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
fi

if [ "${NUMBROOK_SKIP_FUZZ:-0}" != 1 ]; then
  numbrook_fuzz_build
  numbrook_fuzz_run -runs=20000 -seed=1
fi
