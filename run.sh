#!/usr/bin/env bash
# Builds Numbrook (installing what it needs) and starts it.  When nothing
# needs building only the program's own output is seen; a build says so in a
# line or two (its full output goes to build/run-build.log, shown if it fails).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
numbrook_setup

log=build/run-build.log
mkdir -p build
built_before=$([ -x build/numbrook ] && echo yes || echo no)
[ "$built_before" = yes ] || echo "Building Numbrook (the first time takes a minute or two)..."
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMBROOK_TESTS=OFF &&
       cmake --build build -j"$(nproc)" --target numbrook; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "run.sh: the build failed (the output above is in $log)" >&2
  exit 1
fi
if [ "$built_before" = yes ] && grep -q "Building CXX\|Linking CXX" "$log"; then
  echo "Rebuilt Numbrook."
fi
exec ./build/numbrook "$@"
