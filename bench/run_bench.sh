#!/usr/bin/env bash
# Start-up time, peak memory and idle CPU of Numbrook against a minimal SDL2
# program (bench/minimal.cpp), both under Xvfb with SDL's software renderer.
#
#   bench/run_bench.sh [BUILD_DIR]     (default: build-bench in the repository)
#
# Environment: RUNS (default 5) runs of each program, IDLE_S (default 10)
# seconds of idling measured in each run.
#
# Method, for every run:
# - start-up: the shell's clock just before the program is started, to the
#   time stamp the program prints on stderr when it has presented its first
#   frame (NUMBROOK_BENCH_FIRST_FRAME=1);
# - peak memory: "Maximum resident set size" of /usr/bin/time -v;
# - idle CPU: utime + stime from /proc/PID/stat over IDLE_S seconds (and, finer,
#   the CPU time of all threads from /proc/PID/task/*/schedstat) while the
#   program waits (Numbrook at its main menu, reached with two spaces in
#   keyboard mode or two clicks on Continue in mouse mode; the minimal
#   program in its event loop).  The programs take turns in every round.
# Start-up and memory are reported as the median of the runs, idle CPU as the
# largest value seen.
set -euo pipefail

REPO=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$REPO/build-bench}
RUNS=${RUNS:-5}
IDLE_S=${IDLE_S:-10}

install_if_missing() {   # command package
  command -v "$1" >/dev/null 2>&1 && return
  apt-get install -y "$2" >/dev/null 2>&1 || { apt-get update >/dev/null 2>&1 && apt-get install -y "$2" >/dev/null; }
}
install_if_missing Xvfb xvfb
install_if_missing xdotool xdotool
[ -x /usr/bin/time ] || install_if_missing /usr/bin/time time

cmake -S "$REPO" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DNUMBROOK_BENCH=ON -DNUMBROOK_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target numbrook bench_minimal >/dev/null

DISP=
for d in $(seq 90 130); do
  if [ ! -e /tmp/.X11-unix/X$d ] && [ ! -e /tmp/.X$d-lock ]; then DISP=:$d; break; fi
done
[ -n "$DISP" ] || { echo "no free X display" >&2; exit 1; }
Xvfb "$DISP" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
WORK=$(mktemp -d)
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do [ -e /tmp/.X11-unix/X${DISP#:} ] && break; sleep 0.05; done
export DISPLAY=$DISP

TCK=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# CPU time of all threads in nanoseconds (finer than the ticks above), or 0.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'; }

# Picture pixel (x, y) -> position in the window, through the 4:3 rectangle
# the picture fills.
window_point() {   # WINDOW X Y
  eval "$(xdotool getwindowgeometry --shell "$1")"
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$2" -v y="$3" 'BEGIN {
    if (w * 3 > h * 4) { rh = h; rw = int(h * 4 / 3) } else { rw = w; rh = int(w * 3 / 4) }
    printf "%d %d\n", int((w - rw) / 2 + (x + 0.5) * rw / 640), int((h - rh) / 2 + (y + 0.5) * rh / 350) }'
}

# run_one KIND PROGRAM ARGS... -> prints "startup_ms rss_kb idle_percent idle_cpu_ms"
# KIND: minimal, keys (Numbrook driven by keys) or mouse (driven by clicks).
run_one() {
  local kind=$1; shift
  local err=$WORK/err time=$WORK/time
  : >"$err"
  local t0=$EPOCHREALTIME
  NUMBROOK_BENCH_FIRST_FRAME=1 /usr/bin/time -v -o "$time" "$@" 2>"$err" &
  local tpid=$!
  local stamp=
  for _ in $(seq 400); do
    stamp=$(sed -n 's/^first-frame //p' "$err")
    [ -n "$stamp" ] && break
    sleep 0.025
  done
  [ -n "$stamp" ] || { echo "no first frame from $*" >&2; cat "$err" >&2; kill $tpid; exit 1; }
  local pid
  pid=$(pgrep -P "$tpid")
  local win
  win=$(xdotool search --sync --pid "$pid" | head -1)
  xdotool windowfocus --sync "$win"
  sleep 0.3
  case $kind in   # through the welcome screen's two pages to the main menu
    keys) xdotool key space; sleep 0.5; xdotool key space ;;
    mouse)
      read -r cx cy < <(window_point "$win" 321 323)   # the Continue button
      xdotool mousemove --window "$win" "$cx" "$cy" click 1; sleep 0.5; xdotool click 1 ;;
  esac
  sleep 1
  local c0 c1 n0 n1
  c0=$(cpu_ticks "$pid"); n0=$(cpu_ns "$pid")
  sleep "$IDLE_S"
  c1=$(cpu_ticks "$pid"); n1=$(cpu_ns "$pid")
  if [ "$kind" = mouse ]; then
    read -r qx qy < <(window_point "$win" 560 320)     # Quit
    xdotool mousemove --window "$win" "$qx" "$qy" click 1
  else
    xdotool key Escape
  fi
  wait "$tpid"
  local rss
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$time")
  awk -v t0="$t0" -v t1="$stamp" -v rss="$rss" -v dc=$((c1 - c0)) -v tck="$TCK" -v s="$IDLE_S" -v dn=$((n1 - n0)) \
    'BEGIN { printf "%.1f %d %.2f %.1f\n", (t1 - t0) * 1000, rss, dc * 100 / (tck * s), dn / 1e6 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

LABELS=("minimal SDL2 program" "numbrook --keyboard --mute" "numbrook --mute (mouse)" "numbrook --keyboard")
KINDS=(minimal keys mouse keys)
COMMANDS=("$BUILD/bench/bench_minimal" "$BUILD/numbrook --keyboard --mute" "$BUILD/numbrook --mute" "$BUILD/numbrook --keyboard")

# The programs take turns in every round, so that a change in the machine's
# load falls on all of them alike.
for _ in $(seq "$RUNS"); do
  for i in "${!KINDS[@]}"; do
    # shellcheck disable=SC2086
    run_one "${KINDS[$i]}" ${COMMANDS[$i]} >>"$WORK/rows$i"
  done
done

echo "| program | start-up to first frame (median ms) | peak RSS (median KiB) | idle CPU, ticks (max %) | CPU time in ${IDLE_S} s idle (max ms) | start-up of each run (ms) |"
echo "|---|---|---|---|---|---|"
for i in "${!KINDS[@]}"; do
  rows=$WORK/rows$i
  st=$(cut -d' ' -f1 "$rows" | median)
  rss=$(cut -d' ' -f2 "$rows" | median)
  idle=$(cut -d' ' -f3 "$rows" | sort -n | tail -1)
  idle_ms=$(cut -d' ' -f4 "$rows" | sort -n | tail -1)
  echo "| ${LABELS[$i]} | $st | $rss | $idle | $idle_ms | $(cut -d' ' -f1 "$rows" | tr '\n' ' ')|"
done
