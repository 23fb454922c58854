#!/usr/bin/env bash
# Runs every fuzz harness for SECONDS seconds each (default 60), under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
. scripts/fuzz-lib.sh
# shellcheck disable=SC2086
numbrook_setup $NUMBROOK_PACKAGES $NUMBROOK_FUZZ_PACKAGES
numbrook_fuzz_build
numbrook_fuzz_run -max_total_time="${1:-60}"
