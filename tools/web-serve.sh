#!/usr/bin/env bash
# Builds the browser page if need be and serves it on this machine, printing its address:
#   tools/web-serve.sh [PORT]        (default 8080)
# Any static web server serves build-web/site/ as well (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-web/site/lullabo.wasm ] || { [ -f build/assets/library.scene.json ] || ./run.sh --version >/dev/null; tools/web-build.sh; }
exec node tools/web/serve.cjs build-web/site "${1:-8080}"
