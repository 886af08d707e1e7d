#!/usr/bin/python3
"""The level map's bitmap font "level/prim30.fnt" and its page "level/prim30.png".

Each digit of the bundled Liberation Sans Bold (assets/fonts/) is drawn by ImageMagick
at size 36 into a cell of one line height, and the cells are set side by side on one
page. The .fnt text lists every cell with the font's own advance width, so numbers are
spaced as the font means them. Glyphs are white: the map tints them brown.
"""
import math
import os
import subprocess
import tempfile

import fontmetrics
from pipeline import asset

CONVERT = "/usr/bin/convert"
FONT = os.path.join(os.path.dirname(asset("fonts/x")), "LiberationSans-Bold.ttf")
SIZE = 36   # drawn a little larger than the name says: the map shows it at 1.5 for small fingers
LINE_HEIGHT = 42
BASE = 33     # baseline from the top of the line
PAD = 2       # room on each side for anti-aliased edges
CHARS = "0123456789"
PNG_OPTIONS = ["-strip", "-define", "png:exclude-chunks=date,time"]


def advance(ch):
    return fontmetrics._Font(FONT).width(ch, SIZE)


def render_cell(ch, width, path):
    subprocess.run([CONVERT, "-size", "%dx%d" % (width, LINE_HEIGHT), "xc:none", "-font", FONT,
                    "-pointsize", str(SIZE), "-fill", "white", "-annotate", "+%d+%d" % (PAD, BASE), ch]
                   + PNG_OPTIONS + [path], check=True)


def main():
    page = asset("level/prim30.png")
    cells, lines, x = [], [], 0
    with tempfile.TemporaryDirectory() as tmp:
        for i, ch in enumerate(CHARS):
            adv = advance(ch)
            width = int(math.ceil(adv)) + 2 * PAD
            path = os.path.join(tmp, "c%02d.png" % i)
            render_cell(ch, width, path)
            cells.append(path)
            lines.append("char id=%d x=%d y=0 width=%d height=%d xoffset=%d yoffset=0 xadvance=%d page=0 chnl=15"
                         % (ord(ch), x, width, LINE_HEIGHT, -PAD, round(adv)))
            x += width
        subprocess.run([CONVERT] + cells + ["-background", "none", "+append"] + PNG_OPTIONS + [page], check=True)
    header = ['info face="Liberation Sans" size=%d bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 '
              'aa=1 padding=0,0,0,0 spacing=0,0' % SIZE,
              "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0" % (LINE_HEIGHT, BASE, x,
                                                                                   LINE_HEIGHT),
              'page id=0 file="prim30.png"',
              "chars count=%d" % len(CHARS)]
    with open(asset("level/prim30.fnt"), "w", encoding="ascii") as out:
        out.write("\n".join(header + lines) + "\n")


if __name__ == "__main__":
    main()
