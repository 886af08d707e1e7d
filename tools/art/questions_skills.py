#!/usr/bin/python3
"""Pictures of the skills section's clock, place value, money and length questions, as
frames of the skills sheet (resQuestion3).

Clock: the face "skill_clock_face.png" (340 x 340, numbers 1-12) and its two hands
"skill_hand_hour.png" and "skill_hand_minute.png", each a 340 x 340 picture with the hand
pointing at 12 from the middle, so the game turns the whole frame about its centre
(clockwise, 30 degrees an hour for the hour hand, 6 a minute for the minute hand).
Place value: a one "skill_unit.png" (30 x 30), a ten "skill_rod.png" (30 x 300: ten ones)
and a hundred "skill_flat.png" (300 x 300: ten tens), and a ten taken away
"skill_rod_gone.png" (the rod pale and struck through); the game scales them together.
Money: a coin or note of each region, "skill_coin_<region>_<value in cents>.png"
(regions us, eu, gb, cn, br); coins carry no value (told apart by size, colour, rim and
shape), notes have it written the local way; notes are 190 x 96.
Length: the ruler "skill_ruler.png" (600 x 100; 0 cm at x 50, 50 units a centimetre,
10 at x 550), the pencils "skill_pencil_<n>.png" n centimetres long (n x 50 wide, 44 high,
point at the right edge) and the number line "skill_numberline.png" (640 x 110; 0 at x 40,
56 units a step, 10 at x 600) with its hops "skill_hop_<n>.png" (n x 56 wide, 80 high).
"""
import math

import palette as pal
from draw import Svg, circle, path, rrect, text
from question_frames import SKILLS, write
from pathd import Path

FACE = 340
CM = 50
STEP = 56


def clock_face():
    s = Svg(FACE, FACE)
    c = FACE / 2
    s.add(circle(c, c, c - 6, fill="#FFFFFF", stroke="#FF8A3D", sw=10))
    for minute in range(60):
        a = math.radians(6 * minute)
        r1 = c - 20 if minute % 5 else c - 30
        s.add(path(Path().M(c + r1 * math.sin(a), c - r1 * math.cos(a))
                   .L(c + (c - 14) * math.sin(a), c - (c - 14) * math.cos(a)),
                   stroke=pal.INK, sw=5 if minute % 5 == 0 else 2))
    for hour in range(1, 13):
        a = math.radians(30 * hour)
        s.add(text(str(hour), c + (c - 58) * math.sin(a), c - (c - 58) * math.cos(a), 40, pal.INK))
    write(s, "skill_clock_face.png", [SKILLS])


def clock_hand(name, length, width, colour):
    s = Svg(FACE, FACE)
    c = FACE / 2
    s.add(path(Path().M(c, c + 18).L(c, c - length), stroke=colour, sw=width))
    s.add(circle(c, c, 13, fill=colour))
    write(s, name, [SKILLS])


def block_cubes(s, x0, y0, cols, rows, size, fill, seam=None):
    seam = seam or pal.darker(fill, 0.4)
    for i in range(cols):
        for j in range(rows):
            s.add(rrect(x0 + i * size, y0 + j * size, size, size, 3, fill=fill, stroke=seam, sw=2))


def place_value_blocks():
    for name, cols, rows, fill in (("skill_unit.png", 1, 1, pal.SUN), ("skill_rod.png", 1, 10, pal.LEAF),
                                   ("skill_flat.png", 10, 10, pal.TEAL)):
        s = Svg(30 * cols, 30 * rows)
        if cols > 1:
            # The hundred, shown small: light seams between its tens (a dark seam is as dark
            # as the board and reads as holes in it) and a light frame round its edge.
            block_cubes(s, 0, 0, cols, rows, 30, fill, seam=pal.lighter(fill, 0.45))
            s.add(rrect(4, 4, 30 * cols - 8, 30 * rows - 8, 4, stroke=pal.COUNTED_RIM, sw=8))
        else:
            block_cubes(s, 0, 0, cols, rows, 30, fill)
        write(s, name, [SKILLS])
    # A ten taken away: the rod pale, struck through from corner to corner.
    s = Svg(30, 300)
    block_cubes(s, 0, 0, 1, 10, 30, pal.lighter(pal.LEAF, 0.6))
    s.add(path("M4,6 L26,294", stroke="#37474F", sw=5))
    write(s, "skill_rod_gone.png", [SKILLS])


# Each region's coins and notes: (value in cents, label, diameter or None for a note,
# colour, look). Coins carry no value: a child tells them apart as real ones, by size,
# colour, rim and shape. The label is written on notes only (as on real notes); the game
# shows each coin's value once the answer is judged. A look is a set of words:
#   reeded   fine ridges round the rim (the dime and quarter, most silver coins)
#   ring:C   a ring of colour C round a centre of the coin's colour (two-metal coins)
#   sides:N  an N-sided coin with rounded corners (the British 20p and 50p, 12-sided £1)
#   notches  the euro's 20 cent "flower": seven notches in the rim
#   hole     a star in the middle (the look of the coin, not its value)
COPPER, SILVER, GOLD, NOTE = "#D9884A", "#C9CED6", "#F2C94C", "#7BC47F"
MONEY = {
    "us": [(1, "1¢", 86, COPPER, ""), (5, "5¢", 96, SILVER, ""), (10, "10¢", 80, SILVER, "reeded"),
           (25, "25¢", 108, SILVER, "reeded"), (100, "$1", None, NOTE, "")],
    "eu": [(1, "1c", 76, COPPER, ""), (2, "2c", 84, COPPER, ""), (5, "5c", 92, COPPER, ""),
           (10, "10c", 88, GOLD, "reeded"), (20, "20c", 96, GOLD, "notches"), (50, "50c", 106, GOLD, "reeded"),
           (100, "1€", 100, SILVER, "ring:" + GOLD), (200, "2€", 110, GOLD, "ring:" + SILVER)],
    "gb": [(1, "1p", 80, COPPER, ""), (2, "2p", 94, COPPER, ""), (5, "5p", 76, SILVER, "reeded"),
           (10, "10p", 98, SILVER, "reeded"), (20, "20p", 84, SILVER, "sides:7"), (50, "50p", 108, SILVER, "sides:7"),
           (100, "£1", 96, GOLD, "sides:12 ring:" + SILVER), (200, "£2", 110, SILVER, "ring:" + GOLD)],
    # Yuan and jiao, as a Chinese child writes them (and the game writes every price)
    "cn": [(10, "1角", 84, SILVER, ""), (50, "5角", 92, GOLD, "reeded"), (100, "1元", 104, SILVER, "reeded"),
           (500, "5元", None, "#B48CD9", "")],
    "br": [(5, "5c", 88, COPPER, ""), (10, "10c", 80, GOLD, ""), (25, "25c", 100, GOLD, "reeded"),
           (50, "50c", 92, SILVER, "reeded"), (100, "R$1", 108, SILVER, "ring:" + GOLD)],
}


def coin_outline_d(r, centre, sides, notches):
    """The coin's edge: a circle, a rounded N-gon, or a circle with seven notches."""
    if sides:
        pts = [(centre + r * math.sin(2 * math.pi * k / sides), centre - r * math.cos(2 * math.pi * k / sides))
               for k in range(sides)]
        # Curved sides, as on the real heptagonal coins (each side an arc about the far corner).
        d = Path().M(*pts[0])
        for k in range(1, sides + 1):
            d.A(r * 1.8, r * 1.8, *pts[k % sides], sweep=1)
        return d.Z()
    if notches:
        d = Path()
        steps = 7 * 12
        for k in range(steps + 1):
            a = 2 * math.pi * k / steps
            dip = 0.9 if k % 12 in (0, 1, 11) else 1.0
            x, y = centre + r * dip * math.sin(a), centre - r * dip * math.cos(a)
            (d.M if k == 0 else d.L)(x, y)
        return d.Z()
    return None


def coin(region, value, label, diameter, colour, look=""):
    if diameter is None:
        s = Svg(190, 96)
        s.add(rrect(4, 4, 182, 88, 10, fill=colour, stroke=pal.darker(colour, 0.4), sw=4))
        s.add(rrect(16, 14, 158, 68, 8, stroke=pal.darker(colour, 0.25), sw=3))
        s.add(text(label, 95, 50, 42, pal.INK))
        write(s, "skill_coin_%s_%d.png" % (region, value), [SKILLS])
        return
    words = look.split()
    sides = next((int(w[6:]) for w in words if w.startswith("sides:")), 0)
    ring = next((w[5:] for w in words if w.startswith("ring:")), None)
    s = Svg(diameter, diameter)
    r = diameter / 2
    edge = colour if ring is None else ring
    outline = coin_outline_d(r - 3, r, sides, "notches" in words)
    if outline is None:
        s.add(circle(r, r, r - 3, fill=edge, stroke=pal.darker(edge, 0.45), sw=4))
    else:
        s.add(path(outline, fill=edge, stroke=pal.darker(edge, 0.45), sw=4))
    if "reeded" in words:
        # The ridges as one dashed ring (fewer, broader ridges keep the sheet small).
        s.add(circle(r, r, r - 7, stroke=pal.darker(edge, 0.3), sw=3, extra='stroke-dasharray="1 6"'))
    if ring is not None:
        s.add(circle(r, r, r * 0.62, fill=colour, stroke=pal.darker(colour, 0.4), sw=3))
    else:
        s.add(circle(r, r, r - 13, stroke=pal.darker(colour, 0.25), sw=2))
    # A raised emblem, the same on every coin of a region, so only size, colour and rim tell.
    s.add(circle(r, r, r * 0.3, fill=pal.lighter(colour, 0.25), stroke=pal.darker(colour, 0.3), sw=2))
    write(s, "skill_coin_%s_%d.png" % (region, value), [SKILLS])


def ruler():
    s = Svg(600, 100)
    s.add(rrect(3, 3, 594, 94, 10, fill="#FFE08A", stroke=pal.darker("#FFE08A", 0.45), sw=4))
    for mm in range(0, 101):
        x = 50 + mm * CM / 10
        h = 34 if mm % 10 == 0 else 22 if mm % 5 == 0 else 12
        s.add(path(Path().M(x, 4).L(x, 4 + h), stroke=pal.INK, sw=3 if mm % 10 == 0 else 1.5))
        if mm % 10 == 0:
            s.add(text(str(mm // 10), x, 66, 28, pal.INK))
    s.add(text("cm", 575, 84, 18, pal.INK))
    write(s, "skill_ruler.png", [SKILLS])


def pencil(n):
    w, h = n * CM, 44
    s = Svg(w, h)
    tip = min(34, w * 0.4)
    s.add(rrect(0, 4, 14, h - 8, 4, fill=pal.PINK, stroke=pal.darker(pal.PINK, 0.4), sw=2))
    s.add(path(Path().M(12, 4).L(w - tip, 4, w - tip, h - 4, 12, h - 4).Z(),
               fill=pal.ORANGE, stroke=pal.darker(pal.ORANGE, 0.4), sw=2))
    s.add(path(Path().M(w - tip, 4).L(w - 1, h / 2, w - tip, h - 4).Z(),
               fill="#F4D3A1", stroke=pal.darker("#F4D3A1", 0.4), sw=2))
    s.add(path(Path().M(w - tip * 0.3, h / 2 - 5).L(w - 1, h / 2, w - tip * 0.3, h / 2 + 5).Z(), fill=pal.INK))
    write(s, "skill_pencil_%d.png" % n, [SKILLS])


def number_line():
    s = Svg(640, 110)
    s.add(path("M14,30 L626,30", stroke="#FFFFFF", sw=5))
    for k in range(11):
        x = 40 + k * STEP
        s.add(path(Path().M(x, 14).L(x, 46), stroke="#FFFFFF", sw=5))
        s.add(text(str(k), x, 82, 34, "#FFFFFF"))
    write(s, "skill_numberline.png", [SKILLS])


def hop(n):
    w, h = n * STEP, 80
    s = Svg(w, h)
    s.add(path(Path().M(4, h - 4).Q(w / 2, -h + 12, w - 4, h - 4),
               stroke=pal.SUN, sw=6))
    s.add(path(Path().M(w - 18, h - 22).L(w - 4, h - 4, w - 24, h - 8),
               stroke=pal.SUN, sw=6))
    write(s, "skill_hop_%d.png" % n, [SKILLS])


def frame_names():
    """Every frame this script writes, for the skills sheet's list."""
    names = ["skill_clock_face.png", "skill_hand_hour.png", "skill_hand_minute.png",
             "skill_unit.png", "skill_rod.png", "skill_rod_gone.png", "skill_flat.png", "skill_ruler.png", "skill_numberline.png"]
    names += ["skill_coin_%s_%d.png" % (region, c[0]) for region, coins in MONEY.items() for c in coins]
    names += ["skill_pencil_%d.png" % n for n in range(1, 11)]
    names += ["skill_hop_%d.png" % n for n in range(1, 11)]
    return names


def main():
    clock_face()
    clock_hand("skill_hand_hour.png", 88, 16, pal.INK)
    clock_hand("skill_hand_minute.png", 136, 9, pal.CORAL)
    place_value_blocks()
    for region, coins in MONEY.items():
        for value, label, diameter, colour, look in coins:
            coin(region, value, label, diameter, colour, look)
    ruler()
    for n in range(1, 11):
        pencil(n)
        hop(n)
    number_line()


if __name__ == "__main__":
    main()
