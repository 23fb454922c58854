#!/usr/bin/env bash
# tools/check_sources.sh passes a copy of src/ and tests/, and fails, naming
# the file, when one line is added to one file of the copy (each case in a
# copy of its own, several cases at a time).
#   check_sources_test.sh SOURCE_DIR
set -euo pipefail
root=$1
check=$root/tools/check_sources.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/pristine"
cp -RL "$root/src" "$root/tests" "$tmp/pristine/"

run() { "$check" "$1/src" "$1/tests" 2>&1; }

if ! out=$(run "$tmp/pristine"); then
  echo "FAIL: the unchanged copy does not pass:"
  echo "$out"
  exit 1
fi

# Each case checks a copy of its own, the cases several at a time: a copy
# of hard links to the pristine files, but for the one file that gets the
# line, which is copied first.
plant() {
  local work=$tmp/case$1 file=$2 line=$3
  cp -Rl "$tmp/pristine" "$work"
  rm "$work/$file"
  cp "$tmp/pristine/$file" "$work/$file"
  printf '%s\n' "$line" >> "$work/$file"
  local rc=0
  run "$work" >"$work.out" || rc=$?
  echo "$rc" >"$work.rc"
}
cases=()
while IFS= read -r c; do cases+=("$c"); done <<'CASES'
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
pass|src/lessons/whole/mult1.cpp|const char* const planted = "srand(1); random()";
fail|src/lessons/whole/mult1.cpp|int planted_total = 0, planted_count = 0;
fail|src/lessons/whole/mult1.cpp|const char* planted_text = "a pointer that can be moved";
fail|src/lessons/decimals/decsub.cpp|namespace lesson { ui::Textwin planted_window(0, 0, 9, 9, 15, 0, 5, 10); }
pass|src/lessons/whole/mult1.cpp|int planted_total = 0;  // the pupil's total, kept from one problem to the next
pass|src/lessons/whole/mult1.cpp|constexpr int kPlanted = 3;
CASES

for i in "${!cases[@]}"; do
  IFS='|' read -r expect file line <<<"${cases[$i]}"
  [ -f "$tmp/pristine/$file" ] || { echo "FAIL: no file $file to add a line to"; exit 1; }
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n; done
  plant "$i" "$file" "$line" &
done
wait

failures=0
for i in "${!cases[@]}"; do
  IFS='|' read -r expect file line <<<"${cases[$i]}"
  out=$(cat "$tmp/case$i.out")
  rc=$(cat "$tmp/case$i.rc")
  if [ "$expect" = fail ] && { [ "$rc" -ne 1 ] || ! grep -qF "$tmp/case$i/$file:" <<<"$out"; }; then
    echo "FAIL: $file + '$line': status $rc, expected 1 and a message naming the file:"
    echo "$out"
    failures=$((failures + 1))
  elif [ "$expect" = pass ] && [ "$rc" -ne 0 ]; then
    echo "FAIL: $file + '$line': status $rc, expected 0:"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok ($expect): $file + '$line'"
  fi
done

if [ $failures -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "every case behaved"
