#!/usr/bin/env bash
# Builds Numbrook (installing what it needs) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
numbrook_setup
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMBROOK_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target numbrook
exec ./build/numbrook "$@"
