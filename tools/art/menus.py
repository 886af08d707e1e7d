#!/usr/bin/python3
"""Grade selection, chapter list and loading pictures.

Grade selection (y up): buttons at (165, 950), (530, 950), (165, 550), (530, 550), each with a
yellow size-32 progress label 26 below its bottom edge; the back button at (60, 1200).
Chapter list: header "page1.png" with its top at 1280, rows 123 high from y 1136
down; in a row (origin bottom-left) the number sits at (45, 40), the title at
(120, 60), the best score at (120, 15) and the stars centred at (600, 60).
"""
import math

import palette as pal
import scenery
from characters import mascot, sparkle
from draw import (SIDE, TOP, BOTTOM, Svg, arrow_left_d, button_body, circle, colourful_word, draw_round_button,
                  ellipse, f, group, path, rrect, star_shape, text, text_width)
from pipeline import asset
from pathd import Path

W, H = 720, 1280
GRADE_FILLS = {0: pal.BTN_TEAL, 1: pal.BTN_BLUE, 2: pal.BTN_PURPLE, 3: pal.BTN_GREEN}
ROW_FILLS = {1: pal.BTN_BLUE, 2: pal.BTN_PURPLE, 3: pal.BTN_GREEN}
LABEL_PLATE = "#173A6E"
ROW_GLOSS = 0.02  # the white sheen along a chapter row's top, under its title


def grade_background():
    s = Svg(W, H)
    scenery.sky(s, "#1F4C8F", "#3A7BC8")
    scenery.soft_dots(s, [(90, 140, 60, 0.06), (620, 260, 90, 0.05), (300, 1120, 120, 0.04),
                          (660, 980, 50, 0.07), (40, 620, 40, 0.06)])
    scenery.twinkles(s, [(300, 60, 8, 0.5), (420, 120, 6, 0.4), (680, 420, 7, 0.45), (30, 900, 6, 0.4),
                         (350, 640, 5, 0.35), (690, 640, 6, 0.4)])
    scenery.hills(s, 1110, [(0, "#2C6E8E", [(1, 20), (2, 10)], 0.5), (70, "#245E7A", [(1, 14), (3, 6)], 2.5)])
    # Plates under the four progress labels keep the yellow figures easy to read
    for x, y in ((135, 1280 - 774), (500, 1280 - 774), (135, 1280 - 374), (500, 1280 - 374)):
        s.add(rrect(x - 80, y - 26, 160, 52, 26, fill=LABEL_PLATE, extra='opacity="0.75"'))
    pal.require_contrast(pal.YELLOW_TEXT, pal.mix("#3A7BC8", LABEL_PLATE, 0.75), what="progress label")
    # Under the buttons the mascot waves the child in
    s.add(ellipse(360, 1095, 70, 14, fill="#0E2A52", extra='opacity="0.35"'))
    s.add(mascot(360, 1030, 60, arm_left=20, arm_right=150, mouth="open"))
    s.add(sparkle(250, 990, 12), sparkle(470, 960, 10))
    s.write_png(asset("abg1.jpg"))


def _mini_grid(cx, cy):
    """A little crossword: 12 + 3 = 15 across, with a "?" cell above the 3."""
    cell, gap = 50, 4
    cells = []
    across = ["12", "+", "3", "=", "15"]
    x0 = cx - (5 * cell + 4 * gap) / 2
    for i, t in enumerate(across):
        cells.append((x0 + i * (cell + gap), cy, t, "#FFFFFF"))
    col = x0 + 2 * (cell + gap)
    cells.append((col, cy - cell - gap, "?", pal.SUN))
    cells.append((col, cy + cell + gap, "", "#FFFFFF"))
    out = ""
    for x, y, t, fill in cells:
        out += rrect(x, y - cell / 2, cell, cell, 10, fill=fill, stroke=pal.darker(pal.BTN_TEAL, 0.3), sw=4)
        if t:
            out += text(t, x + cell / 2, y, 30 if len(t) > 1 else 34, "#6C3365")
    return out


def _grade_badge(cx, cy, number):
    r = 70
    out = circle(cx, cy, r, fill=pal.SUN, stroke=pal.darker(pal.SUN, 0.3), sw=6)
    out += circle(cx, cy, r - 12, stroke="#FFFFFF", sw=4, extra='opacity="0.6"')
    out += text(str(number), cx, cy + 2, 104, pal.INK)
    return out


def _skills_badge(cx, cy):
    """A clock face beside a coin: the skills section's time, money and measuring."""
    out = circle(cx - 30, cy, 58, fill="#FFFFFF", stroke=pal.INK, sw=6)
    for k in range(12):
        a = math.radians(30 * k)
        out += circle(cx - 30 + 46 * math.sin(a), cy - 46 * math.cos(a), 4 if k % 3 else 6, fill=pal.INK)
    out += path(Path().M(cx - 30, cy).L(cx - 30, cy - 40), stroke=pal.INK, sw=7)
    out += path(Path().M(cx - 30, cy).L(cx, cy), stroke=pal.CORAL, sw=7)
    out += circle(cx + 52, cy + 30, 38, fill=pal.SUN, stroke=pal.darker(pal.SUN, 0.3), sw=6)
    out += text("1", cx + 52, cy + 32, 44, pal.INK)
    return out


def grade_button(index, pressed):
    s = Svg(300, 300, pressed)
    fill = GRADE_FILLS[index]
    x, y, w, h = SIDE, TOP, s.w - 2 * SIDE, s.h - TOP - BOTTOM
    body = button_body(x, y, w, h, fill, r=32)
    cx = s.w / 2
    if index == 0:
        body += _mini_grid(cx, 112)
    elif index == 3:
        body += _skills_badge(cx, 108)
    else:
        body += _grade_badge(cx, 108, index)
        if index == 1:
            body += circle(62, 66, 15, fill=pal.CORAL, stroke=pal.darker(pal.CORAL), sw=4)
            body += path("M62,52 Q66,42 74,40", stroke="#6B4423", sw=4)
            body += path("M238,60 L238,84 M226,72 L250,72", stroke=pal.SUN, sw=8)
        else:
            body += path("M228,56 L250,78 M250,56 L228,78", stroke=pal.SUN, sw=8)
            body += path("M50,72 L74,72 M62,60 L62,84", stroke=pal.SUN, sw=8)
    # The button's word (word_puzzles, word_grade1, word_grade2, word_grade3) is a label the screen lays on
    # at height 232 of the picture
    pal.require_contrast(pal.WHITE, fill, what="grade button word")
    s.raised(body, rrect(x, y, w, h, 32))
    s.write_png(asset("grade%d_btn%d.png" % (index, 2 if pressed else 1)))


def back_button(pressed):
    s = Svg(90, 90, pressed)

    def icon(cx, cy, r):
        return path(arrow_left_d(cx - 1, cy, r * 1.15), fill=pal.WHITE, stroke=pal.darker(pal.BTN_ORANGE, 0.3), sw=4)
    draw_round_button(s, pal.BTN_ORANGE, icon)
    s.write_png(asset("up%d.png" % (2 if pressed else 1)))


def list_background():
    s = Svg(W, H)
    scenery.sky(s, "#BFE6FF", "#E8F7FF")
    scenery.soft_dots(s, [(100, 300, 80, 0.35), (650, 520, 110, 0.3), (160, 900, 90, 0.3),
                          (600, 1150, 120, 0.3), (380, 700, 60, 0.25)])
    s.write_png(asset("abg.jpg"))


HEADER = "#2F63C4"


def header():
    s = Svg(720, 150)
    band = rrect(-40, -40, 800, 172, 40)
    s.shadow(band, dy=5)
    s.add(rrect(-40, -40, 800, 172, 40, fill=HEADER, stroke=pal.darker(HEADER, 0.3), sw=6))
    s.add(rrect(-40, -40, 800, 100, 36, fill="#FFFFFF", extra='opacity="0.12"'))
    for x in range(40, 720, 80):
        s.add(circle(x, 112, 5, fill="#FFFFFF", extra='opacity="0.25"'))
    s.write_png(asset("page1.png"))


def header_caption(number):
    """Sparkles over page1.png either side of the header's caption, which the screen lays on
    as a label centred at x 390, 62 from the top (keys word_header_map, word_grade1,
    word_grade2), at most 480 wide; clear of the back button at the left."""
    s = Svg(720, 150)
    pal.require_contrast(pal.WHITE, HEADER, what="header caption")
    s.add(sparkle(390 - 240 - 34, 50, 14), sparkle(390 + 240 + 34, 50, 14))
    s.write_png(asset("page_title%d.png" % number))


def row_background(grade):
    s = Svg(700, 118)
    fill = ROW_FILLS[grade]
    x, y, w, h = 3, 2, 694, 108
    body = rrect(x, y, w, h, 24, fill=fill, stroke=pal.darker(fill), sw=5)
    body += rrect(x + 8, y + 5, w - 16, 40, 18, fill="#FFFFFF", extra='opacity="%s"' % ROW_GLOSS)
    body += rrect(34, 32, 80, 54, 27, fill=pal.darker(fill, 0.25))
    body += rrect(508, 26, 184, 66, 33, fill=pal.darker(fill, 0.25))
    # The title's letters lie on the sheen: their thin edges need a margin over 4.5.
    pal.require_contrast(pal.WHITE, pal.mix(fill, "#FFFFFF", ROW_GLOSS), minimum=4.9, what="row title")
    s.shadow(rrect(x, y, w, h, 24), dy=4, blur=2.5)
    s.add(body)
    s.write_png(asset("item_bg%d.png" % grade))


def _lock(cx, cy, s):
    line = "#6B7280"
    shackle = (Path().M(cx - s * 0.3, cy).L(cx - s * 0.3, cy - s * 0.35)
               .A(s * 0.3, s * 0.3, cx + s * 0.3, cy - s * 0.35, sweep=1).L(cx + s * 0.3, cy))
    return (path(shackle, stroke=line, sw=s * 0.14) +
        rrect(cx - s * 0.46, cy - s * 0.1, s * 0.92, s * 0.72, s * 0.14, fill="#9AA1AD", stroke=line, sw=4) +
        circle(cx, cy + s * 0.2, s * 0.1, fill="#5B6270"))


def row_locked():
    s = Svg(700, 118)
    x, y, w, h = 3, 2, 694, 108
    body = rrect(x, y, w, h, 24, fill=pal.LOCKED, stroke=pal.LOCKED_EDGE, sw=5)
    body += rrect(34, 32, 80, 54, 27, fill="#F1F2F4")
    body += _lock(152, 54, 50)
    body += rrect(508, 26, 184, 66, 33, fill="#C5C9D0")
    pal.require_contrast("#000000", "#F1F2F4", what="locked number")
    s.shadow(rrect(x, y, w, h, 24), dy=4, blur=2.5, opacity=0.18)
    s.add(body)
    s.write_png(asset("item_bg_dis.png"))


def star_row(filled):
    s = Svg(180, 60)
    for i in range(3):
        s.add(star_shape(30 + 60 * i, 31, 27, filled=i < filled))
    s.write_png(asset("star%d.png" % filled))


def logo():
    s = Svg(400, 300)
    s.add(ellipse(200, 196, 96, 16, fill="#000000", extra='opacity="0.18"'))
    s.add(mascot(200, 112, 80, arm_left=25, arm_right=150, mouth="open"))
    colourful_word(s, "Tamu", 200, 240, 96)
    s.add(sparkle(80, 60, 16), sparkle(330, 70, 12), sparkle(340, 180, 9))
    s.write_png(asset("myLogo.png"))


def main():
    grade_background()
    for pressed in (False, True):
        for index in (0, 1, 2, 3):
            grade_button(index, pressed)
        back_button(pressed)
    list_background()
    header()
    for number in (1, 2, 3, 4):
        header_caption(number)
    for grade in (1, 2, 3):
        row_background(grade)
    row_locked()
    for n in range(4):
        star_row(n)
    logo()


if __name__ == "__main__":
    main()
