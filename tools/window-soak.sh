#!/usr/bin/env bash
# Memory over song changes in a real 1920x1080 window on a virtual X display
# (Xvfb): every song picked in turn from the picker, ROUNDS times (default 3),
# the resident size read 3 s after each pick; prints them all, then the
# largest. The display has no GPU, so the CPU paints unless `gpu` is given.
#   tools/window-soak.sh [ROUNDS] [auto|gpu|cpu]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh xvfb xauth >/dev/null
rounds=${1:-3}
renderer=${2:-auto}
out=build/window-soak
mkdir -p "$out"
{
  echo "wait 6"
  echo "tap gorilla"
  echo "wait 4"
  for _ in $(seq "$rounds"); do
    for key in sheep elephant gorilla moose kangaroo ox wolf zebra pig squirrel; do
      echo "tap AnimalScroll"
      echo "wait 1.5"
      echo "tap $key"
      echo "wait 3"
      echo "memory"
    done
  done
  echo "quit"
} >"$out/soak.script"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
XDG_STATE_HOME="$PWD/$out/state" xvfb-run -a -s "-screen 0 2560x1440x24" build/lullabo --size 1920x1080 \
  --renderer "$renderer" --script "$out/soak.script" 2>/dev/null |
  awk '/^memory: / { mb = $2; printf "%.0f ", mb; if (mb > peak) peak = mb; n++ }
       END { if (!n) exit 1; printf "\nwindow-soak: %d picks, resident at most %.1f MB\n", n, peak }'
