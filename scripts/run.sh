#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Quorvel's programs in Release and launches the window. Arguments go to the app.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
# Only what runs: the tests and benchmarks cost more than the programs and are not needed here.
cmake --build "$root/build" --target quorvel_programs --parallel "$(nproc)"
exec "$root/build/src/app/quorvel" "$@"
