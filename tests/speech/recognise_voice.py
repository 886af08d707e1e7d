#!/usr/bin/env python3
"""Hears the game's voice with Debian's speech recogniser (pocketsphinx, US English model).

The sample is what the question gallery says in English (tamu --headless --gallery, one
seeded question per kind and variant, the seed of its pictures; --all-seeds takes the six
it writes): every utterance that holds numbers or signs. Each is joined from its clips as
the game joins them (0.12 s apart, 0.3 s at a pause), recognised with a grammar of
the voice's clips (any sequence of them; --open uses the general English language model
instead), and counts as heard when the numbers and signs recognised are the
ones said, in order. Prints the rate and fails below --min-rate (0.9).

    recognise_voice.py BUILD/src/tamu [--min-rate 0.9] [--keep DIR]
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
WORDS = os.path.join(ROOT, "tools", "voice", "words_en.txt")
MODEL = "/usr/share/pocketsphinx/model/en-us"
GAP_SECONDS = 0.12
PAUSE_SECONDS = 0.3

UNITS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven",
         "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"]
TENS = {"twenty": 20, "thirty": 30, "forty": 40, "fifty": 50, "sixty": 60, "seventy": 70, "eighty": 80,
        "ninety": 90}
SIGNS = {"plus": "+", "minus": "-", "times": "x", "divided": "/", "equals": "="}
# Recognised words that sound the same as a number or sign word
SOUND_ALIKES = {"to": "two", "too": "two", "for": "four", "won": "one", "ate": "eight"}


def tokens(words):
    """The numbers and signs in a list of words, in order ("one hundred and five plus
    two" -> [105, "+", 2]); any other word ends a number."""
    out, total, part, last = [], None, None, ""

    def finish():
        nonlocal total, part, last
        if total is not None or part is not None:
            out.append((total or 0) + (part or 0))
        total, part, last = None, None, ""

    for i, w in enumerate(words):
        w = SOUND_ALIKES.get(w, w)
        value = UNITS.index(w) if w in UNITS else TENS.get(w)
        in_number = total is not None or part is not None
        if value is not None:
            follows_ten = last in TENS and value < 10 and part is not None
            if in_number and not (last in ("hundred", "thousand", "and") or follows_ten):
                finish()
            part = (part or 0) + value
            last = w
        elif w == "hundred" and part is not None:
            part, last = part * 100, w
        elif w == "thousand" and part is not None:
            total, part, last = (total or 0) + part * 1000, None, w
        elif w == "and" and last in ("hundred", "thousand") and i + 1 < len(words) and \
                (words[i + 1] in UNITS or words[i + 1] in TENS):
            last = w
        else:
            finish()
            if w in SIGNS:
                out.append(SIGNS[w])
    finish()
    return out


def clip_words(names):
    """Clip names -> the words they say, from the voice list."""
    said = {}
    with open(WORDS, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, text = line.rstrip("\n").split("\t", 1)
                said[name] = text
    out = []
    for n in names:
        out += re.findall(r"[a-z']+", said.get(n, n.replace("_", " ")).lower())
    return out


def grammar(path, dictionary, used):
    """A grammar of the clips the questions are said with (`used`: their names), each said
    whole: any sequence of pieces and phrases, as the game joins them (a lone "a" or "the"
    is not a clip). The menus' own phrases ("Share", "The owl") are not in it: no question
    says them, and each word more is one more a recogniser may take a number for."""
    known = set()
    with open(dictionary, encoding="utf-8", errors="replace") as f:
        for line in f:
            known.add(line.split(" ", 1)[0])
    clips = set()
    with open(WORDS, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, text = line.rstrip("\n").split("\t", 1)
                if name not in used:
                    continue
                words = re.findall(r"[a-z']+", text.lower())
                if words and all(w in known for w in words):
                    clips.add(" ".join(words))
    with open(path, "w") as f:
        f.write("#JSGF V1.0;\ngrammar voice;\npublic <said> = <clip>+;\n<clip> = %s;\n" %
                " | ".join("(%s)" % c for c in sorted(clips)))


def join_clips(clips, wav, work):
    """The clips one after another, each followed by the gap or, before a pause (","),
    by the pause."""
    gap, pause = os.path.join(work, "gap.wav"), os.path.join(work, "pause.wav")
    spaced = [gap]
    for clip in clips:
        if clip == ",":
            if len(spaced) > 1:
                spaced[-1] = pause
            continue
        spaced += [os.path.join(work, clip.replace("/", "_") + ".wav"), gap]
    subprocess.run(["sox"] + spaced + [wav], check=True)


def main():
    missing = [tool for tool in ("pocketsphinx_batch", "mpg123", "sox") if not shutil.which(tool)]
    if missing or not os.path.isdir(MODEL):
        print("voice: cannot hear the clips without %s (tools/install-deps.sh)" % " ".join(missing or [MODEL]))
        return 77
    ap = argparse.ArgumentParser()
    ap.add_argument("tamu")
    ap.add_argument("--min-rate", type=float, default=0.9)
    ap.add_argument("--keep", help="keep the joined utterances and the results here")
    ap.add_argument("--all-seeds", action="store_true", help="every seed the gallery writes, not only the first")
    ap.add_argument("--open", action="store_true",
                    help="recognise with the model's general English language model instead of the voice's grammar")
    args = ap.parse_args()
    work = args.keep or tempfile.mkdtemp(prefix="tamu-voice-")
    os.makedirs(work, exist_ok=True)
    gallery = os.path.join(work, "gallery")
    subprocess.run([args.tamu, "--headless", "--assets", ASSETS, "--data-dir", os.path.join(work, "data"),
                    "--gallery", gallery],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    sample = []
    used = set()  # every clip the questions say, in any seed
    first_seed = None
    with open(os.path.join(gallery, "speech.tsv"), encoding="utf-8") as f:
        for line in f:
            code, name, seed, words, clips = line.rstrip("\n").split("\t")
            first_seed = first_seed or seed
            if code == "en":
                used.update(w for w in words.split() if w != ",")
            if code != "en" or (seed != first_seed and not args.all_seeds):
                continue
            names = [w for w in words.split() if w != ","]
            expected = tokens(clip_words(names))
            if any(isinstance(t, int) for t in expected) or any(isinstance(t, str) for t in expected):
                sample.append((name + "_" + seed, clips.split(), expected))
    # No dither (-D): sox would fill the gap with fresh random noise each run.
    for name, seconds in (("gap", GAP_SECONDS), ("pause", PAUSE_SECONDS)):
        subprocess.run(["sox", "-D", "-n", "-r", "16000", "-c", "1", "-b", "16", os.path.join(work, name + ".wav"),
                        "trim", "0", str(seconds)], check=True)
    wavs = os.path.join(work, "utterances")
    os.makedirs(wavs, exist_ok=True)
    # mpg123 writes each decoded clip once; joining runs in parallel afterwards.
    for name, clips, _ in sample:
        for clip in (c for c in clips if c != ","):
            decoded = os.path.join(work, clip.replace("/", "_") + ".wav")
            if not os.path.exists(decoded):
                subprocess.run(["mpg123", "-q", "-r", "16000", "-w", decoded, os.path.join(ASSETS, clip)], check=True)
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        list(pool.map(lambda s: join_clips(s[1], os.path.join(wavs, s[0] + ".wav"), work), sample))
    dictionary = os.path.join(MODEL, "cmudict-en-us.dict")
    jsgf = os.path.join(work, "voice.jsgf")
    grammar(jsgf, dictionary, used)
    # Four recognisers, each over a quarter of the sample.
    chunks = [sample[i::4] for i in range(4)]

    def recognise(i):
        ctl, hyp = os.path.join(work, "part%d.ctl" % i), os.path.join(work, "part%d.hyp" % i)
        with open(ctl, "w") as f:
            f.writelines(name + "\n" for name, _, _ in chunks[i])
        language = ["-lm", os.path.join(MODEL, "en-us.lm.bin")] if args.open else ["-jsgf", jsgf]
        subprocess.run(["pocketsphinx_batch", "-hmm", os.path.join(MODEL, "en-us"), "-dict", dictionary] + language + [
                        "-ctl", ctl, "-cepdir", wavs, "-cepext", ".wav", "-adcin", "yes",
                        "-adchdr", "44", "-hyp", hyp, "-logfn", os.devnull], check=True)
        heard = {}
        with open(hyp) as f:
            for line in f:
                m = re.match(r"(.*) \((\S+) [-\d]+\)$", line.strip())
                if m:
                    heard[m.group(2)] = m.group(1).split()
        return heard
    heard = {}
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        for part in pool.map(recognise, range(len(chunks))):
            heard.update(part)
    right = 0
    with open(os.path.join(work, "results.txt"), "w") as report:
        for name, _, expected in sample:
            got = tokens(heard.get(name, []))
            ok = got == expected
            right += ok
            report.write("%s %s said %s heard %s\n" % ("ok  " if ok else "MISS", name, expected, got))
            if not ok:
                print("not heard as said: %s: said %s, heard %s (%s)" % (
                    name, expected, got, " ".join(heard.get(name, []))))
    rate = right / len(sample) if sample else 0
    print("voice: numbers and signs heard as said in %d of %d utterances (%.0f %%)" % (
        right, len(sample), 100 * rate))
    return 0 if sample and rate >= args.min_rate else 1


if __name__ == "__main__":
    sys.exit(main())
