#!/usr/bin/env python3
"""Measures how fast each voice speaks its phrases: words said / clip length, in words a
minute, over every clip of three words or more that does not begin inside a sentence (the
number pieces, single words and sentence pieces such as "is the year of the" are said
joined with gaps, so their pace is the sentence's, not the clip's: make_voice.py).
Chinese is counted in syllables (one a character), its own measure of pace.

Prints, per language, the median, the slowest and the fastest phrase and how many lie
outside the range make_voice.py fits them to (130-150 words a minute; Chinese 190-215
syllables); with --check (a test of the committed clips), fails when any phrase of a
language is outside it.

  voice_pace.py [LANGUAGE...] [--check] [--list]
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import wave

import make_voice


def seconds(mp3, work):
    wav = os.path.join(work, "clip.wav")
    subprocess.run(["mpg123", "-q", "-w", wav, mp3], check=True)
    with wave.open(wav) as w:
        return w.getnframes() / w.getframerate()


def pace(code, work):
    """(words a minute, clip name, text) for every phrase clip of the language."""
    out = []
    folder = os.path.join(make_voice.ASSETS, "voice", code)
    for name, text in make_voice.read_clips(code).items():
        n = make_voice.words_in(code, text)
        path = os.path.join(folder, name + ".mp3")
        if not make_voice.is_paced_phrase(code, name, text) or not os.path.exists(path):
            continue
        out.append((60 * n / seconds(path, work), name, text))
    return sorted(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("languages", nargs="*", default=list(make_voice.VOICES))
    ap.add_argument("--check", action="store_true", help="fail when any phrase is outside its language's range")
    ap.add_argument("--list", action="store_true", help="print every phrase's pace")
    args = ap.parse_args()
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for code in args.languages:
            low, high = make_voice.PHRASE_PACE.get(code, make_voice.PHRASE_PACE_ELSE)
            rates = pace(code, work)
            if not rates:
                print(f"{code}: no phrase clips")
                failed = True
                continue
            if args.list:
                for rate, name, text in rates:
                    print(f"  {code} {rate:6.1f} {name}: {text}")
            median = statistics.median(r for r, _, _ in rates)
            outside = sum(1 for r, _, _ in rates if r < low or r > high)
            unit = "syllables" if code == "zh" else "words"
            print(f"{code}: {len(rates)} phrases, median {median:.0f} {unit} a minute, "
                  f"slowest {rates[0][0]:.0f} ({rates[0][1]}), fastest {rates[-1][0]:.0f} ({rates[-1][1]}), "
                  f"{outside} outside {low:.0f}-{high:.0f}")
            if args.check and outside:
                failed = True
                for r, n, text in rates:
                    if r < low or r > high:
                        print(f"  {code}: {n} (\"{text}\") at {r:.0f}, outside {low:.0f}-{high:.0f}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
