#!/usr/bin/env bash
# Runs the fuzzers for SECONDS each (default 60), on half the cores:
#   tools/fuzz.sh 300                 # scene, lyrics and script, five minutes each
#   tools/fuzz.sh 600 scene           # one of them
# scene:  a scene file parsed, instantiated and drawn a few frames on by the
#         CPU painter and by SDL's software renderer (headless shots);
# lyrics: the gorilla's lyric script, the song played with its karaoke line;
# script: a --script command file, carried out by the app headless.
# Builds build-fuzz/ with clang, libFuzzer, ASan and UBSan (and build/'s assets,
# which the app fuzzers run on). Each corpus grows in fuzz-corpus/<target>/
# (not in git), seeded from tests/fuzz/seeds/<target>/ (and, for scenes, every
# scene file under assets/scenes/). A crash lands in fuzz-corpus/crashes/ and
# the script exits non-zero; keep each one as a seed beside the others.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene lyrics script)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target assets
cmake -S . -B build-fuzz -G Ninja -DLULLABO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DLULLABO_FUZZ_ASSETS="$PWD/build/assets" >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/lullabo-fuzz-}"
mkdir -p fuzz-corpus/crashes
jobs=$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))
status=0
for t in "${targets[@]}"; do
  mkdir -p "fuzz-corpus/$t" "fuzz-corpus/seeds-$t"
  cp tests/fuzz/seeds/"$t"/* "fuzz-corpus/seeds-$t/"
  [ "$t" != scene ] || find assets/scenes -name '*.scene.json' -exec cp {} fuzz-corpus/seeds-scene/ \;
  echo "== $t: $seconds s on $jobs jobs"
  # No leak checks: an app run keeps its caches (fonts, art) for the process, as the app does.
  build-fuzz/lullabo-fuzz-"$t" "fuzz-corpus/$t" "fuzz-corpus/seeds-$t" -max_total_time="$seconds" -fork="$jobs" \
    -timeout=30 -rss_limit_mb=4096 -detect_leaks=0 -artifact_prefix=fuzz-corpus/crashes/"$t"- -print_final_stats=1 || status=1
done
exit "$status"
