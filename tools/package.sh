#!/usr/bin/env bash
# Builds the Debian package (build/lullabo_VERSION_ARCH.deb) and checks it:
# the menu entry with desktop-file-validate, the metainfo with appstreamcli,
# the package with lintian (any error or warning fails). Also makes the
# screenshots that the metainfo names, in build/packaging/screenshots/.
# Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh desktop-file-utils appstream lintian
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build --parallel 6
cmake --build build --target screenshots
(cd build && cpack -G DEB)
desktop-file-validate build/packaging/*.desktop
appstreamcli validate --no-net build/packaging/*.metainfo.xml
lintian --fail-on error,warning build/lullabo_*.deb
echo "package: $(ls build/lullabo_*.deb)"
