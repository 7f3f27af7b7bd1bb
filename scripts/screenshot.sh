#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Photographs the real Quorvel window under Xvfb with jobs in several stages: a failed job
# (a missing file), a done job, one being transcribed and one waiting. The stand-in whisper
# from tests/standins does the "transcription", slowed down so the stages can be seen.
# Beside output.png it writes output-failed.png (the failed job selected, as a new job is),
# output-done.png (the done job selected), output-setup.png (the setup sheet a run without
# whisper opens by itself) and output-rows.png (a row of every stage, unselected and selected,
# in the light and in a dark palette).
#
#   scripts/screenshot.sh [--screen WIDTHxHEIGHT] [--language CODE] [output.png]
#
# --screen sets the virtual screen's size (default 1024x720), to see the window on a small
# screen. --language shows Quorvel in that language (de, fr, es, pt_BR, zh_CN, ru; default en);
# numbers and the rest of the locale stay C. When openbox is installed it manages the windows, so the pictures show the window's
# frame and title bar as a desktop would place them; without it the windows have no frame.
# QUORVEL_BINARY picks the binary (default build/src/app/quorvel), QUORVEL_ROWGALLERY the row
# painter (default build/tests/ui/quorvel_rowgallery). Needs xvfb-run, ffmpeg and
# imagemagick's import. Touches nothing of the real user: home, settings and runtime folders
# are temporary.
set -euo pipefail

screen=1024x720
language=en
while [[ ${1:-} == --screen || ${1:-} == --language ]]; do
    if [[ $1 == --screen ]]; then
        screen=${2:?screenshot.sh: --screen needs a size such as 640x480}
    else
        language=${2:?screenshot.sh: --language needs a language such as de or pt_BR}
    fi
    shift 2
done
if [[ ! $language =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]]; then
    echo "screenshot.sh: the language is a code such as de or pt_BR, not \"$language\"" >&2
    exit 2
fi
if [[ ! $screen =~ ^[0-9]+x[0-9]+$ ]]; then
    echo "screenshot.sh: the screen size is WIDTHxHEIGHT, such as 640x480, not \"$screen\"" >&2
    exit 2
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
binary=$(realpath -m "${QUORVEL_BINARY:-$root/build/src/app/quorvel}")
output=$(realpath -m "${1:-$root/build/screenshot.png}")
failed_output="${output%.png}-failed.png"
done_output="${output%.png}-done.png"
setup_output="${output%.png}-setup.png"
rows_output="${output%.png}-rows.png"
gallery=$(realpath -m "${QUORVEL_ROWGALLERY:-$root/build/tests/ui/quorvel_rowgallery}")
# Seconds each stand-in segment takes; four segments per file.
segment_delay=${SCREENSHOT_SEGMENT_DELAY:-1.5}

if [[ ! -x $binary ]]; then
    echo "screenshot.sh: no Quorvel binary at $binary (build first, or set QUORVEL_BINARY)" >&2
    exit 1
fi
if [[ ! -x $gallery ]]; then
    echo "screenshot.sh: no row painter at $gallery (build first, or set QUORVEL_ROWGALLERY)" >&2
    exit 1
fi
for tool in xvfb-run ffmpeg import; do
    command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/bin" "$work/runtime" "$work/media"
chmod 700 "$work/runtime"
ln -s "$root/tests/standins/whisper" "$work/bin/whisper"

# The login shell Quorvel asks for its search path: the stand-in whisper first, then the
# system's ffmpeg, ffprobe and yt-dlp.
cat >"$work/loginshell" <<SHELL
#!/bin/sh
printf '__PATH__%s__PATH__' "$work/bin:/usr/bin:/bin"
SHELL
chmod +x "$work/loginshell"

# Eight seconds of tone, as long as the stand-in's four two-second segments.
for name in "weekly meeting.wav" "interview with the mayor.wav" "lecture 3 - entropy.wav" "podcast.wav"; do
    ffmpeg -loglevel error -f lavfi -i "sine=frequency=440:duration=8" "$work/media/$name"
done

# Starts the window manager, when there is one, before the first window.
window_manager=""
if command -v openbox >/dev/null; then
    window_manager="openbox --sm-disable & sleep 1"
fi

cat >"$work/session.sh" <<SESSION
#!/usr/bin/env bash
set -euo pipefail
$window_manager
cd "$work/media"
"$binary" "missing recording.mov" &
app=\$!
# The missing file fails at once and stays selected.
sleep 3
import -window root "$failed_output"
# The first WAV is then transcribed and done.
"$binary" "weekly meeting.wav"
sleep "$(awk "BEGIN { print $segment_delay * 4 + 3 }")"
import -window root "$done_output"
# A second start hands its files to the running window, which selects the first of them.
"$binary" "interview with the mayor.wav" "lecture 3 - entropy.wav"
sleep "$(awk "BEGIN { print $segment_delay * 2 + 1.5 }")"
import -window root "$output"
kill \$app
wait \$app || true
SESSION
chmod +x "$work/session.sh"

env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_RUNTIME_DIR="$work/runtime" SHELL="$work/loginshell" LANG=C.UTF-8 LANGUAGE="$language" \
    QT_QPA_PLATFORM=xcb WHISPER_STANDIN_SEGMENTS=4 WHISPER_STANDIN_DELAY="$segment_delay" \
    xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24" "$work/session.sh"

# Without whisper on the search path the setup sheet opens over the window by itself.
mkdir -p "$work/nowhisper" "$work/home2" "$work/runtime2"
chmod 700 "$work/runtime2"
cat >"$work/loginshell2" <<SHELL
#!/bin/sh
printf '__PATH__%s__PATH__' "$work/nowhisper:/usr/bin:/bin"
SHELL
chmod +x "$work/loginshell2"
cat >"$work/setup.sh" <<SESSION
#!/usr/bin/env bash
set -euo pipefail
$window_manager
"$binary" &
app=\$!
sleep 4
import -window root "$setup_output"
kill \$app
wait \$app || true
SESSION
chmod +x "$work/setup.sh"
env -i PATH=/usr/bin:/bin HOME="$work/home2" XDG_CONFIG_HOME="$work/home2/.config" \
    XDG_RUNTIME_DIR="$work/runtime2" SHELL="$work/loginshell2" LANG=C.UTF-8 LANGUAGE="$language" QT_QPA_PLATFORM=xcb \
    xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24" "$work/setup.sh"
env -i PATH=/usr/bin:/bin HOME="$work/home2" XDG_RUNTIME_DIR="$work/runtime2" LANG=C.UTF-8 LANGUAGE="$language" \
    QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1024x720x24" \
    "$gallery" "$rows_output"
echo "$output"
echo "$failed_output"
echo "$done_output"
echo "$setup_output"
echo "$rows_output"
