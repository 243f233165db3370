#!/usr/bin/env bash
# Stores the golden values of the scripted runs anew, on purpose: builds, runs
# every golden test (ctest -L golden) and writes what they gave to
# tests/scripts/golden.txt, one line per shot and per transcript, sorted, so
# that `git diff` shows which shots and transcripts changed. Stops, writing
# nothing, when a run fails for any other reason than its golden values.
#   tools/golden-refresh.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
store=tests/scripts/golden.txt
cmake --build "$build" --parallel
rm -rf "$build/golden/actual"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
if ! LULLABO_GOLDEN=refresh ctest --test-dir "$build" -L golden --output-on-failure --parallel "$(nproc)" \
  --timeout 300 >"$build/golden-refresh.log"; then
  grep -v "^ *[0-9]*/[0-9]* Test" "$build/golden-refresh.log" | tail -40
  echo "golden-refresh: a run failed (see $build/golden-refresh.log); $store is unchanged" >&2
  exit 1
fi
{
  echo "# Golden values of the scripted runs: test, file, size (or line count), hash."
  echo "# Written by tools/golden-refresh.sh; not edited by hand."
  LC_ALL=C sort "$build"/golden/actual/*.txt
} >"$store.new"
mv "$store.new" "$store"
echo "golden-refresh: $(grep -vc '^#' "$store") values in $store"
git diff --stat -- "$store" || true
