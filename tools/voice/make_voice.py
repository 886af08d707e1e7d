#!/usr/bin/env python3
"""Makes the spoken clips in assets/voice/en/ with flite's "rms" voice.

Every clip of words_en.txt, plus every chapter title of strData.xml, is synthesised,
trimmed of its leading and trailing silence (then faded in over 5 ms and out over 40 ms:
a sound cut off short is heard with an extra "t"), brought to one loudness (-20 dBFS RMS,
peaks kept below -1 dBFS) so that joined pieces sound even, and encoded as 16 kHz mono
MP3 at an average 24 kbit/s, which keeps the web download within 5 MB. (At a constant
32 kbit/s the frames are too small for the encoder's gapless header, and word ends are
heard with an extra "eight".) Needs flite, sox and lame. Deterministic: the same inputs
always give the same files; clips no longer listed are removed.
"""
import concurrent.futures
import os
import plistlib
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.environ.get("TAMU_ASSETS", os.path.join(HERE, "..", "..", "assets"))
OUT = os.path.join(ASSETS, "voice", "en")
VOICE = "rms"
TARGET_RMS_DB = -20.0
PEAK_LIMIT_DB = -1.0


def read_clips():
    clips = {}
    with open(os.path.join(HERE, "words_en.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, text = line.split("\t", 1)
            clips[name] = text
    with open(os.path.join(ASSETS, "strData.xml"), "rb") as f:
        texts = plistlib.load(f)
    for key, text in texts.items():
        if re.fullmatch(r"question_title_\d+_\d+", key):
            clips[key] = text.replace("×", "times").replace("÷", "divide")
        elif re.fullmatch(r"question_title_fruits\d+", key):
            clips[key] = text
        elif key.startswith("question_title_story_"):
            # A story is said as its pieces between the numbers and the fruit: piece k
            # (counting from 0, empty ones too) is the clip "<key>_<k>" if it has words.
            for k, piece in enumerate(re.split(r"\{(?:a|b|c|fruit)\}", text)):
                if re.search(r"[A-Za-z]", piece):  # a lone full stop is no clip
                    clips["%s_%d" % (key, k)] = piece.strip()
    return clips


def levels(wav):
    out = subprocess.run(["sox", wav, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+)", out).group(1))
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.]+)", out).group(1))
    return rms, peak


def make(name, text, work):
    raw, trimmed, even = (os.path.join(work, f"{name}.{k}.wav") for k in ("raw", "trim", "even"))
    subprocess.run(["flite", "-voice", VOICE, "-t", text, "-o", raw], check=True)
    subprocess.run(["sox", "-D", raw, trimmed, "silence", "1", "0.005", "-50d", "reverse",
                    "silence", "1", "0.005", "-50d", "reverse"], check=True)
    rms, peak = levels(trimmed)
    gain = min(TARGET_RMS_DB - rms, PEAK_LIMIT_DB - peak)
    # A few milliseconds of fade, so that no clip starts or stops with a click when joined.
    subprocess.run(["sox", "-D", trimmed, even, "gain", f"{gain:.2f}", "fade", "h", "0.005", "-0", "0.04"],
                   check=True)
    subprocess.run(["lame", "--quiet", "--noreplaygain", "--abr", "24", "-m", "m", even,
                    os.path.join(OUT, name + ".mp3")], check=True)


def main():
    clips = read_clips()
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith(".mp3") and old[:-4] not in clips:
            os.remove(os.path.join(OUT, old))
    with tempfile.TemporaryDirectory() as work, concurrent.futures.ThreadPoolExecutor(4) as pool:
        jobs = [pool.submit(make, name, text, work) for name, text in clips.items()]
        for job in jobs:
            job.result()
    total = sum(os.path.getsize(os.path.join(OUT, n + ".mp3")) for n in clips)
    print(f"voice: {len(clips)} clips, {total // 1024} KiB in {OUT}")


if __name__ == "__main__":
    sys.exit(main())
