#!/usr/bin/env bash
# The moments a screen comes up, in a real 1920x1080 window on a virtual X
# display (Xvfb, no GPU), pinned to two cores: the gorilla's song, its first
# pause and resume, the go-home dialog, the arrival home, the gate; then the
# `--stats` lines of frames that took more than a frame period or made art.
#   tools/moments.sh [gpu]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh xvfb xauth >/dev/null
renderer=${1:-auto}
out=build/moments
mkdir -p "$out"
printf '%s\n' 'wait 4' 'tap btnPause' 'wait 1.5' 'tap btnResume' 'wait 1' 'tap homeButton' 'wait 1' \
  'tap btndialogyes' 'wait 3' 'tap HelpBtn' 'wait 1.5' 'quit' >"$out/moments.script"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2
XDG_STATE_HOME="$PWD/$out/state" xvfb-run -a -s "-screen 0 2560x1440x24" taskset -c 0,1 "${LULLABO_BIN:-build/lullabo}" \
  --size 1920x1080 --stats --renderer "$renderer" --script "$out/moments.script" --song gorilla 2>&1 |
  grep -E "${MOMENTS_GREP:-^stats: frame|^Tapped|tap}" || true
