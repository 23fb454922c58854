#!/usr/bin/env bash
# tools/check_sources.sh passes a copy of src/ and tests/, and fails, naming
# the file, when one line is added to one file of the copy.
#   check_sources_test.sh SOURCE_DIR
set -euo pipefail
root=$1
check=$root/tools/check_sources.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/pristine"
cp -RL "$root/src" "$root/tests" "$tmp/pristine/"

run() { "$check" "$tmp/work/src" "$tmp/work/tests" 2>&1; }

rm -rf "$tmp/work" && cp -R "$tmp/pristine" "$tmp/work"
if ! out=$(run); then
  echo "FAIL: the unchanged copy does not pass:"
  echo "$out"
  exit 1
fi

failures=0
# expected outcome | file of the copy | line added at its end
while IFS='|' read -r expect file line; do
  rm -rf "$tmp/work" && cp -R "$tmp/pristine" "$tmp/work"
  [ -f "$tmp/work/$file" ] || { echo "FAIL: no file $file to add a line to"; exit 1; }
  printf '%s\n' "$line" >> "$tmp/work/$file"
  set +e
  out=$(run)
  rc=$?
  set -e
  if [ "$expect" = fail ] && { [ $rc -ne 1 ] || ! grep -qF "$tmp/work/$file:" <<<"$out"; }; then
    echo "FAIL: $file + '$line': status $rc, expected 1 and a message naming the file:"
    echo "$out"
    failures=$((failures + 1))
  elif [ "$expect" = pass ] && [ $rc -ne 0 ]; then
    echo "FAIL: $file + '$line': status $rc, expected 0:"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok ($expect): $file + '$line'"
  fi
done <<'CASES'
fail|src/platform/graphics.cpp|#include "services/pen.h"
fail|src/mouse/mouse.cpp|#include "lessons/lessons.h"
fail|src/lessons/lessons.h|#include "shell/shell.h"
fail|src/toolkit/window.cpp|#include <X11/Xlib.h>
fail|src/services/pen.cpp|# include <SDL.h>
fail|src/services/pen.cpp|#include "../shell/shell.h"
fail|src/fractions/fraction.cpp|#  include "shell/shell.h"
fail|src/lessons/whole/mult1.cpp|int planted() { return ::rand() % 6; }
fail|src/lessons/whole/mult1.cpp|void planted() { srand(7); }
fail|src/lessons/whole/mult1.cpp|int planted() { return std::rand(); }
fail|src/lessons/decimals/decsub.cpp|long planted() { return random(); }
fail|src/lessons/decimals/decsub.cpp|int planted() { return ::random(6); }
fail|src/lessons/decimals/decsub.cpp|using namespace plat;
fail|tests/test_flow.cpp|void planted() { int st; wait(&st); }
fail|tests/test_flow.cpp|void planted() { ::wait(nullptr); }
pass|tests/test_flow.cpp|#include <SDL.h>
fail|src/lessons/decimals/decimals.cpp|#include "lessons/whole/blocks.h"
pass|src/lessons/decimals/decimals.cpp|#include "lessons/decimals/decimal_columns.h"
pass|src/shell/menus.cpp|#include "../platform/console.h"
pass|src/lessons/whole/mult1.cpp|int planted() { return plat::random(6) + random(6); } // not rand()
pass|src/lessons/whole/mult1.cpp|const char* planted = "srand(1); random()";
CASES

if [ $failures -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "every case behaved"
