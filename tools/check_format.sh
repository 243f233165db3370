#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the tree is not as .clang-format
# writes it. `tools/check_format.sh --fix` rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/layer_check/')
if [ "${1:-}" = --fix ]; then
  exec clang-format -i "${files[@]}"
fi
bad=()
for f in "${files[@]}"; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if ((${#bad[@]})); then
  printf 'not formatted (tools/check_format.sh --fix): %s\n' "${bad[@]}"
  exit 1
fi
