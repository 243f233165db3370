#!/usr/bin/env bash
# Frame statistics of the gorilla's scene 1 in a real 1920x1080 window on a
# virtual X display larger than the window, so the window is not shrunk:
# `--stats` lines for 19 s of the song, each frame that had to rasterise art
# (or came late) on a line of its own. The display has no GPU: `auto` paints
# on the CPU; `gpu` takes GL through Mesa's software rasteriser.
#   tools/frame-stats.sh                   all cores, the renderer auto chooses
#   tools/frame-stats.sh 0,1               pinned to cores 0 and 1 (taskset)
#   tools/frame-stats.sh 0,1 gpu           pinned, GL
#   tools/frame-stats.sh --changes 0,1     on into scene 2 (at 19.75 s), then a pick of the zebra's song
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh xvfb xauth >/dev/null
changes=
if [ "${1:-}" = --changes ]; then
  changes=1
  shift
fi
cores=${1:-}
renderer=${2:-auto}
out=build/frame-stats
mkdir -p "$out"
if [ -n "$changes" ]; then
  printf 'wait 25\ntap AnimalScroll\nwait 1.5\ntap zebra\nwait 6\nquit\n' >"$out/changes.script"
  script=$out/changes.script
else
  printf 'wait 19\nquit\n' >"$out/scene1.script"
  script=$out/scene1.script
fi
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
pin=()
# Mesa sizes its rasteriser threads by the machine, not by the pinning: tell it.
if [ -n "$cores" ]; then
  pin=(taskset -c "$cores")
  export LP_NUM_THREADS=$(($(tr -cd , <<<"$cores" | wc -c) + 1))
fi
XDG_STATE_HOME="$PWD/$out/state" xvfb-run -a -s "-screen 0 2560x1440x24" "${pin[@]}" build/lullabo --size 1920x1080 --stats --renderer "$renderer" \
  --script "$script" --song gorilla 2>&1 >/dev/null | grep '^stats:'
