#!/usr/bin/env bash
# Runs the scene-file fuzzer for SECONDS (default 60) on all cores but one.
#   tools/fuzz.sh 600
# Builds build-fuzz/ with clang, libFuzzer, ASan and UBSan; the corpus grows in
# fuzz-corpus/scene/ (not in git), seeded with every scene file under
# assets/scenes/. A crash is written to fuzz-corpus/crashes/ and the script
# exits non-zero; keep each one as a test file beside the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cmake -S . -B build-fuzz -G Ninja -DLULLABO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --target lullabo-fuzz-scene
mkdir -p fuzz-corpus/scene fuzz-corpus/seeds fuzz-corpus/crashes
find assets/scenes tests/fuzz/scene_corpus_files -name '*.scene.json' -exec cp {} fuzz-corpus/seeds/ \;
# Half the cores: the machine stays usable while it runs.
jobs=$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))
exec build-fuzz/lullabo-fuzz-scene fuzz-corpus/scene fuzz-corpus/seeds \
  -max_total_time="$seconds" -fork="$jobs" -artifact_prefix=fuzz-corpus/crashes/ -print_final_stats=1
