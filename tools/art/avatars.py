#!/usr/bin/python3
"""The children's avatars: eight friendly animal faces on round coloured tiles, one per
profile ("avatar0.png" ... "avatar7.png", 220 x 220 single files). Each animal differs by
its silhouette (ears, beak, mask), not only by its colour, so a child finds its own at a
glance."""
import palette as pal
from draw import Svg, circle, ellipse, path, polygon_d, f
from pipeline import asset
from pathd import Path

SIZE = 220
C = SIZE / 2

# name, tile colour, face colour, inner colour (muzzle, ears)
ANIMALS = [
    ("cat", pal.BTN_ORANGE, "#FFB347", "#FFE2B8"),
    ("dog", pal.BTN_BLUE, "#C68B59", "#F1D3B3"),
    ("rabbit", pal.BTN_PURPLE, "#F4F4F4", "#FFC6DA"),
    ("bear", pal.BTN_GREEN, "#9A6A43", "#D9B48C"),
    ("fox", pal.BTN_TEAL, "#F07A2A", "#FFFFFF"),
    ("panda", pal.BTN_RED, "#FFFFFF", "#2E2E38"),
    ("owl", "#8A5A2B", "#B7865A", "#F6E3C4"),
    ("frog", "#2F6FA8", "#6DCB5A", "#E9F8D8"),
]


def line(colour):
    return pal.darker(colour, 0.35)


def eyes(y, dx=30, r=13, iris="#2B2B33"):
    out = ""
    for side in (-1, 1):
        out += circle(C + side * dx, y, r, fill=pal.WHITE, stroke=line("#888888"), sw=3)
        out += circle(C + side * dx + 2, y + 2, r * 0.55, fill=iris, stroke=None)
        out += circle(C + side * dx + 5, y - 3, r * 0.2, fill=pal.WHITE, stroke=None)
    return out


def smile(y, w=22, colour="#5A3A2A"):
    d = Path().M(C - w, y).Q(C, y + w * 0.8, C + w, y)
    return path(d, stroke=colour, sw=5)


def nose(y, colour="#5A3A2A", r=9):
    return ellipse(C, y, r * 1.3, r, fill=colour, stroke=None)


def round_face(face, r=72, cy=C + 12):
    return circle(C, cy, r, fill=face, stroke=line(face), sw=5)


def ear(points, fill, stroke):
    d = polygon_d(points)
    return path(d, fill=fill, stroke=stroke, sw=5)


def cat(face, inner):
    out = ""
    for side in (-1, 1):
        out += ear([(C + side * 70, 100), (C + side * 62, 26), (C + side * 20, 68)], face, line(face))
        out += ear([(C + side * 58, 88), (C + side * 56, 46), (C + side * 32, 70)], inner, inner)
    out += round_face(face)
    out += ellipse(C, C + 40, 34, 24, fill=inner, stroke=None)
    out += eyes(C - 2, iris="#3A7D2A") + nose(C + 26, "#E86A8A", 7) + smile(C + 36, 14)
    for side in (-1, 1):
        for dy in (-6, 6):
            out += path(Path().M(C + side * 38, C + 34 + dy).L(C + side * 74, C + 30 + dy * 2),
                        stroke=line(face), sw=3)
    return out


def dog(face, inner):
    out = round_face(face)
    for side in (-1, 1):  # floppy ears hanging down the sides
        out += ellipse(C + side * 70, C + 8, 24, 50, fill=line(face), stroke=line(line(face)), sw=4,
                       extra='transform="rotate(%d %s %s)"' % (side * 18, f(C + side * 70), f(C + 8)))
    out += ellipse(C, C + 40, 38, 30, fill=inner, stroke=None)
    out += eyes(C - 4) + nose(C + 28, "#2B2B33", 11) + smile(C + 44, 16)
    return out


def rabbit(face, inner):
    out = ""
    for side in (-1, 1):  # long upright ears
        out += ellipse(C + side * 30, 52, 20, 52, fill=face, stroke=line("#BBBBBB"), sw=5)
        out += ellipse(C + side * 30, 56, 10, 38, fill=inner, stroke=None)
    out += round_face(face, 68, C + 24)
    out += eyes(C + 10, 28, 12) + nose(C + 38, "#E86A8A", 7) + smile(C + 48, 12)
    out += path(Path().M(C, C + 44).V(C + 52), stroke="#5A3A2A", sw=4)
    return out


def bear(face, inner):
    out = ""
    for side in (-1, 1):
        out += circle(C + side * 58, 62, 26, fill=face, stroke=line(face), sw=5)
        out += circle(C + side * 58, 62, 13, fill=inner, stroke=None)
    out += round_face(face)
    out += ellipse(C, C + 38, 36, 28, fill=inner, stroke=None)
    out += eyes(C - 4, 30, 11) + nose(C + 26, "#3A2A20", 10) + smile(C + 42, 14)
    return out


def fox(face, inner):
    out = ""
    for side in (-1, 1):  # tall pointed ears
        out += ear([(C + side * 74, 92), (C + side * 70, 14), (C + side * 22, 64)], face, line(face))
        out += ear([(C + side * 62, 80), (C + side * 62, 36), (C + side * 36, 64)], "#3A2A20", "#3A2A20")
    # a pointed face with white cheeks
    d = (Path().M(C - 80, C - 10).Q(C - 60, C + 60, C, C + 82).Q(C + 60, C + 60, C + 80, C - 10)
         .Q(C, C - 70, C - 80, C - 10).Z())
    out += path(d, fill=face, stroke=line(face), sw=5)
    d = (Path().M(C - 70, C + 8).Q(C - 40, C + 50, C, C + 78).Q(C + 40, C + 50, C + 70, C + 8)
         .Q(C, C + 30, C - 70, C + 8).Z())
    out += path(d, fill=inner, stroke=None)
    out += eyes(C - 6, 30, 11, "#6B3A10") + nose(C + 60, "#2B2B33", 9)
    return out


def panda(face, inner):
    out = ""
    for side in (-1, 1):
        out += circle(C + side * 58, 62, 26, fill=inner, stroke=line(inner), sw=4)
    out += round_face(face, 74)
    out += circle(C, C + 12, 74, fill="none", stroke="#9AA0A8", sw=5)
    for side in (-1, 1):  # the dark eye patches
        out += ellipse(C + side * 30, C, 22, 28, fill=inner, stroke=None,
                       extra='transform="rotate(%d %s %s)"' % (side * -25, f(C + side * 30), f(C)))
        out += circle(C + side * 30, C - 2, 9, fill=pal.WHITE, stroke=None)
        out += circle(C + side * 31, C - 1, 5, fill=inner, stroke=None)
    out += nose(C + 28, inner, 9) + smile(C + 40, 12, inner)
    return out


def owl(face, inner):
    out = ""
    for side in (-1, 1):  # ear tufts
        out += ear([(C + side * 64, 80), (C + side * 74, 30), (C + side * 30, 56)], face, line(face))
    out += ellipse(C, C + 14, 76, 72, fill=face, stroke=line(face), sw=5)
    for side in (-1, 1):  # big round eye discs
        out += circle(C + side * 32, C - 2, 30, fill=inner, stroke=line(inner), sw=3)
    out += eyes(C - 2, 32, 18, "#2B2B33")
    out += ear([(C - 12, C + 30), (C + 12, C + 30), (C, C + 52)], pal.SUN, line(pal.SUN))  # the beak
    return out


def frog(face, inner):
    out = ellipse(C, C + 26, 86, 62, fill=face, stroke=line(face), sw=5)
    for side in (-1, 1):  # eyes on top of the head
        out += circle(C + side * 44, C - 36, 30, fill=face, stroke=line(face), sw=5)
        out += circle(C + side * 44, C - 36, 19, fill=pal.WHITE, stroke=None)
        out += circle(C + side * 46, C - 34, 10, fill="#2B2B33", stroke=None)
        out += circle(C + side * 49, C - 39, 3.5, fill=pal.WHITE, stroke=None)
        out += circle(C + side * 52, C + 30, 10, fill="#FF9AAE", stroke=None, extra='opacity="0.7"')
    d = Path().M(C - 50, C + 30).Q(C, C + 76, C + 50, C + 30)
    out += path(d, stroke=line(face), sw=6)
    return out


DRAW = {"cat": cat, "dog": dog, "rabbit": rabbit, "bear": bear, "fox": fox, "panda": panda, "owl": owl,
        "frog": frog}


def main():
    for index, (name, tile, face, inner) in enumerate(ANIMALS):
        s = Svg(SIZE, SIZE)
        s.add(circle(C, C, C - 6, fill=tile, stroke=line(tile), sw=6))
        s.add(circle(C, C - 24, C - 40, fill=pal.WHITE, stroke=None, extra='opacity="0.12"'))
        s.add(DRAW[name](face, inner))
        s.write_png(asset("avatar%d.png" % index))


if __name__ == "__main__":
    main()
