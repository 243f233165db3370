#!/usr/bin/env bash
# The window path, which CI (no display) skips: the window tests and the app
# itself in a real 1280x800 window on a virtual X display (Xvfb), from the
# splash to the gorilla's song, with screenshots in build/window-check/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh xvfb xauth
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
display=(xvfb-run -a -s "-screen 0 1920x1080x24")
"${display[@]}" build/lullabo-tests --gtest_filter='WindowRun.*'
out=build/window-check
mkdir -p "$out"
cat >"$out/run.txt" <<SCRIPT
wait 9
shot $out/home.png
tap gorilla
wait 3
shot $out/player.png
quit
SCRIPT
# The run keeps its event file in the check's folder, not the user's.
XDG_STATE_HOME="$PWD/$out/state" "${display[@]}" build/lullabo --size 1280x800 --script "$out/run.txt"
echo "window-check: screenshots in $out/"
