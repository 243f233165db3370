#!/usr/bin/env bash
# Installs the Debian packages Lullabo needs to build, test and run.
# Idempotent: when everything is present it only checks and returns.
# Packages named as arguments are installed as well (tools/window-check.sh
# asks for a virtual X display this way).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev libmpg123-dev
  librsvg2-dev libcairo2-dev librsvg2-bin libpixman-1-dev libx11-dev
  nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev libssl-dev
  libmp3lame-dev libfluidsynth-dev fluid-soundfont-gm
  abcmidi libebur128-dev
  festival festvox-us-slt-hts libhtsengine-dev libsamplerate0-dev
  libpocketsphinx-dev pocketsphinx-en-us libaubio-dev
  fonts-quicksand
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format linux-perf valgrind
  emscripten chromium
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  # Another install on the machine (a second checkout's setup, say) holds
  # dpkg's lock for a while: wait for it rather than fail.
  apt_wait=(-o DPkg::Lock::Timeout=900)
  "${sudo_cmd[@]}" apt-get "${apt_wait[@]}" update -qq
  "${sudo_cmd[@]}" apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
