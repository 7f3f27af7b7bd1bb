#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the .deb from the existing build tree into a folder of its own (other tests run in
# the build tree meanwhile), then checks its files, its control fields and lintian's verdict.
# It packages what the build tree holds, so it costs a cpack run, not an engine build: a test
# build's whisper.cpp is tuned to its CPU, the package script's has every CPU variant.
#   check-package.sh CPACK BUILD_DIR OUT_DIR EXPECTED_FILES VERSION ENGINE_DIR|- hardened|-
# ENGINE_DIR: where the bundled whisper-cli lies in the package, "-" for none. "hardened": the
# build has Debian's hardening flags, so lintian must have no hardening note on any binary.
set -euo pipefail
cpack=$1 build=$2 out=$3 expected=$4 version=$5 engine=$6 hardened=$7

rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"; exit 1; }
deb="$out/quorvel_${version}_amd64.deb"
[[ -f $deb ]] || { echo "no package at $deb"; ls "$out"; exit 1; }

status=0
# ggml's CPU code is one library in a tuned build and one module per CPU variant in a portable
# one: both stand as the tuned build's name.
contents() {
    dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#/libggml-cpu-[^/]*\.so$#/libggml-cpu.so.0#' | sort -u
}
if [[ $engine == - ]]; then
    wanted() { grep -v '^\./usr/libexec/' "$expected"; }
else
    wanted() { cat "$expected"; }
fi
if ! diff -u <(wanted) <(contents); then
    echo "the package's files differ from $expected (- expected, + found)"
    status=1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == quorvel ]] || { echo "Package: $(field Package)"; status=1; }
[[ $(field Version) == "$version"-* ]] || { echo "Version: $(field Version)"; status=1; }
[[ $(field Recommends) == "ffmpeg, yt-dlp, pipx, qt6-translations-l10n" ]] || { echo "Recommends: $(field Recommends)"; status=1; }
# From the shared libraries the programs link.
for library in libqt6core6 libqt6widgets6 libc6; do
    [[ $(field Depends) == *"$library "* ]] || { echo "Depends lacks $library: $(field Depends)"; status=1; }
done
# Stripped: no symbol table left in either program.
work="$out/contents"
dpkg-deb -x "$deb" "$work"
programs=("$work/usr/bin/quorvel" "$work/usr/bin/quorvel-cli")
[[ $engine == - ]] || programs+=("$work/usr/$engine"/*.so* "$work/usr/$engine/whisper-cli")
for program in "${programs[@]}"; do
    if file "$program" | grep -q "not stripped"; then
        echo "$program is not stripped"; status=1
    fi
done
# The bundled engine runs from where the package puts it: its libraries are found beside it.
if [[ $engine != - ]]; then
    if ! "$work/usr/$engine/whisper-cli" --version >"$out/engine-version.log" 2>&1; then
        echo "the packaged whisper-cli does not run:"; cat "$out/engine-version.log"; status=1
    fi
fi

# The bundled engine's licence: whisper.cpp's and ggml's MIT (Expat) terms, for its folder.
if [[ $engine != - ]]; then
    copyright="$work/usr/share/doc/quorvel/copyright"
    licence=$(awk -v files="Files: usr/$engine/*" '$0 == files { found = 1; next } found && /^Files:/ { exit }
        found { print }' "$copyright")
    for wanted in "License: Expat" "whisper.cpp" "ggml" "MIT licence"; do
        [[ $licence == *"$wanted"* ]] || { echo "the copyright file's entry for usr/$engine/* lacks \"$wanted\""; status=1; }
    done
    grep -A1 '^License: Expat$' "$copyright" | grep -q '^ Permission is hereby granted' || {
        echo "the copyright file has no Expat licence text"; status=1; }
fi

# Errors fail the test; the warnings left are listed in the README's packaging note.
lintian --fail-on error "$deb" || status=1
# lintian tells the hardening that is missing only among its notes (level I).
if [[ $hardened == hardened ]]; then
    notes=$(lintian --display-info \
        --tags hardening-no-fortify-functions,hardening-no-bindnow,hardening-no-relro,hardening-no-pie "$deb" \
        2>/dev/null || true)
    if [[ -n $notes ]]; then
        echo "built without some of Debian's hardening:"; echo "$notes"; status=1
    fi
fi
exit $status
