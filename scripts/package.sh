#!/usr/bin/env bash
# Installs what is missing, builds Quorvel in Release and makes the Debian package
# build/quorvel_<version>_amd64.deb with CPack; lintian then checks it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" --parallel "$(nproc)"
cd "$root/build"
cpack -G DEB
deb=$(ls -t "$root"/build/quorvel_*_amd64.deb | head -n 1)
lintian "$deb" || true
echo "$deb"
