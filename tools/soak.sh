#!/usr/bin/env bash
# Memory over many song changes, headless (no display, no sound card): the
# gorilla's song picked from the picker PICKS times (default 100), a frame
# drawn after each pick and the resident size read; prints the size after the
# first pick (start), the largest (peak) and the last (end).
#   tools/soak.sh [PICKS] [--size WxH]
set -euo pipefail
cd "$(dirname "$0")/.."
picks=${1:-100}
size=${2:-1920x1080}
out=build/soak
mkdir -p "$out"
{
  echo "wait 6"
  echo "tap gorilla"
  echo "wait 4"
  for _ in $(seq "$picks"); do
    echo "tap AnimalScroll"
    echo "wait 1.5"
    echo "tap gorilla"
    echo "wait 1"
    echo "draw"
    echo "memory"
  done
  echo "quit"
} >"$out/soak.script"
XDG_STATE_HOME="$PWD/$out/state" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/lullabo --headless --size "$size" --script "$out/soak.script" |
  awk '/^memory: / { mb = $2; if (n++ == 0) start = mb; if (mb > peak) peak = mb; end = mb }
       END { if (!n) exit 1; printf "soak: %d picks, resident %.1f MB start, %.1f MB peak, %.1f MB end\n", n, start, peak, end }'
