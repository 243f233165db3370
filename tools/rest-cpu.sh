#!/usr/bin/env bash
# Processor time of the app at rest and at play, in a real 1920x1080 window on
# a virtual X display (Xvfb, no GPU: the CPU painter), pinned to two cores:
# CPU seconds a minute (user + system, every thread) and wake-ups a second
# (context switches of every thread), over a minute after it has settled.
#   tools/rest-cpu.sh                  home, paused and playing, one after another
#   tools/rest-cpu.sh home|paused|playing [SECONDS] [gpu]
#   LULLABO_BIN=FILE tools/rest-cpu.sh ...   another build of the app (with build/assets beside it)
# home: the home screen after the splash; paused: the gorilla's song paused;
# playing: the gorilla's song playing (scene 1 and on).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh xvfb xauth >/dev/null
modes=(home paused playing)
if [ $# -gt 0 ]; then modes=("$1"); fi
seconds=${2:-60}
renderer=${3:-auto}
bin=${LULLABO_BIN:-build/lullabo}
out=build/rest-cpu
mkdir -p "$out"
settle=8
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# user + system ticks of every thread of PID, and their context switches.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {n += $2} END {print n + 0}'; }

for mode in "${modes[@]}"; do
  args=()
  case $mode in
    home) printf 'wait %d\nquit\n' $((settle + seconds + 5)) >"$out/$mode.script" ;;
    paused) printf 'wait 3\ntap btnPause\nwait %d\nquit\n' $((settle + seconds + 5)) >"$out/$mode.script"; args=(--song gorilla) ;;
    playing) printf 'wait %d\nquit\n' $((settle + seconds + 5)) >"$out/$mode.script"; args=(--song gorilla) ;;
    *) echo "rest-cpu.sh: no mode $mode (home, paused, playing)" >&2; exit 2 ;;
  esac
  rm -f "$out/pid"
  XDG_STATE_HOME="$PWD/$out/state" xvfb-run -a -s "-screen 0 2560x1440x24" bash -c \
    'taskset -c 0,1 "$@" & echo $! >'"$out/pid"'; wait' _ \
    "$bin" --size 1920x1080 --renderer "$renderer" --script "$out/$mode.script" "${args[@]}" >/dev/null 2>&1 &
  runner=$!
  for _ in $(seq 50); do [ -s "$out/pid" ] && break; sleep 0.1; done
  pid=$(cat "$out/pid")
  sleep "$settle"
  t0=$(ticks "$pid") s0=$(switches "$pid")
  sleep "$seconds"
  t1=$(ticks "$pid") s1=$(switches "$pid")
  wait "$runner" || true
  hz=$(getconf CLK_TCK)
  awk -v m="$mode" -v t=$((t1 - t0)) -v s=$((s1 - s0)) -v hz="$hz" -v sec="$seconds" \
    'BEGIN {printf "%s: %.2f CPU s a minute, %.0f wake-ups a second\n", m, t / hz * 60 / sec, s / sec}'
done
