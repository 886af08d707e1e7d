#!/usr/bin/python3
"""Writes assets/fonts/NotoSansSC-Bold.otf: Debian's Noto Sans CJK SC Bold cut down to the
characters of the Chinese dictionary and of what the Chinese voice says (its captions,
voice/zh/texts.txt), the characters children's names are written with (zh_name_characters.txt
beside this tool, so a name typed with an input method can be shown) plus printable ASCII,
for numbers and signs mixed in, so the download
carries a few hundred glyphs, without hints, instead of the whole face. Run it after
make_strdata.py and make_voice.py --texts. The face keeps its CFF outlines, so it is an OpenType (.otf) file.

Usage: subset_cjk_font.py [ASSETS_DIR]
"""
import os
import sys
from xml.etree import ElementTree

from fontTools import subset
from fontTools.ttLib import TTCollection

SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
FACE = "Noto Sans CJK SC Bold"
OUTPUT = "fonts/NotoSansSC-Bold.otf"
DICTIONARIES = ["strData_zh.xml"]
SPOKEN_TEXTS = ["voice/zh/texts.txt"]  # "clip<TAB>text" lines (make_voice.py)
NAME_CHARACTERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "zh_name_characters.txt")


def name_characters():
    chars = set()
    with open(NAME_CHARACTERS, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                chars.update(line.strip())
    return chars
# What the game writes itself in Chinese: prices in yuan, jiao and fen (common/MoneyRegion.cpp).
WRITTEN_BY_THE_GAME = "\u5143\u89d2\u5206"  # 元角分


def used_characters(assets):
    chars = set(chr(c) for c in range(0x20, 0x7F)) | set(WRITTEN_BY_THE_GAME)
    for name in DICTIONARIES:
        for node in ElementTree.parse(os.path.join(assets, name)).getroot().iter("string"):
            chars.update(node.text or "")
    for name in SPOKEN_TEXTS:
        with open(os.path.join(assets, name), encoding="utf-8") as f:
            for line in f:
                chars.update(line.rstrip("\n").partition("\t")[2])
    chars.update(name_characters())
    chars.discard("\n")
    return chars


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    collection = TTCollection(SOURCE)
    font = next(f for f in collection.fonts if f["name"].getDebugName(4) == FACE)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    # No hints: the game draws its texts at 28 px and more, where unhinted outlines look the
    # same, and the hints are a sixth of the face's download.
    options.hinting = False
    subsetter = subset.Subsetter(options)
    chars = used_characters(assets)
    subsetter.populate(unicodes=sorted(ord(c) for c in chars))
    subsetter.subset(font)
    font.recalcTimestamp = False  # the same bytes on every run
    out = os.path.join(assets, OUTPUT)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    font.save(out, reorderTables=True)
    print("subset_cjk_font: %d characters, %d bytes" % (len(chars), os.path.getsize(out)))


if __name__ == "__main__":
    main()
