"""What the speech-to-text stand-ins (whisper, whisper-cli, whisper-ctranslate2) share.

Every stand-in takes the same knobs, by environment variable, all optional:
  WHISPER_STANDIN_SEGMENTS      number of segments to "recognise" (default 3)
  WHISPER_STANDIN_SEGMENT_SECONDS  length of each segment in seconds (default 2.0)
  WHISPER_STANDIN_DELAY         seconds to sleep before each segment (default 0)
  WHISPER_STANDIN_LOG_LINES     extra plain log lines printed before the segments (default 0)
  WHISPER_STANDIN_EXIT          exit code after a normal run (default 0)
  WHISPER_STANDIN_FAIL          when set to 1, treat every input as unreadable
  WHISPER_STANDIN_NO_SUBTITLES  when set to 1, write only the TXT file
  WHISPER_STANDIN_ARGS_FILE     write the arguments received, as a JSON list, to this file
  WHISPER_STANDIN_TEXT          when set, the text of every segment (a transcript that loops)
  WHISPER_STANDIN_DETECTED      the code of the language "detected" (default en; whisper-cli and
                                whisper-ctranslate2 only, OpenAI's whisper stand-in always says English)
"""

import json
import os
import sys
import time

SENTENCES = [
    " Hello there.",
    " This is a stand-in transcript.",
    " Nothing here was really heard.",
    " The quick brown fox jumps over the lazy dog.",
]

# The names the engines print for the codes the tests use.
LANGUAGE_NAMES = {"en": "English", "fr": "French", "de": "German", "es": "Spanish", "tr": "Turkish"}


def env_number(name, default, kind=int):
    value = os.environ.get(name)
    if value is None or value == "":
        return default
    return kind(value)


class Knobs:
    def __init__(self):
        self.segment_count = env_number("WHISPER_STANDIN_SEGMENTS", 3)
        self.segment_seconds = env_number("WHISPER_STANDIN_SEGMENT_SECONDS", 2.0, float)
        self.delay = env_number("WHISPER_STANDIN_DELAY", 0.0, float)
        self.log_lines = env_number("WHISPER_STANDIN_LOG_LINES", 0)
        self.exit_code = env_number("WHISPER_STANDIN_EXIT", 0)
        self.fail = os.environ.get("WHISPER_STANDIN_FAIL") == "1"
        self.subtitles = os.environ.get("WHISPER_STANDIN_NO_SUBTITLES") != "1"
        self.detected = os.environ.get("WHISPER_STANDIN_DETECTED") or "en"
        self.text = os.environ.get("WHISPER_STANDIN_TEXT")


def record_arguments():
    args_file = os.environ.get("WHISPER_STANDIN_ARGS_FILE")
    if args_file:
        with open(args_file, "w", encoding="utf-8") as out:
            json.dump(sys.argv[1:], out)


def timestamp(seconds, always_hours=False, decimal="."):
    millis = int(round(seconds * 1000.0))
    hours, millis = divmod(millis, 3_600_000)
    minutes, millis = divmod(millis, 60_000)
    secs, millis = divmod(millis, 1000)
    head = f"{hours:02d}:" if always_hours or hours > 0 else ""
    return f"{head}{minutes:02d}:{secs:02d}{decimal}{millis:03d}"


def readable(path, knobs):
    """(True, "") for an MP3 (or WAV), else (False, why)."""
    if knobs.fail:
        return False, "stand-in told to fail"
    try:
        with open(path, "rb") as handle:
            head = handle.read(4)
    except OSError as error:
        return False, str(error)
    if head.startswith(b"ID3") or head.startswith(b"RIFF") or (
            len(head) >= 2 and head[0] == 0xFF and (head[1] & 0xE0) == 0xE0):
        return True, ""
    return False, "Invalid data found when processing input"


def segments(knobs):
    """(start, end, text) of each segment, text starting with a space as the engines print it."""
    return [(i * knobs.segment_seconds, (i + 1) * knobs.segment_seconds,
             " " + knobs.text if knobs.text is not None else SENTENCES[i % len(SENTENCES)])
            for i in range(knobs.segment_count)]


def print_segments(out, found, knobs, line, after_each=None):
    """Prints line(start, end, text) per segment; buffered unless there is a delay or a hook."""
    chunk = []
    for index, (start, end, text) in enumerate(found):
        chunk.append(line(start, end, text))
        if knobs.delay > 0 or after_each:
            out.write("".join(chunk))
            out.flush()
            chunk.clear()
            if after_each:
                after_each(index)
            if knobs.delay > 0:
                time.sleep(knobs.delay)
        elif len(chunk) >= 4096:
            out.write("".join(chunk))
            chunk.clear()
    out.write("".join(chunk))
    out.flush()


def write_outputs(out_base, found, subtitles, formats=("txt", "srt", "vtt"), strip=True, extra=None):
    """Writes <out_base>.<format> for each format; only the TXT without subtitles."""
    def text_of(text):
        return text.strip() if strip else text

    written = []
    for extension in formats:
        if extension != "txt" and not subtitles:
            continue
        target = out_base + "." + extension
        with open(target, "w", encoding="utf-8") as out:
            if extension == "txt":
                out.write("".join(text_of(t) + "\n" for _, _, t in found))
            elif extension == "srt":
                out.write("".join(
                    f"{i}\n{timestamp(s, True, ',')} --> {timestamp(e, True, ',')}\n{text_of(t)}\n\n"
                    for i, (s, e, t) in enumerate(found, start=1)))
            elif extension == "vtt":
                out.write("WEBVTT\n\n")
                out.write("".join(f"{timestamp(s)} --> {timestamp(e)}\n{text_of(t)}\n\n" for s, e, t in found))
            elif extension == "tsv":
                out.write("start\tend\ttext\n")
                out.write("".join(f"{int(s * 1000)}\t{int(e * 1000)}\t{t.strip()}\n" for s, e, t in found))
            elif extension == "json":
                json.dump({"text": "".join(t for _, _, t in found),
                           "segments": [{"id": i, "start": s, "end": e, "text": t}
                                        for i, (s, e, t) in enumerate(found)],
                           "language": extra or "en"}, out)
        written.append(target)
    return written
