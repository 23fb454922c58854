#!/usr/bin/env bash
# The long soak: about N random inputs (default 200000) over every registered
# exercise, both answer modes and both input modes, under AddressSanitizer and
# UndefinedBehaviorSanitizer.  Each run is 250 inputs after the navigation;
# the runs are spread evenly over the exercises.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
# shellcheck disable=SC2086
numbrook_setup $NUMBROOK_PACKAGES $NUMBROOK_TEST_PACKAGES
inputs=${1:-200000}
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DNUMBROOK_SANITIZE=ON -DNUMBROOK_TESTS=ON >/dev/null
cmake --build build-sanitize -j"$(nproc)" >/dev/null
tests=$(build-sanitize/numbrook_tests --gtest_list_tests --gtest_filter='Registered/Soak.*' |
  awk '/^Registered\/Soak\./ {suite=$1; next} /^  / {print suite $1}')
exercises=$(echo "$tests" | wc -l)
runs=$(( (inputs + 250 * exercises - 1) / (250 * exercises) ))
echo "soak: $exercises exercises x $runs runs x 250 inputs = $((exercises * runs * 250)) inputs"
start=$(date +%s)
export NUMBROOK_SOAK_RUNS=$runs ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# One exercise per process, as many at once as there are cores.
echo "$tests" | xargs -P "$(nproc)" -I{} sh -c \
  'build-sanitize/numbrook_tests --gtest_filter="{}" --gtest_brief=1 >"build-sanitize/soak-$(echo {} | tr / _).log" 2>&1 ||
   { cat "build-sanitize/soak-$(echo {} | tr / _).log"; exit 255; }'
echo "soak: clean in $(( $(date +%s) - start )) s"
