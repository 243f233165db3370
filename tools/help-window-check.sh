#!/usr/bin/env bash
# The way to help in a real 1280x800 window on a virtual X display (Xvfb),
# driven with the mouse by xdotool: the help button, a wrong answer and the
# right one on the gate's keypad (the question is read from the app's debug
# lines), a drag of the questions and answers, the support button, back home.
# Screenshots and the debug lines land in build/help-window-check/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/help-window-check

if [ "${1:-}" != "--inside" ]; then
  tools/setup.sh xvfb xauth xdotool
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build --parallel 6
  rm -rf "$out" && mkdir -p "$out"
  xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --inside
  exit
fi

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# The app takes its screenshots at fixed times; the mouse acts in between.
cat >"$out/shots.txt" <<SCRIPT
wait 10
shot $out/gate.png
wait 5
shot $out/gate-wrong.png
wait 5
shot $out/help.png
wait 5
shot $out/help-dragged.png
wait 6
shot $out/home-again.png
wait 1
quit
SCRIPT
XDG_STATE_HOME="$PWD/$out/state" build/lullabo --size 1280x800 --script "$out/shots.txt" >"$out/debug.txt" &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT
window=$(xdotool search --sync --name '^Lullabo$' | head -1)
at() { sleep "$1"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }

# 1280x800 is wide (1.6): the gate is 70 % of the width (0.64 of its 1400 x 800
# units) in the middle; its keys are in two rows of six, 217.3 units apart
# across and 202 down, the first centred 156.65 units in and 454 down.
key() {  # column row
  awk -v c="$1" -v r="$2" 'BEGIN { s = 0.64; printf "%d %d", 192 + s * (156.65 + c * 217.3), 144 + s * (454 + r * 202) }'
}
digit() {  # d: 1-5 on the first row, 6-9 and 0 on the second
  local d=$1 i=$(( ($1 + 9) % 10 ))
  click $(key $((i % 5)) $((i / 5)))
}
type_answer() { digit $(($1 / 10)); digit $(($1 % 10)); click $(key 5 1); }

at 8
click 1242 38                                   # the help button, top right
at 2
question=$(grep -m1 '^What is ' "$out/debug.txt")
sum=$(echo "$question" | awk '{ print $3 + $5 }')
echo "help-window-check: $question -> $sum"
type_answer $((sum + 1))                        # wrong: the question stays
at 5
type_answer "$sum"
at 4
# The help panel is 80 % of the height; its window spans y 124..572.
xdotool mousemove --window "$window" 640 520 mousedown 1
for y in $(seq 500 -20 220); do xdotool mousemove --window "$window" 640 "$y"; sleep 0.02; done
xdotool mouseup 1
at 4
click 640 720                                   # the support button under the panel
at 1
click 50 50                                     # back, top left
wait "$app"
trap - EXIT
grep -q '^Opening link: mailto:' "$out/debug.txt" || { echo "help-window-check: no support link" >&2; exit 1; }
for f in gate gate-wrong help help-dragged home-again; do
  [ -s "$out/$f.png" ] || { echo "help-window-check: no $f.png" >&2; exit 1; }
done
cat "$out/debug.txt"
echo "help-window-check: screenshots in $out/"
