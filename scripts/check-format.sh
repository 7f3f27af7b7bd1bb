#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, naming the files, when a tracked C++ file differs from what the project's .clang-format
# makes of it. Fix with `clang-format -i FILE…` (or `git clang-format` on a change).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
unformatted=()
for file in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "quorvel: these files are not formatted with .clang-format (run clang-format -i on them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "quorvel: all ${#files[@]} C++ files are formatted."
