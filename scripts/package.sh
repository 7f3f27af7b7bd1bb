#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Quorvel in Release and makes the Debian package
# build/quorvel_<version>_amd64.deb with CPack; lintian then checks it. The package's
# whisper.cpp carries every CPU variant and picks the best at run time (a longer build, about
# 7 minutes on two cores), so it runs fast on any x86-64 machine, not only on this one.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_WHISPER_CPP_PORTABLE=ON
cmake --build "$root/build" --parallel "$(nproc)"
cd "$root/build"
cpack -G DEB
deb=$(ls -t "$root"/build/quorvel_*_amd64.deb | head -n 1)
lintian "$deb" || true
echo "$deb"
