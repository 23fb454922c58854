#!/usr/bin/env bash
# ./run.sh with nothing to build shows only the program's own output.
#   run_sh_test.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
src=$1
build=$2
version=$3
# The other tests run the program meanwhile: fail, building nothing, when
# run.sh would rebuild it under them.
"$(dirname "$0")/build_is_current.sh" "$build" numbrook
out=$(NUMBROOK_BUILD_DIR="$build" "$src/run.sh" --version 2>&1)
if [ "$out" != "numbrook $version" ]; then
  echo "FAIL: ./run.sh --version printed:"
  echo "$out"
  exit 1
fi
echo "./run.sh --version printed only: $out"
