#!/usr/bin/python3
"""Pictures of the counting and comparing questions, as frames of the question sheets.

fruits "f0.png" ... "f9.png" (96 x 96, both sheets, shown smaller), number boxes "box0.png" ... "box3.png"
(56 x 56, a light face for a black number), the sweet "t3.png" (70 x 70), the line
figures "triangle0.png" ... "triangle11.png", the cube stacks "cube1.png" ... "cube12.png"
and the odd-one-out sets "1_0.png" ... "10_3.png" with their heading "selectDiff_q.png".
The figures, stacks and sets are drawn from the descriptions in data/, which the unit
tests read as well, so what a test proves about the data holds for the pictures.
"""
import math

import palette as pal
from draw import (Svg, circle, ellipse, f, group, path, polygon_d, rrect, star_d, text)
from pathd import Path
from question_frames import GRADE_1 as G1, GRADE_2 as G2, SKILLS, load_data as load, write

def line(c, amount=0.35):
    return pal.darker(c, amount)


# ----------------------------------------------------------------------------
# Fruits: each drawn around (cx, cy) in a box of about 2s x 2s, distinct silhouettes
# ----------------------------------------------------------------------------
LEAF_GREEN = "#4CAF50"
STEM = "#7A4A26"


def leaf(x, y, s, angle):
    d = Path(around=(0, 0), unit=s).M(0, 0).C(0.3, -0.45, 0.8, -0.4, 1, 0).C(0.8, 0.3, 0.3, 0.35, 0, 0).Z()
    return group(path(d, fill=LEAF_GREEN, stroke=line(LEAF_GREEN), sw=s * 0.12),
                 transform="translate(%s,%s) rotate(%s)" % (f(x), f(y), f(angle)))


def shine(x, y, rx, ry, angle=-30):
    return group(ellipse(0, 0, rx, ry, fill="#FFFFFF", extra='opacity="0.45"'),
                 transform="translate(%s,%s) rotate(%s)" % (f(x), f(y), f(angle)))


def apple(cx, cy, s, colour="#E53935"):
    sw = max(2.5, s * 0.11)
    d = (Path(around=(cx, cy), unit=s).M(0, -0.62)
         .C(0.35, -0.95, 1.05, -0.7, 0.9, 0.05)
         .C(0.8, 0.75, 0.35, 0.92, 0, 0.75)
         .C(-0.35, 0.92, -0.8, 0.75, -0.9, 0.05)
         .C(-1.05, -0.7, -0.35, -0.95, 0, -0.62).Z())
    stem = Path(around=(cx, cy), unit=s).M(0, -0.6).Q(0.05, -0.95, 0.2, -1.05)
    return (path(stem, stroke=STEM, sw=sw * 1.2) +
            leaf(cx + s * 0.12, cy - s * 0.8, s * 0.55, -30) +
            path(d, fill=colour, stroke=line(colour), sw=sw) +
            shine(cx - s * 0.45, cy - s * 0.2, s * 0.16, s * 0.28, 20))


def pear(cx, cy, s, colour="#9CCC3C"):
    sw = max(2.5, s * 0.11)
    d = (Path(around=(cx, cy), unit=s).M(0, -0.85)
         .C(0.35, -0.85, 0.3, -0.3, 0.62, 0.1)
         .C(0.95, 0.5, 0.6, 0.98, 0, 0.95)
         .C(-0.6, 0.98, -0.95, 0.5, -0.62, 0.1)
         .C(-0.3, -0.3, -0.35, -0.85, 0, -0.85).Z())
    return (path(Path(around=(cx, cy), unit=s).M(0, -0.8).L(0.1, -1.05), stroke=STEM, sw=sw * 1.2) +
            leaf(cx + s * 0.1, cy - s * 0.95, s * 0.45, -15) +
            path(d, fill=colour, stroke=line(colour), sw=sw) +
            shine(cx - s * 0.35, cy + s * 0.3, s * 0.14, s * 0.26, 15))


def banana(cx, cy, s, colour="#FFD54F"):
    sw = max(2.5, s * 0.11)
    d = (Path(around=(cx, cy), unit=s).M(-0.85, -0.7)
         .C(-0.8, 0.6, 0.5, 0.95, 0.95, 0.2)
         .C(0.35, 0.2, -0.35, 0.05, -0.85, -0.7).Z())
    return (path(d, fill=colour, stroke=line(colour, 0.45), sw=sw) +
            circle(cx - s * 0.85, cy - s * 0.72, s * 0.1, fill=STEM) +
            circle(cx + s * 0.95, cy + s * 0.2, s * 0.08, fill=STEM))


def cherries(cx, cy, s, colour="#C62828"):
    sw = max(2.5, s * 0.1)
    top = (cx + s * 0.15, cy - s * 0.85)
    # Both stalks meet at the top, where the leaf sits.
    stalk = lambda x, y, qx, qy: path(Path(around=(cx, cy), unit=s).M(x, y).Q(qx, qy, 0.15, -0.85),
                                      stroke="#558B2F", sw=sw)
    return (stalk(-0.45, 0.2, -0.3, -0.5) + stalk(0.5, 0.35, 0.45, -0.4) +
            leaf(top[0], top[1], s * 0.55, -10) +
            circle(cx - s * 0.45, cy + s * 0.45, s * 0.42, fill=colour, stroke=line(colour), sw=sw) +
            circle(cx + s * 0.5, cy + s * 0.58, s * 0.42, fill=colour, stroke=line(colour), sw=sw) +
            shine(cx - s * 0.58, cy + s * 0.33, s * 0.08, s * 0.14) +
            shine(cx + s * 0.37, cy + s * 0.46, s * 0.08, s * 0.14))


def grapes(cx, cy, s, colour="#8E44AD"):
    sw = max(2, s * 0.08)
    r = s * 0.27
    spots = [(-0.52, -0.38), (0, -0.42), (0.52, -0.38), (-0.27, 0.04), (0.27, 0.04), (0, 0.46)]
    parts = [path(Path(around=(cx, cy), unit=s).M(0, -0.6).L(0.1, -0.95), stroke=STEM, sw=sw * 1.3),
             leaf(cx + s * 0.08, cy - s * 0.82, s * 0.55, -20)]
    for dx, dy in spots:
        parts.append(circle(cx + dx * s, cy + dy * s + s * 0.1, r, fill=colour, stroke=line(colour), sw=sw))
        parts.append(circle(cx + dx * s - r * 0.35, cy + dy * s + s * 0.1 - r * 0.35, r * 0.22, fill="#FFFFFF",
                            extra='opacity="0.45"'))
    return "".join(parts)


def orange(cx, cy, s, colour="#FB8C00"):
    sw = max(2.5, s * 0.11)
    dots = "".join(circle(cx + dx * s, cy + dy * s, s * 0.05, fill=line(colour, 0.2))
                   for dx, dy in ((0.35, 0.2), (-0.3, 0.35), (0.1, 0.5), (0.45, -0.2), (-0.1, 0.05)))
    return (circle(cx, cy + s * 0.08, s * 0.85, fill=colour, stroke=line(colour), sw=sw) + dots +
            leaf(cx, cy - s * 0.75, s * 0.6, -40) + circle(cx, cy - s * 0.74, s * 0.08, fill=STEM) +
            shine(cx - s * 0.4, cy - s * 0.2, s * 0.14, s * 0.24, 30))


def strawberry(cx, cy, s, colour="#E53950"):
    sw = max(2.5, s * 0.1)
    d = (Path(around=(cx, cy), unit=s).M(-0.85, -0.45)
         .C(-0.9, 0.3, -0.2, 0.95, 0, 0.95)
         .C(0.2, 0.95, 0.9, 0.3, 0.85, -0.45)
         .C(0.6, -0.75, -0.6, -0.75, -0.85, -0.45).Z())
    seeds = "".join(ellipse(cx + dx * s, cy + dy * s, s * 0.05, s * 0.08, fill="#FFF59D")
                    for dx, dy in ((-0.45, -0.1), (0, -0.15), (0.45, -0.1), (-0.22, 0.25), (0.22, 0.25),
                                   (0, 0.6)))
    crown = polygon_d([(cx - s * 0.6, cy - s * 0.55), (cx - s * 0.3, cy - s * 0.62), (cx - s * 0.2, cy - s * 0.95),
                       (cx, cy - s * 0.68), (cx + s * 0.2, cy - s * 0.95), (cx + s * 0.3, cy - s * 0.62),
                       (cx + s * 0.6, cy - s * 0.55), (cx, cy - s * 0.4)])
    return (path(d, fill=colour, stroke=line(colour), sw=sw) + seeds +
            path(crown, fill=LEAF_GREEN, stroke=line(LEAF_GREEN), sw=sw * 0.8))


def watermelon(cx, cy, s, colour="#EF5350"):
    """A slice: a half disc, flat side up, green rind at the bottom."""
    sw = max(2.5, s * 0.1)
    top = cy - s * 0.35
    rind = "#43A047"
    outer = Path(around=(cx, top), unit=s).M(-1, 0).A(1, 1, 1, 0).Z()
    inner = Path(around=(cx, top), unit=s).M(-0.8, 0).A(0.8, 0.8, 0.8, 0).Z()
    pips = "".join(ellipse(cx + dx * s, top + dy * s, s * 0.06, s * 0.1, fill="#3A2A1A")
                   for dx, dy in ((-0.4, 0.2), (0, 0.3), (0.4, 0.2), (-0.2, 0.5), (0.2, 0.5)))
    return (path(outer, fill=rind, stroke=line(rind), sw=sw) + path(inner, fill=colour) + pips +
            path(Path(around=(cx, top), unit=s).M(-1, 0).L(1, 0), stroke=line(colour, 0.2), sw=sw * 0.6))


def lemon(cx, cy, s, colour="#FFEE58"):
    sw = max(2.5, s * 0.11)
    d = (Path(around=(cx, cy), unit=s).M(-1, 0.05)
         .Q(-0.75, -0.7, 0, -0.62)
         .Q(0.75, -0.7, 1, 0.05)
         .Q(0.75, 0.75, 0, 0.68)
         .Q(-0.75, 0.75, -1, 0.05).Z())
    return (path(d, fill=colour, stroke=line(colour, 0.45), sw=sw) +
            shine(cx - s * 0.3, cy - s * 0.25, s * 0.25, s * 0.1, -10))


def pineapple(cx, cy, s, colour="#FFB300"):
    sw = max(2.5, s * 0.1)
    body = ellipse(cx, cy + s * 0.3, s * 0.55, s * 0.68, fill=colour, stroke=line(colour), sw=sw)
    cross = ""
    for k in (-1, 0, 1):
        shift = k * s * 0.3
        cross += path(Path().M(cx - s * 0.45 + shift, cy - s * 0.2).L(cx + s * 0.15 + shift, cy + s * 0.9),
                      stroke=line(colour, 0.25), sw=sw * 0.5)
        cross += path(Path().M(cx + s * 0.45 + shift, cy - s * 0.2).L(cx - s * 0.15 + shift, cy + s * 0.9),
                      stroke=line(colour, 0.25), sw=sw * 0.5)
    clip_id = "pine%d" % int(cx * 1000 + cy)
    cross = '<clipPath id="%s">%s</clipPath><g clip-path="url(#%s)">%s</g>' % (
        clip_id, ellipse(cx, cy + s * 0.3, s * 0.5, s * 0.63), clip_id, cross)
    crown = polygon_d([(cx - s * 0.45, cy - s * 0.3), (cx - s * 0.5, cy - s * 0.75), (cx - s * 0.18, cy - s * 0.5),
                       (cx, cy - s * 1.0), (cx + s * 0.18, cy - s * 0.5), (cx + s * 0.5, cy - s * 0.75),
                       (cx + s * 0.45, cy - s * 0.3)])
    return path(crown, fill=LEAF_GREEN, stroke=line(LEAF_GREEN), sw=sw * 0.8) + body + cross


FRUITS = [apple, banana, cherries, grapes, orange, pear, strawberry, watermelon, lemon, pineapple]


def fruits():
    """Each fruit fills its 96 x 96 picture inside a light rim, so that dark fruits (grapes,
    cherries) stand out on the board as well as light ones. The questions show them as
    large as their grid allows (58 on the counting grid, up to 88 in the fruit square), so
    the picture is drawn at the largest size and only ever scaled down."""
    for i, draw_fruit in enumerate(FRUITS):
        s = Svg(96, 96)
        s.add(draw_fruit(48, 48, 41))
        s.rim_everything(pal.COUNTED_RIM, 5)  # about 3 units where the fruit is shown smallest
        write(s, "f%d.png" % i, [G1, G2, SKILLS])


# ----------------------------------------------------------------------------
# Number boxes and the sweet
# ----------------------------------------------------------------------------
BOX_COLOURS = ["#FFE082", "#90CAF9", "#F8BBD0", "#A5D6A7"]


def boxes():
    for i, colour in enumerate(BOX_COLOURS):
        s = Svg(56, 56)
        pal.require_contrast("#000000", colour, 7, what="number on a box")
        # 4 units in from the picture's edges, where the light rim goes
        s.add(rrect(6, 11, 44, 41, 8, fill=colour, stroke=line(colour, 0.45), sw=3))
        lid = pal.darker(colour, 0.12)
        s.add(rrect(4.5, 6, 47, 11, 5, fill=lid, stroke=line(colour, 0.45), sw=3))
        s.add(rrect(24, 6, 8, 11, 2, fill=line(colour, 0.3)))
        s.rim_everything(pal.COUNTED_RIM, pal.COUNTED_RIM_WIDTH)
        sheets = [G1, G2] if i in (1, 2) else [G1]
        write(s, "box%d.png" % i, sheets)


def sweet():
    """A wrapped sweet filling its 70 x 70 picture: it is shown at 0.8 on a 60-unit grid."""
    s = Svg(70, 70)
    body = "#FF5C8A"
    wrap = "#FFC1D6"
    for side in (-1, 1):
        pts = [(35 + side * 16, 35), (35 + side * 34, 15), (35 + side * 30, 35), (35 + side * 34, 55)]
        s.add(path(polygon_d(pts), fill=wrap, stroke=line(body), sw=3))
    s.add(circle(35, 35, 22, fill=body, stroke=line(body), sw=3.5))
    for dy in (-6, 7):
        s.add(path(Path().M(20, 35 + dy).Q(35, 20 + dy, 50, 35 + dy), stroke="#FFFFFF", sw=4.5, extra='opacity="0.85"'))
    s.rim_everything(pal.COUNTED_RIM, pal.COUNTED_RIM_WIDTH)
    write(s, "t3.png", [G2])


# ----------------------------------------------------------------------------
# Line figures: count the triangles
# ----------------------------------------------------------------------------
def triangles():
    data = load("triangles.json")
    w, h = data["width"], data["height"]
    ink = "#1E4C8C"
    card = pal.PAPER
    pal.require_contrast(ink, card, 7, what="triangle lines")
    for i, segments in enumerate(data["figures"]):
        s = Svg(w, h)
        s.shadow(rrect(4, 4, w - 8, h - 12, 28), dy=5)
        s.add(rrect(4, 4, w - 8, h - 12, 28, fill=card, stroke=pal.PAPER_EDGE, sw=5))
        xs = [v for seg in segments for v in (seg[0], seg[2])]
        ys = [v for seg in segments for v in (seg[1], seg[3])]
        s.add(group("".join(path(Path().M(x1, y1).L(x2, y2), stroke=ink, sw=7)
                            for x1, y1, x2, y2 in segments)))
        assert min(xs) >= 20 and max(xs) <= w - 20 and min(ys) >= 20 and max(ys) <= h - 20, i
        write(s, "triangle%d.png" % i, [G2])


# ----------------------------------------------------------------------------
# Cube stacks in isometric view
# ----------------------------------------------------------------------------
CUBE_COLOURS = ["#FF8A3D", "#3D8BFF", "#38B54A", "#A66BFF", "#FF5FA2", "#FFC61A"]
COS30 = math.cos(math.radians(30))


def cube_faces(x, y, s, colour):
    """One cube whose top-back corner projects to (x, y); top, left and right faces."""
    dx, dy = s * COS30, s / 2
    top = [(x, y), (x + dx, y + dy), (x, y + 2 * dy), (x - dx, y + dy)]
    left = [(x - dx, y + dy), (x, y + 2 * dy), (x, y + 2 * dy + s), (x - dx, y + dy + s)]
    right = [(x, y + 2 * dy), (x + dx, y + dy), (x + dx, y + dy + s), (x, y + 2 * dy + s)]
    edge = pal.darker(colour, 0.5)
    sw = max(3, s * 0.05)
    return (path(polygon_d(top), fill=pal.lighter(colour, 0.35), stroke=edge, sw=sw) +
            path(polygon_d(left), fill=colour, stroke=edge, sw=sw) +
            path(polygon_d(right), fill=pal.darker(colour, 0.22), stroke=edge, sw=sw))


def cubes():
    data = load("cubes.json")
    for n, stack in enumerate(data["stacks"]):
        heights = stack["heights"]
        cells = [(r, c, heights[r][c]) for r in range(len(heights)) for c in range(len(heights[r]))]
        rows, cols = len(heights), max(len(row) for row in heights)
        top = max(hh for _, _, hh in cells)
        # the biggest cube size that keeps the stack within 560 x 440
        span_w = (rows + cols) * COS30
        span_h = (rows + cols) / 2 + top
        s = min(92, 540 / span_w, 420 / span_h)
        w = int(math.ceil(span_w * s)) + 40
        h = int(math.ceil(span_h * s)) + 40
        ox = 20 + rows * COS30 * s  # screen x of the back corner (row 0, column 0)
        oy = 20
        svg = Svg(w, h)
        colour = CUBE_COLOURS[n % len(CUBE_COLOURS)]
        # floor shadow under the footprint
        floor = []
        for r, c, hh in cells:
            fx = ox + (c - r) * COS30 * s
            fy = oy + (c + r) / 2 * s + top * s
            floor.append(path(polygon_d([(fx, fy), (fx + COS30 * s, fy + s / 2), (fx, fy + s),
                                         (fx - COS30 * s, fy + s / 2)]), fill="#000000"))
        svg.add(group("".join(floor), transform="translate(0,6)", opacity=0.25,
                      extra='filter="%s"' % svg.blur(5)))
        # painter's order: back to front (row + column + level grows towards the viewer)
        blocks = sorted((r + c + z, r, c, z) for r, c, hh in cells for z in range(hh))
        for _, r, c, z in blocks:
            x = ox + (c - r) * COS30 * s
            y = oy + (c + r) / 2 * s + (top - z - 1) * s
            svg.add(cube_faces(x, y, s, colour))
        write(svg, "cube%d.png" % stack["picture"], [G1])


# ----------------------------------------------------------------------------
# Odd one out: four cards per set, drawn from their descriptions
# ----------------------------------------------------------------------------
COLOURS = {"red": "#E53935", "orange": "#FB8C00", "blue": "#2F80ED", "yellow": "#FFD23F", "pink": "#FF6FAE",
           "teal": "#16A99A", "green": "#8BC34A"}
CARD_W, CARD_H = 240, 176


def fish(cx, cy, s, colour, facing, detail):
    s *= 0.9  # the tail reaches further than the other items
    sw = max(3, s * 0.08)
    body = ellipse(cx, cy, s * 0.75, s * 0.48, fill=colour, stroke=line(colour), sw=sw)
    tail = path(polygon_d([(cx - s * 0.6, cy), (cx - s * 1.15, cy - s * 0.45), (cx - s * 1.15, cy + s * 0.45)]),
                fill=colour, stroke=line(colour), sw=sw)
    fin = path(polygon_d([(cx - s * 0.1, cy - s * 0.42), (cx + s * 0.25, cy - s * 0.7), (cx + s * 0.35, cy - s * 0.4)]),
               fill=line(colour, 0.1), stroke=line(colour), sw=sw * 0.8)
    stripes = ""
    if detail == "stripes":
        clip = "fishclip%d%d" % (int(cx), int(cy))
        bands = "".join(rrect(cx + k * s * 0.32 - s * 0.08, cy - s * 0.6, s * 0.16, s * 1.2, 0, fill="#FFFFFF")
                        for k in (-1, 0, 1))
        stripes = '<clipPath id="%s">%s</clipPath><g clip-path="url(#%s)" opacity="0.85">%s</g>' % (
            clip, ellipse(cx, cy, s * 0.72, s * 0.45), clip, bands)
    eye = circle(cx + s * 0.42, cy - s * 0.1, s * 0.12, fill="#FFFFFF", stroke=line(colour), sw=sw * 0.6) + \
        circle(cx + s * 0.45, cy - s * 0.1, s * 0.06, fill="#222222")
    smile = path(Path(around=(cx, cy), unit=s).M(0.5, 0.15).Q(0.6, 0.22, 0.68, 0.1), stroke=line(colour, 0.5),
                 sw=sw * 0.7)
    art = fin + tail + body + stripes + eye + smile
    if facing == "left":
        art = group(art, transform="translate(%s,0) scale(-1,1)" % f(2 * cx))
    return art


def ball(cx, cy, s, colour, facing, detail):
    sw = max(3, s * 0.07)
    r = s * 0.85
    clip = "ballclip%d%d%d" % (int(cx), int(cy), int(s))
    bands = (rrect(cx - r, cy - r * 0.22, 2 * r, r * 0.44, 0, fill="#FFFFFF") +
             rrect(cx - r * 0.22, cy - r, r * 0.44, 2 * r, 0, fill=pal.SUN))
    return (circle(cx, cy, r, fill=colour) +
            '<clipPath id="%s">%s</clipPath><g clip-path="url(#%s)">%s</g>' % (clip, circle(cx, cy, r), clip, bands) +
            circle(cx, cy, r, stroke=line(colour), sw=sw) +
            shine(cx - r * 0.45, cy - r * 0.45, r * 0.16, r * 0.26, 40))


def face(cx, cy, s, colour, facing, detail):
    sw = max(3, s * 0.07)
    r = s * 0.85
    ink = "#3A2A1A"
    if detail == "smile":
        mouth = Path(around=(cx, cy), unit=r).M(-0.45, 0.25).Q(0, 0.75, 0.45, 0.25)
    else:
        mouth = Path(around=(cx, cy), unit=r).M(-0.45, 0.55).Q(0, 0.05, 0.45, 0.55)
    return (circle(cx, cy, r, fill=colour, stroke=line(colour, 0.4), sw=sw) +
            ellipse(cx - r * 0.33, cy - r * 0.2, r * 0.1, r * 0.16, fill=ink) +
            ellipse(cx + r * 0.33, cy - r * 0.2, r * 0.1, r * 0.16, fill=ink) +
            path(mouth, stroke=ink, sw=sw * 1.5))


def star(cx, cy, s, colour, facing, detail):
    return path(star_d(cx, cy + s * 0.06, s * 0.9, 0.48), fill=colour, stroke=line(colour), sw=max(3, s * 0.08))


def heart(cx, cy, s, colour, facing, detail):
    d = (Path(around=(cx, cy), unit=s).M(0, 0.8)
         .C(-1.2, 0, -0.6, -1.0, 0, -0.35)
         .C(0.6, -1.0, 1.2, 0, 0, 0.8).Z())
    return path(d, fill=colour, stroke=line(colour), sw=max(3, s * 0.08))


def ladybird(cx, cy, s, colour, facing, detail):
    sw = max(3, s * 0.07)
    ink = "#2B2B2B"
    spots = {"4 spots": [(-0.4, -0.1), (0.4, -0.1), (-0.35, 0.4), (0.35, 0.4)],
             "6 spots": [(-0.45, -0.2), (0.45, -0.2), (-0.5, 0.25), (0.5, 0.25), (-0.25, 0.6), (0.25, 0.6)]}[detail]
    legs = "".join(path(Path().M(cx + side * s * 0.5, cy + k * s * 0.3)
                        .L(cx + side * s * 1.0, cy + k * s * 0.4 - s * 0.05), stroke=ink, sw=sw)
                   for side in (-1, 1) for k in (-0.6, 0.3, 1.1))
    head = circle(cx, cy - s * 0.6, s * 0.35, fill=ink)
    antennae = "".join(path(Path().M(cx + side * s * 0.12, cy - s * 0.85)
                            .Q(cx + side * s * 0.2, cy - s * 1.05, cx + side * s * 0.4, cy - s * 1.05),
                            stroke=ink, sw=sw * 0.8)
                       for side in (-1, 1))
    shell = ellipse(cx, cy + s * 0.15, s * 0.72, s * 0.68, fill=colour, stroke=ink, sw=sw)
    middle = path(Path(around=(cx, cy), unit=s).M(0, -0.5).L(0, 0.83), stroke=ink, sw=sw)
    dots = "".join(circle(cx + dx * s, cy + dy * s, s * 0.13, fill=ink) for dx, dy in spots)
    return legs + antennae + head + shell + middle + dots


def cup(cx, cy, s, colour, facing, detail):
    sw = max(3, s * 0.08)
    body = path(Path(around=(cx, cy), unit=s).M(-0.7, -0.6).L(0.7, -0.6)
                .Q(0.68, 0.7, 0.3, 0.75).L(-0.3, 0.75)
                .Q(-0.68, 0.7, -0.7, -0.6).Z(),
                fill=colour, stroke=line(colour), sw=sw)
    handle = ""
    if detail == "handle":
        loop = Path(around=(cx, cy), unit=s).M(0.66, -0.35).C(1.25, -0.45, 1.25, 0.45, 0.6, 0.35)
        handle = path(loop, stroke=line(colour), sw=sw * 3) + path(loop, stroke=colour, sw=sw * 1.6)
    saucer = ellipse(cx, cy + s * 0.8, s * 1.0, s * 0.16, fill=pal.lighter(colour, 0.5), stroke=line(colour), sw=sw)
    steam = "".join(path(Path(around=(cx + k * s * 0.3, cy), unit=s).M(0, -0.75)
                         .q(0.12, -0.1, 0, -0.2).q(-0.12, -0.1, 0, -0.2), stroke="#B0BEC5", sw=sw * 0.8)
                    for k in (-1, 1))
    band = rrect(cx - s * 0.69, cy - s * 0.2, s * 1.38, s * 0.22, 0, fill="#FFFFFF", extra='opacity="0.6"')
    return handle + saucer + body + band + steam


def flower(cx, cy, s, colour, facing, detail):
    sw = max(3, s * 0.07)
    stem = path(Path(around=(cx, cy), unit=s).M(0, 0).L(0, 1.05), stroke="#43A047", sw=sw * 1.6)
    petals = "".join(circle(cx + math.cos(math.radians(a)) * s * 0.5, cy - s * 0.15 + math.sin(math.radians(a)) * s * 0.5,
                            s * 0.36, fill=colour, stroke=line(colour), sw=sw) for a in range(-90, 270, 60))
    middle = circle(cx, cy - s * 0.15, s * 0.3, fill=pal.SUN, stroke=line(pal.SUN), sw=sw)
    return stem + leaf(cx, cy + s * 0.7, s * 0.55, -35) + petals + middle


def apple_item(cx, cy, s, colour, facing, detail):
    return apple(cx, cy + s * 0.1, s * 0.9, colour)


def pear_item(cx, cy, s, colour, facing, detail):
    return pear(cx, cy, s * 0.95, colour)


ITEMS = {"apple": apple_item, "pear": pear_item, "fish": fish, "ball": ball, "face": face, "star": star,
         "heart": heart, "ladybird": ladybird, "cup": cup, "flower": flower}
SIZES = {"big": 1.0, "small": 0.55}


def item_places(count):
    """Centres (in the card) and the size unit of count items. The unit depends on the count
    only through these groups, so in a set whose odd card has 4 items and the others 3 the
    items keep one size."""
    if count == 1:
        return [(CARD_W / 2, CARD_H / 2)], 72
    if count == 2:
        return [(CARD_W * 0.28, CARD_H / 2), (CARD_W * 0.72, CARD_H / 2)], 46
    rows = [count - count // 2, count // 2]
    places = []
    for row, n in enumerate(rows):
        for i in range(n):
            places.append((CARD_W / 2 + (i - (n - 1) / 2) * 86, CARD_H / 2 + (row - 0.5) * 74))
    return places, 32


def odd_card(desc):
    s = Svg(CARD_W, CARD_H)
    s.shadow(rrect(4, 4, CARD_W - 8, CARD_H - 12, 22), dy=5)
    s.add(rrect(4, 4, CARD_W - 8, CARD_H - 12, 22, fill="#FFFFFF", stroke="#D7DEE8", sw=5))
    places, unit = item_places(desc["count"])
    unit *= SIZES[desc["size"]]
    draw_item = ITEMS[desc["kind"]]
    for cx, cy in places:
        s.add(draw_item(cx, cy - 4, unit, COLOURS[desc["colour"]], desc["facing"], desc["detail"]))
    return s


def odd_one_out():
    data = load("odd_one_out.json")
    for entry in data["sets"]:
        for i, desc in enumerate(entry["pictures"]):
            write(odd_card(desc), "%d_%d.png" % (entry["set"], i), [G1])
    # the heading that stands in for a prompt: a magnifier and the question
    s = Svg(560, 88)
    fill = pal.BTN_BLUE
    pal.require_contrast(pal.WHITE, fill, what="odd one out heading")
    s.shadow(rrect(4, 4, 552, 74, 37), dy=4)
    s.add(rrect(4, 4, 552, 74, 37, fill=fill, stroke=line(fill), sw=5))
    s.add(circle(52, 38, 19, fill="#DDEEFF", stroke="#FFFFFF", sw=6))
    s.add(path(Path().M(65, 52).L(80, 68), stroke="#FFFFFF", sw=9))
    # The question itself (question_title_select) is a label the question lays on, centred
    # at x 300, 41 from the top, at most 440 wide
    write(s, "selectDiff_q.png", [G1])


def main():
    fruits()
    boxes()
    sweet()
    triangles()
    cubes()
    odd_one_out()


if __name__ == "__main__":
    main()
