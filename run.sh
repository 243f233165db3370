#!/usr/bin/env bash
# Sets up the machine, builds the app and starts it. Extra arguments go to the app.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel
exec build/lullabo "$@"
