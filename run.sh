#!/usr/bin/env bash
# Builds Numbrook (installing what it needs) and starts it.  When nothing
# needs building only the program's own output is seen; a build says so in a
# line (its full output goes to run-build.log in the build folder, and is
# shown if it fails).  NUMBROOK_BUILD_DIR chooses the build folder (build).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
numbrook_setup

build=${NUMBROOK_BUILD_DIR:-build}
log=$build/run-build.log
mkdir -p "$build"
if [ ! -x "$build/numbrook" ]; then
  echo "Building Numbrook (the first time takes a minute or two)..."
  built=first
else
  built=again
fi
# Configured once; later builds re-run CMake by themselves when needed, and
# keep the folder's settings (test.sh shares it with the tests switched on).
if ! { { [ -f "$build/CMakeCache.txt" ] ||
         cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMBROOK_TESTS=OFF; } &&
       cmake --build "$build" -j"$(nproc)" --target numbrook; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "run.sh: the build failed (its output, above, is in $log)" >&2
  exit 1
fi
if [ "$built" = again ] && grep -q "Building CXX\|Linking CXX" "$log"; then
  echo "Rebuilt Numbrook."
fi
case $build in /*) exec "$build/numbrook" "$@" ;; *) exec "./$build/numbrook" "$@" ;; esac
