#!/usr/bin/env bash
# Builds the browser page (build-web/site/) from a desktop build whose assets
# are made (build/), with Debian's emscripten. npm's packages (acorn for
# emscripten's JS optimizer, playwright-core for the tests) go into the build
# tree, as the lockfile pins them.
#   tools/web-build.sh [DESKTOP_BUILD [WEB_BUILD]]
set -euo pipefail
cd "$(dirname "$0")/.."
native=$(realpath "${1:-build}")
out=${2:-build-web}
mkdir -p "$out/node"
out=$(realpath "$out")
if ! cmp -s tools/web/package-lock.json "$out/node/installed.lock"; then
  cp tools/web/package.json tools/web/package-lock.json "$out/node/"
  (cd "$out/node" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  cp tools/web/package-lock.json "$out/node/installed.lock"
fi
export NODE_PATH="$out/node/node_modules"
if [ ! -f "$out/build.ninja" ]; then
  emcmake cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLULLABO_NATIVE_BUILD="$native" >/dev/null
fi
cmake --build "$out" --parallel
