#!/usr/bin/python3
"""Pictures of the time, calendar and money questions, as frames of the question sheets.

Grade 1: the clock face "clock.png" (240 x 240; the game writes the time "hh:mm:00" in
blue, size 38, at its centre, so the middle of the face is a clear light display) and the
arrow "arrow.png" between the two clocks (110 x 70, in the 120-unit gap between them).
Grade 2: the sweets and shop items "t0.png" ... "t10.png" (70 x 70, each its own
silhouette; "t3.png", the wrapped sweet, is drawn by the counting questions' script and
the others follow its look: a 3-3.5 unit outline in a darker shade, a white sheen) and
the sweet shop's shelf "guizi.png" (600 x 300), whose two shelves carry the rows of
sweets at 550 and 700 on the plate and whose dark back takes the white totals.
"""
import math

import palette as pal
from draw import Svg, arrow_right_d, circle, f, group, path, polygon_d, rrect, star_d
from question_frames import GRADE_1 as G1, GRADE_2 as G2, write
from pathd import Path

SW = 3.2  # the sweets' outline, as on "t3.png"


def line(c, amount=0.35):
    return pal.darker(c, amount)


def sheen(d, width=4.5, opacity=0.85):
    return path(d, stroke="#FFFFFF", sw=width, extra='opacity="%s"' % f(opacity))


# ----------------------------------------------------------------------------
# The clock and the arrow (grade 1)
# ----------------------------------------------------------------------------
CLOCK_RIM = "#FF8A3D"
CLOCK_FACE = "#FFFFFF"
DISPLAY = "#EEF4FF"
TICK = "#3A2A1A"
TIME_BLUE = "#0000FF"  # the game's blue time label


def clock():
    s = Svg(240, 240)
    cx, cy, r = 120, 130, 106
    pal.require_contrast(TIME_BLUE, DISPLAY, 7, what="time on the clock")
    # the alarm bells first, so the rim overlaps their feet
    for side in (-1, 1):
        bell = group(path("M-24,10 A24,24 0 0 1 24,10 Z", fill=pal.SUN, stroke=line(pal.SUN), sw=4),
                     transform="translate(%s,%s) rotate(%s)" % (f(cx + side * 64), f(cy - 88), f(side * 36)))
        s.add(bell)
    s.shadow(circle(cx, cy, r))
    s.add(circle(cx, cy, r, fill=CLOCK_RIM, stroke=line(CLOCK_RIM), sw=5))
    s.add(circle(cx, cy, r - 12, fill=CLOCK_FACE, stroke=line(CLOCK_RIM, 0.2), sw=3))
    # twelve hour marks round the edge, longer at 12 and 6; those at 3 and 9 stay short,
    # clear of the display
    for hour in range(12):
        a = math.radians(hour * 30)
        outer = r - 16
        inner = outer - (14 if hour in (0, 6) else 8)
        s.add(path(Path().M(cx + outer * math.sin(a), cy - outer * math.cos(a))
                   .L(cx + inner * math.sin(a), cy - inner * math.cos(a)),
                   stroke=TICK, sw=5 if hour % 3 == 0 else 3))
    # the display the game writes the time on: "00:00:00" at size 38 is about 150 wide,
    # centred on the picture's centre
    s.add(rrect(120 - 78, 120 - 25, 156, 50, 12, fill=DISPLAY, stroke="#B8C8E8", sw=2.5))
    write(s, "clock.png", [G1])


def arrow():
    s = Svg(110, 70)
    fill = pal.SUN
    shape = arrow_right_d(55, 33, 96)
    s.shadow(path(shape), dy=4, blur=2.5)
    s.add(path(shape, fill=fill, stroke=line(fill, 0.4), sw=4))
    write(s, "arrow.png", [G1])


# ----------------------------------------------------------------------------
# Sweets and shop items, each drawn in a 70 x 70 picture around (35, 35)
# ----------------------------------------------------------------------------
def lollipop(s):
    stick = "#F5E6C8"
    s.add(rrect(32, 36, 6, 32, 3, fill=stick, stroke=line(stick, 0.4), sw=2.5))
    candy = "#7E57C2"
    s.add(circle(35, 25, 22, fill=candy, stroke=line(candy), sw=SW))
    swirl = "M35,25 m-3,0 a3,3 0 1 1 6,0 a7,7 0 1 1 -13,0 a11,11 0 1 1 21,1 a15,15 0 1 1 -29,-2"
    s.add(path(swirl, stroke="#FFFFFF", sw=3.5, extra='opacity="0.9"'))


def ice_cream(s):
    cone = "#E0A458"
    s.add(path(polygon_d([(16, 32), (54, 32), (35, 68)]), fill=cone, stroke=line(cone), sw=SW))
    for x in (26, 35, 44):
        s.add(path(Path().M(x, 34).L(x + 6, 52), stroke=line(cone, 0.25), sw=2))
    scoop = "#81D4FA"
    s.add(path("M12,34 C10,16 22,5 35,5 C48,5 60,16 58,34 C52,30 46,37 40,32 C34,38 28,30 22,35 "
               "C18,31 15,36 12,34 Z", fill=scoop, stroke=line(scoop), sw=SW))
    s.add(sheen("M22,20 Q26,12 34,11", width=4))


def cupcake(s):
    cup = "#4FC3F7"
    s.add(path(polygon_d([(13, 38), (57, 38), (51, 66), (19, 66)]), fill=cup, stroke=line(cup), sw=SW))
    for x in (24, 35, 46):
        s.add(path(Path().M(x, 40).L(x + (x - 35) // 4, 64), stroke=line(cup, 0.25), sw=2))
    icing = "#FFB74D"
    s.add(path("M10,40 C6,28 16,22 22,24 C22,12 34,8 40,14 C46,10 58,16 54,26 C62,28 64,38 60,40 Z",
               fill=icing, stroke=line(icing), sw=SW))
    s.add(circle(38, 8, 6, fill="#E53935", stroke=line("#E53935"), sw=2.5))
    s.add(sheen("M20,30 Q26,22 34,22", width=3.5))


def donut(s):
    """The hole shows what lies behind: the ring is cut with the even-odd rule."""
    dough = "#D7A86E"
    glaze = "#F06292"
    ring = ("M5,36 a30,30 0 1 0 60,0 a30,30 0 1 0 -60,0 Z "
            "M26,35 a9,9 0 1 1 18,0 a9,9 0 1 1 -18,0 Z")
    s.add(path(ring, fill=dough, stroke=line(dough), sw=SW, extra='fill-rule="evenodd"'))
    icing = ("M9,33 C8,17 22,9 35,9 C50,9 62,17 61,33 C60,43 54,37 50,43 C46,49 40,41 35,47 "
             "C30,41 24,49 20,43 C16,37 10,43 9,33 Z M26,35 a9,9 0 1 1 18,0 a9,9 0 1 1 -18,0 Z")
    s.add(path(icing, fill=glaze, stroke=line(glaze), sw=2.5, extra='fill-rule="evenodd"'))
    s.add(circle(35, 35, 9, stroke=line(dough), sw=SW))
    for x, y, c, a in ((19, 24, "#FFFFFF", 30), (47, 18, "#FFEB3B", -20), (54, 32, "#81D4FA", 60),
                       (17, 36, "#AED581", -45), (36, 16, "#81D4FA", 10)):
        s.add(group(rrect(-4, -1.5, 8, 3, 1.5, fill=c), transform="translate(%d,%d) rotate(%d)" % (x, y, a)))


def chocolate(s):
    wrap = "#E53935"
    bar = "#6D4C41"
    s.add(group(
        rrect(-30, -18, 60, 36, 5, fill=bar, stroke=line(bar, 0.4), sw=SW) +
        "".join(rrect(-27 + 14 * i, -15 + 15 * j, 11, 12, 2, fill=pal.lighter(bar, 0.12))
                for i in range(2) for j in range(2)) +
        rrect(1, -20, 31, 40, 4, fill=wrap, stroke=line(wrap), sw=SW) +
        rrect(4, -6, 25, 12, 2, fill="#FFD54F"),
        transform="translate(35,35) rotate(-20)"))


def candy_cane(s):
    red = "#E53935"
    cane = "M46,62 L46,29 A14,14 0 0 0 18,29 L18,35"  # clear of the edges for the rim
    s.add(path(cane, stroke=line(red, 0.45), sw=15))
    s.add(path(cane, stroke="#FFFFFF", sw=10))
    # the stripes: a dashed stroke with square ends over the white one
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="10" stroke-dasharray="6 6"/>' % (cane, red))


def cake(s):
    sponge = "#FFE0A3"
    cream = "#FFFFFF"
    berry = "#E53935"
    s.add(path(polygon_d([(6, 60), (64, 60), (64, 36), (6, 22)]), fill=sponge, stroke=line(sponge, 0.45), sw=SW))
    s.add(path("M6,44 L64,50", stroke="#F48FB1", sw=5))
    s.add(path("M6,22 L64,36 L64,40 C58,44 54,38 50,42 C44,46 40,38 34,40 L6,30 Z",
               fill=cream, stroke=line(sponge, 0.45), sw=2.5))
    s.add(path("M16,18 Q14,8 22,6", stroke="#4CAF50", sw=3))
    s.add(circle(16, 20, 7, fill=berry, stroke=line(berry), sw=2.5))


def gumdrop(s):
    jelly = "#66BB6A"
    s.add(path("M8,62 C6,40 14,10 35,10 C56,10 64,40 62,62 Z", fill=jelly, stroke=line(jelly), sw=SW))
    for x, y in ((20, 30), (34, 22), (46, 32), (26, 46), (42, 48), (52, 52), (16, 54), (34, 36)):
        s.add(rrect(x - 1.5, y - 1.5, 3, 3, 1, fill="#FFFFFF", extra='opacity="0.9"'))
    s.add(sheen("M18,40 Q20,24 30,17", width=4))


def ice_lolly(s):
    stick = "#F5E6C8"
    s.add(rrect(30, 46, 10, 22, 4, fill=stick, stroke=line(stick, 0.4), sw=2.5))
    lolly = "#FF7043"
    s.add(path("M14,52 L14,22 A21,19 0 0 1 56,22 L56,52 Z", fill=lolly, stroke=line(lolly), sw=SW))
    s.add(path("M14,36 L56,36 L56,52 L14,52 Z", fill="#FFD54F", stroke=line(lolly), sw=2.5))
    s.add(path("M14,52 L56,52", stroke=line(lolly), sw=SW))
    s.add(sheen("M22,42 L22,22", width=4))


def juice_box(s):
    box = "#FFA726"
    s.add(path("M40,14 L46,3 L52,3", stroke="#29B6F6", sw=4))
    s.add(rrect(19, 14, 32, 52, 4, fill=box, stroke=line(box), sw=SW))
    s.add(path(polygon_d([(19, 14), (51, 14), (46, 8), (24, 8)]), fill=pal.lighter(box, 0.25),
               stroke=line(box), sw=2.5))
    s.add(circle(35, 42, 10, fill="#FFEB3B", stroke=line("#FFEB3B", 0.45), sw=2.5))
    s.add(path("M35,32 Q38,28 42,29", stroke="#4CAF50", sw=3))


def star_candy(s):
    gold = "#FFCA28"
    s.add(path(star_d(35, 37, 32, 0.5), fill=gold, stroke=line(gold, 0.4), sw=SW))
    s.add(sheen("M24,30 L33,24", width=4))


ITEMS = {
    0: lollipop,
    1: ice_cream,
    2: cupcake,
    4: donut,
    5: chocolate,
    6: candy_cane,
    7: cake,
    8: gumdrop,
    9: ice_lolly,
    10: juice_box,
}


def items():
    for index, drawing in ITEMS.items():
        s = Svg(70, 70)
        drawing(s)
        s.rim_everything(pal.COUNTED_RIM, pal.COUNTED_RIM_WIDTH)
        write(s, "t%d.png" % index, [G2])


# ----------------------------------------------------------------------------
# The sweet shop's shelf (grade 2): two shelves for the rows at 550 and 700 on the plate
# ----------------------------------------------------------------------------
WOOD = "#B9783F"
BACK = "#5A3A22"
SHELF = "#D9A066"


def shelf():
    # 600 wide: the totals at 580 on the plate (up to "= 27", about 100 wide) stay on the
    # shelf's dark back, which ends 18 inside its right edge at 660
    w, h = 600, 300
    s = Svg(w, h)
    pal.require_contrast(pal.WHITE, BACK, 4.5, what="bag totals on the shelf")
    s.shadow(rrect(4, 4, w - 8, h - 12, 20))
    s.add(rrect(4, 4, w - 8, h - 12, 20, fill=WOOD, stroke=line(WOOD), sw=5))
    s.add(rrect(18, 18, w - 36, h - 40, 10, fill=BACK, stroke=line(WOOD, 0.5), sw=3))
    # the shelf spans 470 .. 770 on the plate, so the 70-high sweets of the rows at 700 and
    # 550 end at SVG y 105 and 255: the boards' tops
    for top in (104, 254):
        s.add(rrect(14, top - 2, w - 28, 14, 5, fill=SHELF, stroke=line(SHELF), sw=3))
    write(s, "guizi.png", [G2])


def main():
    clock()
    arrow()
    items()
    shelf()


if __name__ == "__main__":
    main()
