#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, naming the files, when a .ts file in translations/ is not what lupdate makes of the
# sources now (a text added, changed or gone without its entry following), and when any entry
# still waits for its translation. Runs lupdate on a copy, with the build's options
# (translations/lupdate-options, and lupdate-options-en for English's plurals), so the tree is
# left alone. Fix the first with `cmake --build build --target update_translations`, the
# second in Qt Linguist.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[[ -x $lupdate ]] || { echo "quorvel: no lupdate at $lupdate (apt install qt6-l10n-tools, or set LUPDATE)" >&2; exit 1; }

mapfile -t options <translations/lupdate-options
shopt -s nullglob
ts_files=(translations/*.ts)
[[ ${#ts_files[@]} -gt 0 ]] || { echo "quorvel: no .ts files in translations/" >&2; exit 1; }

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "${ts_files[@]}" "$copy/"
# The same runs as the build's, on the same files (every C++ source and header under src/): one
# for the languages, one for English, which keeps only the plurals.
english=translations/quorvel_en.ts
languages=()
for file in "${ts_files[@]}"; do
    [[ $file == "$english" ]] || languages+=("$copy/$(basename "$file")")
done
[[ -f $english ]] || { echo "quorvel: no $english" >&2; exit 1; }
mapfile -t english_options <translations/lupdate-options-en
sources=(-extensions cpp,h -I src src)
{ "$lupdate" -silent "${options[@]}" "${sources[@]}" -ts "${languages[@]}" &&
    "$lupdate" -silent "${options[@]}" "${english_options[@]}" "${sources[@]}" -ts "$copy/$(basename "$english")"
} >"$copy/lupdate.log" 2>&1 || { cat "$copy/lupdate.log" >&2; exit 1; }

status=0
stale=()
for file in "${ts_files[@]}"; do
    cmp -s "$file" "$copy/$(basename "$file")" || stale+=("$file")
done
if [[ ${#stale[@]} -gt 0 ]]; then
    echo "quorvel: these translation files are not up to date with the sources" \
        "(cmake --build build --target update_translations):" >&2
    printf '  %s\n' "${stale[@]}" >&2
    status=1
fi

unfinished=()
for file in "${ts_files[@]}"; do
    count=$(grep -c 'type="unfinished"' "$file" || true)
    [[ $count -eq 0 ]] || unfinished+=("$count in $file")
done
if [[ ${#unfinished[@]} -gt 0 ]]; then
    echo "quorvel: these translation files have entries without a finished translation:" >&2
    printf '  %s\n' "${unfinished[@]}" >&2
    status=1
fi

[[ $status -ne 0 ]] || echo "quorvel: all ${#ts_files[@]} translation files are complete and up to date."
exit $status
