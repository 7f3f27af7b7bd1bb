#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian/Ubuntu packages that building, running and testing Quorvel need.
# Idempotent: only missing packages are installed, and the script says which.
set -euo pipefail

packages=(
    # build
    build-essential cmake pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qcoro-qt6-dev libcanberra-dev libssl-dev libfontconfig-dev
    # build: Qt Linguist's lupdate and lrelease, and their CMake functions
    qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
    # build: whisper.cpp's source from its repository when no local copy is given
    git
    # run time: the tools Quorvel drives, and pipx for the Python engines (the setup sheet
    # installs whisper with it)
    ffmpeg yt-dlp python3 pipx
    # run time: Qt's own texts (standard buttons, file dialogs) in the user's language
    qt6-translations-l10n
    # tests: a virtual display, desktop-file checks, screenshots (Chinese ones need a font
    # with its characters)
    xvfb xauth x11-utils imagemagick fonts-dejavu-core fonts-droid-fallback
    # tests: a private session bus with a stand-in file manager
    dbus-daemon
    desktop-file-utils appstream locales-all
    # tests: small whisper.cpp models that the real engine loads, speech with silences
    python3-numpy espeak-ng sox
    # benchmarks: the model fetch is measured against curl
    curl
    # packaging: the .deb, its shared-library dependencies and its checks
    dpkg-dev lintian file
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "quorvel: all build and test packages are installed."
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "quorvel: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi

echo "quorvel: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
