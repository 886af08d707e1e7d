#!/usr/bin/env python3
"""Makes the spoken clips in assets/voice/<language>/, one folder per language.

English is said by flite's "rms" voice; Spanish, French, German, Brazilian Portuguese and
Mandarin by espeak-ng (Debian has no other voice for them: its festival voices are English,
Catalan, Czech, Finnish, Hindi, Italian, Marathi, Russian and Telugu). Mandarin is given as
numbered pinyin (pinyin.py): Debian's espeak-ng reads most Chinese characters as English
letters.

Phrases (clips of three words or more) are said at a child's pace, 130-150 words a minute
(Chinese: 190-215 syllables a minute), counted over the trimmed clip with its pauses. Each
phrase is fitted on its own: the synthesiser says it at its usual phrase speed, and when the
trimmed clip is off the middle of the range (short phrases are: a pause after "Great job!"
weighs more in four words than in twelve), the synthesiser's own rate is set again from what
was measured, a few times, so that the words stay its own and clear. Only what is left of
the difference then is closed by sox's "tempo" (which keeps the pitch). voice_pace.py
measures the result, and a test holds every committed phrase inside the range.

The number pieces and single words keep the synthesiser's own pace: the game joins them
with gaps. So do the pieces that begin inside a sentence ("is the year of the", "de la
rata", the stories' pieces between their numbers): said alone at a child's pace, their
few short words are drawn out against the number and the name joined to them ("year of
theee... rat", which Debian's recogniser hears as "year of the eight rat"), so they are
said at the phrase speed and stretched towards the range by at most 15 %, as before.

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
# The pace wanted for phrases, in words a minute (syllables for Chinese). A phrase is fitted
# to within PHRASE_PACE_AIM of the middle of its range, which leaves room for the few
# milliseconds the MP3 encoding adds or takes.
PHRASE_PACE = {"zh": (190, 215)}
PHRASE_PACE_ELSE = (130, 150)
PHRASE_PACE_AIM = 0.03
PHRASE_MIN_WORDS = 3
# How far a sentence piece may be stretched towards the range.
MAX_PIECE_TEMPO_CHANGE = 0.15
# How often a phrase is said again at a corrected rate before sox's tempo closes the rest,
# and the rates each synthesiser accepts.
PACE_TRIES = 4
ESPEAK_SPEED_RANGE = (80, 400)
FLITE_STRETCH_RANGE = (0.6, 2.5)
# The average kbit/s of each synthesiser's clips: espeak-ng's plainer sound keeps its
# words at 20. (Phrases at 16 would keep a first web visit within 5 MB at a child's pace,
# but Debian's recogniser then hears numbers in them: 71 % of the questions heard right
# instead of 93 %.)
BITRATE = {"flite": "24", "espeak-ng": "20"}
# English's own number pieces (besides its whole numbers, the clips named by their digits):
# the other languages have theirs in their word lists.
ENGLISH_NUMBER_PIECES = {"hundred", "thousand", "oh"}


def is_number_clip(name):
    """A whole number's clip ("21", "21_f", "200_in"), each language's own."""
    return re.fullmatch(r"\d+(_[a-z]+)?", name) is not None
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


def is_sentence_piece(name, text):
    """Whether a clip begins inside a sentence the game completes: a story's piece, or a
    text that starts with a small letter ("is the year of the"); chapter titles are whole
    even when their sign names start them."""
    if name.startswith("question_title_story_"):
        return True
    if re.fullmatch(r"question_title_\d+_\d+", name):
        return False
    first = text.lstrip()[:1]
    return first.isalpha() and first.islower()


def is_paced_phrase(code, name, text):
    """A phrase fitted into its language's pace range (and held there by the test)."""
    return is_phrase(code, text) and not is_sentence_piece(name, text)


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
            # "..._gb": British English's own words (pounds and pence), no other language's.
            if name in ENGLISH_NUMBER_PIECES or is_number_clip(name) or name in clips or name.endswith("_gb"):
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


def first_rate(code, text):
    """The synthesiser's rate a clip is first said at: espeak-ng's speed, or flite's
    duration stretch (a longer stretch is slower)."""
    phrase = is_phrase(code, text)
    if VOICES[code][0] == "flite":
        return float(FLITE_PHRASE_STRETCH) if phrase else 1.0
    speed = ESPEAK_PHRASE_SPEED[code] if phrase else ESPEAK_WORDS_PER_MINUTE.get(code, ESPEAK_WORDS_PER_MINUTE_ELSE)
    return float(speed)


def synthesise(code, text, raw, rate):
    program, voice = VOICES[code]
    if program == "flite":
        stretch = ["--setf", f"duration_stretch={rate:.3f}"] if rate != 1.0 else []
        subprocess.run(["flite", "-voice", voice, *stretch, "-t", text, "-o", raw], check=True)
    else:  # the text on standard input, so that none of it is read as an option
        spoken = pinyin.to_pinyin(text) if code == "zh" else text
        subprocess.run(["espeak-ng", "-v", voice, "-s", str(round(rate)), "-b", "1", "-w", raw],
                       input=spoken.encode("utf-8"), check=True)


def corrected_rate(code, rate, pace, wanted):
    """The synthesiser's rate that should bring a phrase said at `pace` (at `rate`) to
    `wanted`: espeak-ng's speed grows with the pace, flite's stretch shrinks."""
    if VOICES[code][0] == "flite":
        low, high = FLITE_STRETCH_RANGE
        return min(high, max(low, rate * pace / wanted))
    low, high = ESPEAK_SPEED_RANGE
    return min(high, max(low, rate * wanted / pace))


def seconds(wav):
    out = subprocess.run(["sox", "--i", "-D", wav], capture_output=True, text=True, check=True).stdout
    return float(out)


def phrase_pace(code, text, wav):
    """Words (Chinese: syllables) a minute over a trimmed clip."""
    return 60 * words_in(code, text) / seconds(wav)


def pace_aim(code):
    low, high = PHRASE_PACE.get(code, PHRASE_PACE_ELSE)
    middle = (low + high) / 2
    return middle, middle * PHRASE_PACE_AIM


def trim(code, raw, trimmed):
    # espeak-ng speaks at 22 kHz up to full scale: quieter first, so that resampling to 16 kHz
    # does not clip (the loudness is set again below).
    volume = ["-v", "0.7"] if VOICES[code][0] == "espeak-ng" else []
    subprocess.run(["sox", "-D", *volume, raw, "-r", "16000", trimmed, "silence", "1", "0.005", "-50d", "reverse",
                    "silence", "1", "0.005", "-50d", "reverse"], check=True)


def stretch(trimmed, tempo):
    paced = trimmed + ".paced.wav"
    subprocess.run(["sox", "-D", trimmed, paced, "tempo", "-s", f"{tempo:.4f}"], check=True)
    os.replace(paced, trimmed)


def say_trimmed(code, name, text, raw, trimmed):
    """Says a clip into `trimmed`; a phrase is said again at corrected rates until its pace
    is near the middle of its range, and what is left is closed by sox's tempo."""
    rate = first_rate(code, text)
    synthesise(code, text, raw, rate)
    trim(code, raw, trimmed)
    if not is_phrase(code, text):
        return
    wanted, close = pace_aim(code)
    if is_sentence_piece(name, text):
        low, high = PHRASE_PACE.get(code, PHRASE_PACE_ELSE)
        pace = phrase_pace(code, text, trimmed)
        if not low <= pace <= high:
            stretch(trimmed, min(1 + MAX_PIECE_TEMPO_CHANGE, max(1 - MAX_PIECE_TEMPO_CHANGE, wanted / pace)))
        return
    for _ in range(PACE_TRIES):
        pace = phrase_pace(code, text, trimmed)
        if abs(pace - wanted) <= close:
            return
        rate = corrected_rate(code, rate, pace, wanted)
        synthesise(code, text, raw, rate)
        trim(code, raw, trimmed)
    pace = phrase_pace(code, text, trimmed)
    if abs(pace - wanted) > close:
        stretch(trimmed, wanted / pace)


def make(code, name, text, work, out):
    raw, trimmed, even = (os.path.join(work, f"{code}.{name}.{k}.wav") for k in ("raw", "trim", "even"))
    say_trimmed(code, name, text, raw, trimmed)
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
