#!/usr/bin/env bash
# Whether a build folder has nothing left to build for TARGET (by default
# all): the build tool's dry run (make -n, ninja -n) names nothing to
# compile or link.  Otherwise says what, and the exit status is 1.  The tests
# whose tools build before they work (run.sh; cpack builds its preinstall
# target) ask first, so as not to rebuild the program while other tests run it.
#   build_is_current.sh BUILD_DIR [TARGET]
set -uo pipefail
build=$1
target=${2:-all}
if stale=$(cmake --build "$build" --target "$target" -- -n 2>&1 | grep -o 'Building CXX[^"]*\|Linking CXX[^"]*'); then
  echo "FAIL: $build is not up to date; build it before the tests:"
  echo "$stale"
  exit 1
fi
