#!/usr/bin/env bash
# Makes the README's pictures again: the program's headless mode walks to
# each screen and writes it scaled to 640 x 480, at 4:3 as the window shows
# it.  Run after ./run.sh or ./test.sh has built build/numbrook (or give the
# program as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/numbrook}
out=docs/pictures
[ -x "$bin" ] || { echo "make-pictures.sh: no program at $bin (run ./run.sh first)" >&2; exit 1; }
mkdir -p "$out"
script=$(mktemp)
trap 'rm -f "$script"' EXIT

# picture NAME SEED TOKENS...: one headless run; the last screen is the picture.
picture() {
  local name=$1 seed=$2
  shift 2
  printf '%s\n' "$@" >"$script"
  "$bin" --headless --script "$script" --seed "$seed" --screenshot "$out/$name.png" --shot-size 640x480
  echo "$out/$name.png"
}

welcome=("click 320 326" "click 320 326")   # the two welcome pages, with the mouse

picture main-menu 1 "${welcome[@]}"
# 2-Digit Division, Step by Step, worked to its end.
picture division 3 "${welcome[@]}" "click 400 319" "click 320 100" "click 440 203" "play right"
# The board game, decimals divided, one player (GREEN) against the computer, a few moves in.
picture board-game 5 "${welcome[@]}" "click 320 260" "click 515 250" "click 230 315" "click 405 245" \
  right right right right right right
