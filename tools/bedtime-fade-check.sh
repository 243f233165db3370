#!/usr/bin/env bash
# The good-night fade heard in a real window (Xvfb), on SDL's disk audio
# driver: with the bedtime timer kept as "after this song", the app plays the
# moose's song, then the good-night screen, whose lullaby falls to silence over
# a minute. Everything the app sent to the sound device is written to
# build/bedtime-fade-check/audio.raw; the report gives its level, second by
# second from the good-night screen on, and the level of its last seconds
# (digital silence: -inf dBFS). About 2.5 minutes of real time.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/bedtime-fade-check

if [ "${1:-}" != "--inside" ]; then
  tools/setup.sh xvfb xauth
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build --parallel 6
  rm -rf "$out" && mkdir -p "$out/config/lullabo"
  xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --inside
  exit
fi

unset SDL_VIDEODRIVER
echo song >"$out/config/lullabo/bedtime"
cat >"$out/run.txt" <<SCRIPT
wait 150
shot $out/good-night-asleep.png
quit
SCRIPT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$PWD/$out/audio.raw"
start=$(date +%s.%N)
XDG_CONFIG_HOME="$PWD/$out/config" XDG_STATE_HOME="$PWD/$out/state" \
  build/lullabo --song moose --size 1280x800 --script "$out/run.txt" |
  while IFS= read -r line; do
    echo "$line" >>"$out/debug.txt"
    case "$line" in Good\ night*) echo "$(date +%s.%N) $line" >>"$out/times.txt" ;; esac
  done
python3 - "$out" "$start" <<'PY'
import array, math, sys
out, start = sys.argv[1], float(sys.argv[2])
rate, channels = 44100, 2  # the mixer's format: 16-bit stereo at 44.1 kHz
pcm = array.array("h", open(out + "/audio.raw", "rb").read())
times = [l.split(" ", 1) for l in open(out + "/times.txt").read().splitlines()]
night = float(next(t for t, l in times if l == "Good night")) - start
silent = float(next(t for t, l in times if l.startswith("Good night: silent"))) - start
def db(a, b):
    s = pcm[int(a * rate) * channels:int(b * rate) * channels]
    if not s: return None
    rms = math.sqrt(sum(v * v for v in s) / len(s)) / 32768
    return 20 * math.log10(rms) if rms > 0 else float("-inf")
total = len(pcm) / channels / rate
print(f"audio: {total:.1f} s; good night at {night:.1f} s, silent at {silent:.1f} s (from the start)")
for k in range(0, 70, 5):
    level = db(night + k, night + k + 1)
    if level is not None: print(f"  good night + {k:2d} s: {level:7.1f} dBFS")
print(f"last 10 s (from {total - 10:.1f} s): {db(total - 10, total):.1f} dBFS")
print(f"from the silent line + 1 s to the end: {db(silent + 1, total):.1f} dBFS")
PY
