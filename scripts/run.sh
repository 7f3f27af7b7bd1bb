#!/usr/bin/env bash
# Installs what is missing, builds Quorvel in Release and launches it. Arguments go to the app.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" --parallel "$(nproc)"
exec "$root/build/src/app/quorvel" "$@"
