# SPDX-License-Identifier: MIT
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


def words_of(start, end, text):
    """(start, end, word, probability) of each word of a segment, as the engines split it: each
    word with the space before it, the segment's time shared out by length."""
    words = [" " + word for word in text.split()]
    total = sum(len(word) for word in words) or 1
    found = []
    at = start
    for index, word in enumerate(words):
        until = end if index == len(words) - 1 else at + (end - start) * len(word) / total
        found.append((round(at, 3), round(until, 3), word, round(0.9 - 0.01 * (index % 5), 4)))
        at = until
    return found


def whisper_json(found, language, word_timestamps):
    """The JSON OpenAI whisper and whisper-ctranslate2 write: the result of transcribe()."""
    segments = []
    for i, (s, e, t) in enumerate(found):
        segment = {"id": i, "seek": 0, "start": s, "end": e, "text": t, "tokens": [50364 + i],
                   "temperature": 0.0, "avg_logprob": -0.25, "compression_ratio": 1.2, "no_speech_prob": 0.01}
        if word_timestamps:
            segment["words"] = [{"word": w, "start": ws, "end": we, "probability": p}
                                for ws, we, w, p in words_of(s, e, t)]
        segments.append(segment)
    return {"text": "".join(t for _, _, t in found), "segments": segments, "language": language}


def whisper_cpp_json(found, language, model, translate, full):
    """What whisper-cli's -oj writes, and with -ojf its tokens too: a word of more than four
    characters in two tokens, between the special tokens it starts and ends a segment with."""
    def times(t0, t1):
        return {"timestamps": {"from": timestamp(t0, True, ","), "to": timestamp(t1, True, ",")},
                "offsets": {"from": int(round(t0 * 1000)), "to": int(round(t1 * 1000))}}

    transcription = []
    for s, e, t in found:
        segment = times(s, e)
        segment["text"] = t
        if full:
            tokens = [dict(text="[_BEG_]", **times(s, s), id=50364, p=0.99, t_dtw=-1)]
            for ws, we, word, probability in words_of(s, e, t):
                pieces = [word[:len(word) // 2], word[len(word) // 2:]] if len(word) > 4 else [word]
                middle = round(ws + (we - ws) / 2, 3)
                bounds = [(ws, middle), (middle, we)] if len(pieces) == 2 else [(ws, we)]
                for piece, (ps, pe) in zip(pieces, bounds):
                    tokens.append(dict(text=piece, **times(ps, pe), id=1000, p=probability, t_dtw=-1))
            tokens.append(dict(text="[_TT_%d]" % int(e * 50), **times(e, e), id=50365, p=0.5, t_dtw=-1))
            segment["tokens"] = tokens
        transcription.append(segment)
    return {"systeminfo": "AVX = 1 | AVX2 = 1 | stand-in", "model": {"type": "base", "multilingual": True,
                                                                    "vocab": 51865, "mels": 80, "ftype": 1},
            "params": {"model": model, "language": language, "translate": translate},
            "result": {"language": language}, "transcription": transcription}


def write_outputs(out_base, found, subtitles, formats=("txt", "srt", "vtt"), strip=True, extra=None,
                  word_timestamps=False, json_content=None):
    """Writes <out_base>.<format> for each format; only the TXT without subtitles. The JSON is
    json_content when given, else OpenAI whisper's."""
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
                json.dump(json_content if json_content is not None
                          else whisper_json(found, extra or "en", word_timestamps), out)
        written.append(target)
    return written
