"""Chinese text as numbered pinyin ("数水果" -> "shu3 shui3 guo3"), for espeak-ng's Mandarin
voice that reads pinyin ("cmn-latn-pinyin"): Debian's espeak-ng has only the short
Mandarin dictionary, and reads most characters it lacks as English letters.

Each character's reading is its most usual one, from the Unicode Han database (Debian's
unicode-data, Unihan_Readings kMandarin), except in the words of READINGS, read as there;
一 and 不 change their tone before another syllable as they are spoken. Punctuation
becomes a pause; digits and Latin letters are kept (espeak-ng reads digits as Chinese).
"""
import bz2
import functools
import re

UNIHAN = "/usr/share/unicode/Unihan_Readings.txt.bz2"

# Words whose characters are not read their usual way.
READINGS = {
    "长": "chang2",        # 周长, 更长, 多长: long; never zhang3 in the game's texts
    "数水果": "shu3 shui3 guo3", "数三角形": "shu3 san1 jiao3 xing2", "数方块": "shu3 fang1 kuai4",
    "数硬币": "shu3 ying4 bi4", "数糖果": "shu3 tang2 guo3", "数数": "shu3 shu4", "数一数": "shu3 yi4 shu3",
    "做得": "zuo4 de5",
    "一行": "yi4 hang2", "行和列": "hang2 he2 lie4",
    "空格": "kong4 ge2",
    "认识": "ren4 shi5",
    "个": "ge4",
}
TONE_MARKS = {
    "ā": ("a", 1), "á": ("a", 2), "ǎ": ("a", 3), "à": ("a", 4),
    "ē": ("e", 1), "é": ("e", 2), "ě": ("e", 3), "è": ("e", 4),
    "ī": ("i", 1), "í": ("i", 2), "ǐ": ("i", 3), "ì": ("i", 4),
    "ō": ("o", 1), "ó": ("o", 2), "ǒ": ("o", 3), "ò": ("o", 4),
    "ū": ("u", 1), "ú": ("u", 2), "ǔ": ("u", 3), "ù": ("u", 4),
    "ǖ": ("v", 1), "ǘ": ("v", 2), "ǚ": ("v", 3), "ǜ": ("v", 4), "ü": ("v", 5),
    "ń": ("n", 2), "ň": ("n", 3), "ǹ": ("n", 4),
}


@functools.lru_cache(maxsize=None)
def usual_readings():
    readings = {}
    with bz2.open(UNIHAN, "rt", encoding="utf-8") as f:
        for line in f:
            if "\tkMandarin\t" in line:
                code, _, value = line.rstrip("\n").split("\t")
                readings[chr(int(code[2:], 16))] = numbered(value.split()[0])
    return readings


def numbered(marked):
    """"shǔ" -> "shu3"; a syllable without a mark is neutral ("me" -> "me5")."""
    tone, letters = 5, ""
    for ch in marked:
        plain, t = TONE_MARKS.get(ch, (ch, None))
        letters += plain
        if t and t != 5:
            tone = t
    return letters + str(tone)


def is_han(ch):
    return "\u3400" <= ch <= "\u9fff"


def syllables(text):
    """The text as a list of numbered syllables and pauses (",")."""
    out = []
    i = 0
    longest = max(len(w) for w in READINGS)
    latin = False  # the last syllable is letters or digits of the text itself
    while i < len(text):
        for length in range(min(longest, len(text) - i), 0, -1):
            word = text[i:i + length]
            if word in READINGS:
                out += READINGS[word].split()
                i += length
                latin = False
                break
        else:
            ch = text[i]
            i += 1
            was_latin, latin = latin, False
            if is_han(ch):
                reading = usual_readings().get(ch)
                if reading is None:
                    raise SystemExit(f"pinyin: no reading for {ch} (U+{ord(ch):04X})")
                out.append(reading)
            elif ch.isascii() and ch.isalnum():
                if was_latin:
                    out[-1] += ch
                else:
                    out.append(ch)
                latin = True
            elif not ch.isspace():
                out.append(",")
    return out


# The syllables of the numerals (零 to 十, 两, 百, 千, 万): 一 keeps its tone among them.
NUMERALS = {"ling2", "yi1", "er4", "liang3", "san1", "si4", "wu3", "liu4", "qi1", "ba1", "jiu3", "shi2",
            "bai3", "qian1", "wan4"}


def sandhi(said):
    """一 and 不 before another syllable: yi4 before tones 1-3, yi2 and bu2 before tone 4.
    Inside a number 一 keeps its own tone: after another numeral (十一, 二十一个, 一百零一)
    and before 十 (一百一十); at its start it changes before 百, 千, 万 (一百 yì bǎi)."""
    out = list(said)
    for k, s in enumerate(out[:-1]):
        after = out[k + 1]
        tone = after[-1] if re.fullmatch(r"[a-z]+[1-5]", after) else None
        if s == "yi1" and (after == "shi2" or (k > 0 and said[k - 1] in NUMERALS)):
            continue
        if s == "yi1" and tone in ("1", "2", "3"):
            out[k] = "yi4"
        elif s == "yi1" and tone == "4":
            out[k] = "yi2"
        elif s == "bu4" and tone == "4":
            out[k] = "bu2"
    return out


def to_pinyin(text):
    said = sandhi(syllables(text))
    line = " ".join(said).replace(" ,", ",")
    return re.sub(r",+", ",", line).strip(", ") or text
