#!/usr/bin/env python3
"""Makes the spoken clips in assets/voice/<language>/, one folder per language.

English is said by flite's "rms" voice; Spanish, French, German, Brazilian Portuguese and
Mandarin by espeak-ng (Debian has no other voice for them: its festival voices are English,
Catalan, Czech, Finnish, Hindi, Italian, Marathi, Russian and Telugu). Mandarin is given as
numbered pinyin (pinyin.py): Debian's espeak-ng reads most Chinese characters as English
letters.

Phrases (clips of three words or more) are said at a child's pace, about 140 words a minute
(Chinese: about 200 syllables a minute): each synthesiser is slowed for them, and a phrase
still outside 130-150 once trimmed is stretched by sox's "tempo" (which keeps the pitch)
towards 140, by at most 15 %. voice_pace.py measures the result. The number pieces
and single words keep the synthesiser's own pace: the game joins them with gaps.

Every clip of words_<language>.txt is synthesised; the other languages also say every
shared clip of words_en.txt (those after its number pieces) that is a key of the language's
dictionary, as the dictionary writes it, and every language says its chapter titles, fruit
names and story pieces from its strData dictionary. Each clip is trimmed of its leading and
trailing silence (then faded in over 5 ms and out over 40 ms: a sound cut off short is heard
with an extra "t"), brought to one loudness (-20 dBFS RMS, peaks kept below -1 dBFS) so
that joined pieces sound even, and encoded as 16 kHz mono MP3 at an average 24 kbit/s
(espeak-ng's 20), which keeps the web download small. (At a constant 32 kbit/s the frames are too small for
the encoder's gapless header, and word ends are heard with an extra "eight".) Needs flite,
espeak-ng, sox and lame. Deterministic: the same inputs always give the same files; clips
no longer listed are removed.

Each folder also gets texts.txt, "clip name<TAB>what it says" a line: the captions and the
browser's screen reader show what the voice says from it. --texts writes only those files
(no synthesiser needed).

  make_voice.py [--texts] [LANGUAGE...]   (all languages when none is named)
"""
import concurrent.futures
import os
import plistlib
import re
import subprocess
import sys
import tempfile

import pinyin

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.environ.get("TAMU_ASSETS", os.path.join(HERE, "..", "..", "assets"))
# The synthesiser and voice of each language, by the code its dictionary is named with.
VOICES = {
    "en": ("flite", "rms"),
    "es": ("espeak-ng", "es"),
    "fr": ("espeak-ng", "fr-fr"),
    "de": ("espeak-ng", "de"),
    "pt": ("espeak-ng", "pt-br"),
    "zh": ("espeak-ng", "cmn-latn-pinyin"),
}
# espeak-ng's speed (its default is 175): a little slower for young listeners; its Mandarin
# reads each pinyin syllable as a word.
ESPEAK_WORDS_PER_MINUTE = {"zh": "175"}
ESPEAK_WORDS_PER_MINUTE_ELSE = "150"
# The speed of phrases: espeak-ng's own measure runs faster than words counted over a
# trimmed clip, and differently in each language (measured with voice_pace.py).
ESPEAK_PHRASE_SPEED = {"es": "128", "fr": "100", "de": "125", "pt": "124", "zh": "152"}
# flite's phones lengthened for phrases (its rms voice says them at about 185 a minute).
FLITE_PHRASE_STRETCH = "1.32"
# The pace wanted for phrases, in words a minute (syllables for Chinese), and how far sox
# may stretch a phrase towards it.
PHRASE_PACE = {"zh": (190, 215)}
PHRASE_PACE_ELSE = (130, 150)
PHRASE_MIN_WORDS = 3
MAX_TEMPO_CHANGE = 0.15
# The average kbit/s of each synthesiser's clips: espeak-ng's plainer sound keeps its
# words at 20. (Phrases at 16 would keep a first web visit within 5 MB at a child's pace,
# but Debian's recogniser then hears numbers in them: 71 % of the questions heard right
# instead of 93 %.)
BITRATE = {"flite": "24", "espeak-ng": "20"}
# English's own number pieces: the other languages have theirs in their word lists.
ENGLISH_NUMBER_PIECES = set(
    "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
    "sixteen seventeen eighteen nineteen twenty thirty forty fifty sixty seventy eighty ninety "
    "hundred thousand oh".split())
# How a chapter title says its signs ("Compare × and ÷"): as the names of the operations.
SIGN_NAMES = {
    "en": ("times", "divide"),
    "es": ("multiplicación", "división"),
    "fr": ("multiplication", "division"),
    "de": ("Malnehmen", "Teilen"),
    "pt": ("multiplicação", "divisão"),
    "zh": ("乘法", "除法"),
}
TARGET_RMS_DB = -20.0
PEAK_LIMIT_DB = -1.0


def has_letters(text):
    """Whether a piece of a story says anything: the same test as the game's (a letter of
    any script; punctuation, digits and spaces alone are no clip)."""
    for ch in text:
        cp = ord(ch)
        if ch.isascii():
            if ch.isalpha():
                return True
        elif cp >= 0xC0 and cp not in (0xD7, 0xF7) and not (0x2000 <= cp <= 0x206F) \
                and not (0x3000 <= cp <= 0x303F) and not (0xFF00 <= cp <= 0xFF20):
            return True
    return False


def words_in(code, text):
    """How many words a clip says: Chinese counts its syllables (one a character)."""
    if code == "zh":
        return len(re.findall(r"[\u4e00-\u9fff]", text))
    return len(re.findall(r"[^\W\d_]+(?:['’-][^\W\d_]+)*", text))


def is_phrase(code, text):
    return words_in(code, text) >= PHRASE_MIN_WORDS


def read_list(code):
    clips = {}
    with open(os.path.join(HERE, f"words_{code}.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, text = line.split("\t", 1)
            clips[name] = text
    return clips


def read_dictionary(code):
    name = "strData.xml" if code == "en" else f"strData_{code}.xml"
    with open(os.path.join(ASSETS, name), "rb") as f:
        return plistlib.load(f)


def form_suffix(key):
    """A counted text's form in a clip's name: "KEY#one" -> "_one", "KEY#=0" -> "_eq0", "KEY" -> ""
    (the game's g_countedClip names them the same way)."""
    if "#" not in key:
        return ""
    form = key.split("#", 1)[1]
    return "_" + ("eq" + form[1:] if form.startswith("=") else form)


# The joins of neighbouring words that the game's text layer makes (common/CountedText.cpp),
# for the prompts said whole with a word put in them.
CONTRACTIONS = {
    "fr": {("de", "le"): "du", ("de", "les"): "des", ("à", "le"): "au", ("à", "les"): "aux"},
    "es": {("de", "el"): "del", ("a", "el"): "al"},
    "pt": {("a", "a"): "à", ("a", "o"): "ao", ("a", "as"): "às", ("a", "os"): "aos", ("de", "o"): "do", ("de", "a"): "da", ("de", "os"): "dos", ("de", "as"): "das",
           ("em", "o"): "no", ("em", "a"): "na", ("em", "os"): "nos", ("em", "as"): "nas"},
}
FRENCH_ELIDED = ("de", "le", "la", "que", "je", "me", "te", "se", "ne")


def join_words(code, text):
    if code not in CONTRACTIONS:
        return text
    parts = re.split(r"([^\W\d_][\w-]*)", text)  # gap, word, gap, word, ..., gap
    out = parts[0]
    i = 1
    while i < len(parts) - 1:
        word, gap = parts[i], parts[i + 1]
        if gap == " " and i + 2 < len(parts):
            following = parts[i + 2]
            pair = CONTRACTIONS[code].get((word.lower(), following.lower()))
            if pair:
                parts[i + 2] = pair[0].upper() + pair[1:] if word[0].isupper() else pair
                i += 2
                continue
            if code == "fr" and word.lower() in FRENCH_ELIDED and following[0].lower() in "aeiouàâäéèêëîïôöùûüœ":
                parts[i + 2] = word[:-1] + "'" + following
                i += 2
                continue
        out += word + gap
        i += 2
    return out


def graph_prompts(code, texts):
    """The graphs' prompts said whole, one clip for each fruit (or pair of fruits) they name."""
    fruits = sorted(int(k[len("question_title_fruits"):]) for k in texts
                    if re.fullmatch(r"question_title_fruits\d+", k))
    clips = {}
    for key in ("skill_graph_how_many", "skill_graph_more", "skill_graph_together"):
        for first in fruits:
            for second in fruits if key != "skill_graph_how_many" else [None]:
                if first == second:
                    continue
                names = [texts["question_title_fruits%d" % f] for f in (first, second) if f is not None]
                text = texts[key]
                for name in names:
                    text = text.replace("{}", name, 1)
                clip = key + "".join("_f%d" % f for f in (first, second) if f is not None)
                clips[clip] = join_words(code, text)
    return clips


def read_clips(code):
    clips = read_list(code)
    texts = read_dictionary(code)
    if code != "en":
        for name in read_list("en"):
            if name in ENGLISH_NUMBER_PIECES or name in clips:
                continue
            if name not in texts:
                raise SystemExit(f"make_voice: words_{code}.txt has no clip \"{name}\" and strData_{code}.xml no such key")
            clips[name] = texts[name].strip()
    for key, text in texts.items():
        base, clip = key.split("#", 1)[0], key.split("#", 1)[0] + form_suffix(key)
        if key.endswith("#gender"):
            continue
        if re.fullmatch(r"question_title_\d+_\d+", key):
            times, divide = SIGN_NAMES[code]
            clips[key] = text.replace("×", times).replace("÷", divide)
        elif re.fullmatch(r"question_title_fruits\d+", base) or base == "question_title_ge":
            clips[clip] = text.strip()
        elif base.startswith("question_title_story_"):
            # A story's sentence is said as its pieces between its number and its fruit:
            # piece k (counting from 0, empty ones too) of each of its forms is the clip
            # "<key>[_<form>]_<k>" if it has words.
            for k, piece in enumerate(re.split(r"\{[^}]*\}", text)):
                if has_letters(piece):  # a lone full stop is no clip
                    clips["%s_%d" % (clip, k)] = piece.strip()
    clips.update(graph_prompts(code, texts))
    # Every clip joins its words by the language's rules ("le ananas" is said "l'ananas").
    return {name: join_words(code, text) for name, text in clips.items()}


def levels(wav):
    out = subprocess.run(["sox", wav, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+)", out).group(1))
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.]+)", out).group(1))
    return rms, peak


def synthesise(code, text, raw):
    program, voice = VOICES[code]
    phrase = is_phrase(code, text)
    if program == "flite":
        stretch = ["--setf", "duration_stretch=" + FLITE_PHRASE_STRETCH] if phrase else []
        subprocess.run(["flite", "-voice", voice, *stretch, "-t", text, "-o", raw], check=True)
    else:  # the text on standard input, so that none of it is read as an option
        spoken = pinyin.to_pinyin(text) if code == "zh" else text
        speed = ESPEAK_PHRASE_SPEED[code] if phrase else ESPEAK_WORDS_PER_MINUTE.get(code, ESPEAK_WORDS_PER_MINUTE_ELSE)
        subprocess.run(["espeak-ng", "-v", voice, "-s", speed, "-b", "1", "-w", raw],
                       input=spoken.encode("utf-8"), check=True)


def seconds(wav):
    out = subprocess.run(["sox", "--i", "-D", wav], capture_output=True, text=True, check=True).stdout
    return float(out)


def pace_tempo(code, text, wav):
    """The sox tempo that brings a phrase into its pace range (1 when it is in it)."""
    if not is_phrase(code, text):
        return 1.0
    low, high = PHRASE_PACE.get(code, PHRASE_PACE_ELSE)
    rate = 60 * words_in(code, text) / seconds(wav)
    if low <= rate <= high:
        return 1.0
    wanted = (low + high) / 2 / rate
    return min(1 + MAX_TEMPO_CHANGE, max(1 - MAX_TEMPO_CHANGE, wanted))


def make(code, name, text, work, out):
    raw, trimmed, even = (os.path.join(work, f"{code}.{name}.{k}.wav") for k in ("raw", "trim", "even"))
    synthesise(code, text, raw)
    # espeak-ng speaks at 22 kHz up to full scale: quieter first, so that resampling to 16 kHz
    # does not clip (the loudness is set again below).
    volume = ["-v", "0.7"] if VOICES[code][0] == "espeak-ng" else []
    subprocess.run(["sox", "-D", *volume, raw, "-r", "16000", trimmed, "silence", "1", "0.005", "-50d", "reverse",
                    "silence", "1", "0.005", "-50d", "reverse"], check=True)
    tempo = pace_tempo(code, text, trimmed)
    if tempo != 1.0:
        paced = os.path.join(work, f"{code}.{name}.paced.wav")
        subprocess.run(["sox", "-D", trimmed, paced, "tempo", "-s", f"{tempo:.3f}"], check=True)
        os.replace(paced, trimmed)
    rms, peak = levels(trimmed)
    gain = min(TARGET_RMS_DB - rms, PEAK_LIMIT_DB - peak)
    # A few milliseconds of fade, so that no clip starts or stops with a click when joined.
    subprocess.run(["sox", "-D", trimmed, even, "gain", f"{gain:.2f}", "fade", "h", "0.005", "-0", "0.04"],
                   check=True)
    subprocess.run(["lame", "--quiet", "--noreplaygain", "--abr", BITRATE[VOICES[code][0]], "-m", "m", even,
                    os.path.join(out, name + ".mp3")], check=True)


def write_texts(code, clips):
    out = os.path.join(ASSETS, "voice", code)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "texts.txt"), "w", encoding="utf-8", newline="\n") as f:
        for name in sorted(clips):
            f.write(f"{name}\t{' '.join(clips[name].split())}\n")


def make_language(code, pool, work):
    clips = read_clips(code)
    write_texts(code, clips)
    out = os.path.join(ASSETS, "voice", code)
    for old in os.listdir(out):
        if old.endswith(".mp3") and old[:-4] not in clips:
            os.remove(os.path.join(out, old))
    jobs = [pool.submit(make, code, name, text, work, out) for name, text in clips.items()]
    for job in jobs:
        job.result()
    total = sum(os.path.getsize(os.path.join(out, n + ".mp3")) for n in clips)
    print(f"voice {code}: {len(clips)} clips, {total // 1024} KiB in {out}")


def main(argv):
    texts_only = "--texts" in argv
    codes = [a for a in argv if a != "--texts"] or list(VOICES)
    for code in codes:
        if code not in VOICES:
            raise SystemExit(f"make_voice: no voice for the language \"{code}\"")
    if texts_only:
        for code in codes:
            write_texts(code, read_clips(code))
        return
    with tempfile.TemporaryDirectory() as work, concurrent.futures.ThreadPoolExecutor(4) as pool:
        for code in codes:
            make_language(code, pool, work)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
