#!/usr/bin/python3
"""Writes assets/fonts/NotoSansSC-Bold-print.ttf: the game's Chinese face
(assets/fonts/NotoSansSC-Bold.otf, CFF outlines) with its outlines converted to TrueType
quadratic curves, for the printed worksheets: the PDF library reads only TrueType outlines.
The same glyphs and character map; the file's timestamp is kept fixed so the PDFs made
with it are the same bytes on every run. Run it after subset_cjk_font.py.

Usage: print_cjk_font.py [ASSETS_DIR]
"""
import os
import sys

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

SOURCE = "fonts/NotoSansSC-Bold.otf"
OUTPUT = "fonts/NotoSansSC-Bold-print.ttf"
MAX_ERROR = 1.0  # font units: the quadratic curves stay within this of the cubic ones


def convert(font):
    glyph_set = font.getGlyphSet()
    glyphs = {}
    for name in font.getGlyphOrder():
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(Cu2QuPen(pen, MAX_ERROR, reverse_direction=True))
        glyphs[name] = pen.glyph()
    del font["CFF "]
    if "VORG" in font:
        del font["VORG"]
    glyf = font["glyf"] = newTable("glyf")
    glyf.glyphOrder = font.getGlyphOrder()
    glyf.glyphs = glyphs
    font["loca"] = newTable("loca")
    maxp = font["maxp"]
    maxp.tableVersion = 0x00010000
    for field in ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
        setattr(maxp, field, 0)
    maxp.maxZones = 1
    maxp.maxComponentDepth = 0
    font["head"].glyphDataFormat = 0
    font["head"].indexToLocFormat = 0
    post = font["post"]
    post.formatType = 2.0
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = font.getGlyphOrder()
    font.sfntVersion = "\x00\x01\x00\x00"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    font = TTFont(os.path.join(assets, SOURCE))
    convert(font)
    font.recalcTimestamp = False  # the same bytes on every run
    out = os.path.join(assets, OUTPUT)
    font.save(out, reorderTables=True)
    print("print_cjk_font: %d glyphs, %d bytes" % (len(font.getGlyphOrder()), os.path.getsize(out)))


if __name__ == "__main__":
    main()
