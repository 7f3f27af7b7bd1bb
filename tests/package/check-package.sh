#!/usr/bin/env bash
# Builds the .deb from the existing build tree into a folder of its own (other tests run in
# the build tree meanwhile), then checks its files, its control fields and lintian's verdict.
#   check-package.sh CPACK BUILD_DIR OUT_DIR EXPECTED_FILES VERSION
set -euo pipefail
cpack=$1 build=$2 out=$3 expected=$4 version=$5

rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"; exit 1; }
deb="$out/quorvel_${version}_amd64.deb"
[[ -f $deb ]] || { echo "no package at $deb"; ls "$out"; exit 1; }

status=0
if ! diff -u "$expected" <(dpkg-deb -c "$deb" | awk '{print $6}' | sort); then
    echo "the package's files differ from $expected (- expected, + found)"
    status=1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == quorvel ]] || { echo "Package: $(field Package)"; status=1; }
[[ $(field Version) == "$version"-* ]] || { echo "Version: $(field Version)"; status=1; }
[[ $(field Recommends) == "ffmpeg, yt-dlp, pipx" ]] || { echo "Recommends: $(field Recommends)"; status=1; }
# From the shared libraries the programs link.
for library in libqt6core6 libqt6widgets6 libc6; do
    [[ $(field Depends) == *"$library "* ]] || { echo "Depends lacks $library: $(field Depends)"; status=1; }
done
# Stripped: no symbol table left in either program.
work="$out/contents"
dpkg-deb -x "$deb" "$work"
for program in quorvel quorvel-cli; do
    if file "$work/usr/bin/$program" | grep -q "not stripped"; then
        echo "$program is not stripped"; status=1
    fi
done

# Errors fail the test; the warnings left are listed in the README's packaging note.
lintian --fail-on error "$deb" || status=1
exit $status
