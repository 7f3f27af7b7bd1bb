#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Quorvel in Release and runs the benchmarks. Each prints one
# line per figure with its target; the script exits non-zero when a figure misses its target.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh" || exit 1
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release || exit 1
cmake --build "$root/build" --parallel "$(nproc)" || exit 1

export QUORVEL_TESTS_DIR="$root/tests"
status=0
for bench in "$root"/build/bench/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    case "$(basename "$bench")" in
        bench_window*|bench_startup*) QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" "$bench" || status=1 ;;
        *) "$bench" || status=1 ;;
    esac
done
exit $status
