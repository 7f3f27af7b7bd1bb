#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Quorvel in Release and runs the whole test suite.
#   --sanitize  builds in build-asan instead (Debug, AddressSanitizer and UndefinedBehaviorSanitizer,
#               GCC's) and runs the suite there: a finding fails the test that met it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
configure=(-DCMAKE_BUILD_TYPE=Release)
for argument in "$@"; do
    case $argument in
        --sanitize)
            build="$root/build-asan"
            configure=(-DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=address,undefined) ;;
        *)
            echo "usage: $0 [--sanitize]" >&2
            exit 2 ;;
    esac
done
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" "${configure[@]}"
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
