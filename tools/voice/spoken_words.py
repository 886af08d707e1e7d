#!/usr/bin/env python3
"""Turns the gallery's speech.tsv (clip names) into the words a child hears, by each
language's texts.txt: "language<TAB>question<TAB>seed<TAB>words" a line, a pause as ",".

  build/src/tamu --headless --gallery out/ && tools/voice/spoken_words.py out/speech.tsv > out/spoken.tsv
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.environ.get("TAMU_ASSETS", os.path.join(HERE, "..", "..", "assets"))


def clip_texts(code, cache={}):
    if code not in cache:
        texts = {}
        with open(os.path.join(ASSETS, "voice", code, "texts.txt"), encoding="utf-8") as f:
            for line in f:
                name, _, text = line.rstrip("\n").partition("\t")
                texts[name] = text
        cache[code] = texts
    return cache[code]


def main(argv):
    if len(argv) != 1:
        sys.exit(__doc__)
    with open(argv[0], encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 4:
                continue
            code, question, seed, words = fields[:4]
            texts = clip_texts(code)
            said = [w if w == "," else texts.get(w, "<%s?>" % w) for w in words.split()]
            text = " ".join(said).replace(" ,", ",")
            print("%s\t%s\t%s\t%s" % (code, question, seed, text))


if __name__ == "__main__":
    main(sys.argv[1:])
