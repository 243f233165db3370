#!/usr/bin/env bash
# Frame statistics of the gorilla's scene 1 in a real 1920x1080 window on a
# virtual X display larger than the window, so the window is not shrunk:
# `--stats` lines for 19 s of the song. The display has no GPU: `auto` paints
# on the CPU; `gpu` takes GL through Mesa's software rasteriser.
#   tools/frame-stats.sh              all cores, the renderer auto chooses
#   tools/frame-stats.sh 0,1          pinned to cores 0 and 1 (taskset)
#   tools/frame-stats.sh 0,1 gpu      pinned, GL
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh xvfb xauth >/dev/null
cores=${1:-}
renderer=${2:-auto}
out=build/frame-stats
mkdir -p "$out"
printf 'wait 19\nquit\n' >"$out/scene1.script"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
pin=()
# Mesa sizes its rasteriser threads by the machine, not by the pinning: tell it.
if [ -n "$cores" ]; then
  pin=(taskset -c "$cores")
  export LP_NUM_THREADS=$(($(tr -cd , <<<"$cores" | wc -c) + 1))
fi
XDG_STATE_HOME="$PWD/$out/state" xvfb-run -a -s "-screen 0 2560x1440x24" "${pin[@]}" build/lullabo --size 1920x1080 --stats --renderer "$renderer" \
  --script "$out/scene1.script" --song gorilla 2>&1 >/dev/null | grep '^stats:'
