#!/usr/bin/env bash
# Builds Numbrook (installing what it and its tests need) and runs the whole
# test suite, once in a normal build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer (NUMBROOK_SKIP_SANITIZERS=1 skips the second),
# then each fuzz harness for a short, fixed number of runs
# (NUMBROOK_SKIP_FUZZ=1 skips them); the browser version is tested after the
# normal build (NUMBROOK_SKIP_WEB=1 skips it).  The program's own code is
# built with warnings as errors.  The last line says whether everything
# passed; the exit status is non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

stage="setting up"
report() {
  local status=$?
  if [ "$status" -eq 0 ]; then
    echo "test.sh: all tests passed ($builds)."
  else
    echo "test.sh: FAILED while $stage (exit status $status)."
  fi
}
builds="normal build"
trap report EXIT

. scripts/setup.sh
. scripts/fuzz-lib.sh
# shellcheck disable=SC2086
numbrook_setup $NUMBROOK_PACKAGES $NUMBROOK_TEST_PACKAGES $NUMBROOK_FUZZ_PACKAGES
jobs=$(nproc)

stage="building (build/)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMBROOK_TESTS=ON -DNUMBROOK_WERROR=ON
cmake --build build -j"$jobs"
stage="testing (build/)"
ctest --test-dir build --output-on-failure -j"$jobs"

# The browser version: built with Emscripten, run in headless Chromium and
# compared with the build above (skipped only where Chromium cannot be installed).
if [ "${NUMBROOK_SKIP_WEB:-0}" != 1 ]; then
  builds="$builds, browser version"
  stage="testing the browser version (build-web/)"
  NUMBROOK_NATIVE=build/numbrook ./web.sh test
fi

if [ "${NUMBROOK_SKIP_SANITIZERS:-0}" != 1 ]; then
  builds="$builds, sanitizer build"
  stage="building (build-sanitize/)"
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DNUMBROOK_SANITIZE=ON -DNUMBROOK_TESTS=ON -DNUMBROOK_WERROR=ON
  cmake --build build-sanitize -j"$jobs"
  stage="testing (build-sanitize/)"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
else
  builds="$builds; sanitizer build skipped"
fi

if [ "${NUMBROOK_SKIP_FUZZ:-0}" != 1 ]; then
  builds="$builds, fuzz harnesses"
  stage="fuzzing (build-fuzz/)"
  numbrook_fuzz_build
  numbrook_fuzz_run -runs=20000 -seed=1
fi
stage="finishing"
