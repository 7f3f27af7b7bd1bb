#!/usr/bin/env bash
# Photographs the real Quorvel window under Xvfb with jobs in several stages: a failed job
# (a missing file), a done job, one being transcribed and one waiting. The stand-in whisper
# from tests/standins does the "transcription", slowed down so the stages can be seen.
# Beside output.png it writes output-failed.png (the failed job selected, as a new job is) and
# output-setup.png (the setup sheet a run without whisper opens by itself).
#
#   scripts/screenshot.sh [output.png]
#
# QUORVEL_BINARY picks the binary (default build/src/app/quorvel). Needs xvfb-run, ffmpeg and
# imagemagick's import. Touches nothing of the real user: home, settings and runtime folders
# are temporary.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
binary=$(realpath -m "${QUORVEL_BINARY:-$root/build/src/app/quorvel}")
output=$(realpath -m "${1:-$root/build/screenshot.png}")
failed_output="${output%.png}-failed.png"
setup_output="${output%.png}-setup.png"
# Seconds each stand-in segment takes; four segments per file.
segment_delay=${SCREENSHOT_SEGMENT_DELAY:-1.5}

if [[ ! -x $binary ]]; then
    echo "screenshot.sh: no Quorvel binary at $binary (build first, or set QUORVEL_BINARY)" >&2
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

cat >"$work/session.sh" <<SESSION
#!/usr/bin/env bash
set -euo pipefail
cd "$work/media"
"$binary" "missing recording.mov" &
app=\$!
# The missing file fails at once and stays selected.
sleep 3
import -window root "$failed_output"
# The first WAV is then transcribed and done.
"$binary" "weekly meeting.wav"
sleep "$(awk "BEGIN { print $segment_delay * 4 + 3 }")"
# A second start hands its files to the running window, which selects the first of them.
"$binary" "interview with the mayor.wav" "lecture 3 - entropy.wav"
sleep "$(awk "BEGIN { print $segment_delay * 2 + 1.5 }")"
import -window root "$output"
kill \$app
wait \$app || true
SESSION
chmod +x "$work/session.sh"

env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_RUNTIME_DIR="$work/runtime" SHELL="$work/loginshell" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=xcb WHISPER_STANDIN_SEGMENTS=4 WHISPER_STANDIN_DELAY="$segment_delay" \
    xvfb-run --auto-servernum --server-args="-screen 0 1024x720x24" "$work/session.sh"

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
"$binary" &
app=\$!
sleep 4
import -window root "$setup_output"
kill \$app
wait \$app || true
SESSION
chmod +x "$work/setup.sh"
env -i PATH=/usr/bin:/bin HOME="$work/home2" XDG_CONFIG_HOME="$work/home2/.config" \
    XDG_RUNTIME_DIR="$work/runtime2" SHELL="$work/loginshell2" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
    xvfb-run --auto-servernum --server-args="-screen 0 1024x720x24" "$work/setup.sh"
echo "$output"
echo "$failed_output"
echo "$setup_output"
