#!/usr/bin/python3
"""Title screen pictures: background, title band, ball and its buttons.

On screen (y up): start button at y 630, quit at 510, title band at 810, the ball
bobbing at 1050-1085, the small round buttons at y 195 (x 80, 300, 420). In this
file's SVG coordinates (y down) that is 1280 - y.
"""
import math

import palette as pal
import scenery
from characters import sparkle
from draw import (Svg, circle, cloud, colourful_word, cross_d, draw_button, draw_round_button, ellipse, group, path,
                  polygon_d, rrect, star_d, text, text_width)
from pipeline import asset
from pathd import Path

W, H = 720, 1280


def background():
    s = Svg(W, H)
    scenery.sky(s, "#4FB0EC", "#CDEFFF")
    s.add(scenery.sun(600, 150, 62))
    s.add(cloud(120, 250, 70, opacity=0.95), cloud(590, 360, 55, opacity=0.85),
          cloud(160, 640, 45, opacity=0.7), cloud(600, 700, 60, opacity=0.75))
    scenery.hills(s, 900, [(0, pal.HILL_FAR, [(1, 26), (2, 14)], 0.3),
                           (80, pal.HILL_NEAR, [(1, 20), (3, 10)], 2.1),
                           (190, "#5DB24E", [(2, 12)], 4.0)])
    s.add(scenery.tree(60, 985, 60), scenery.tree(660, 965, 70, "#49B35C"))
    for x, y, c in ((150, 1000, pal.PINK), (560, 1010, pal.CORAL), (250, 1200, pal.SUN),
                    (640, 1190, pal.PINK), (40, 1230, pal.CORAL), (520, 1245, "#B48CFF")):
        s.add(scenery.flower(x, y, 13, c))
    s.write_png(asset("start.png"))


def start_button(pressed):
    s = Svg(320, 110, pressed)
    play = polygon_d([(62, 34), (62, 80), (98, 57)])
    icon = path(play, fill=pal.WHITE, stroke=pal.darker(pal.BTN_GREEN, 0.35), sw=5)
    # The word (key word_start) is a label the screen lays on the button, 22 right of centre
    draw_button(s, pal.BTN_GREEN, icon=icon)
    s.write_png(asset("start_btn%d_android.png" % (2 if pressed else 1)))


def quit_button(pressed):
    s = Svg(260, 90, pressed)
    draw_button(s, pal.BTN_PURPLE)  # word_quit is laid on by the screen
    s.write_png(asset("quit%d.png" % (2 if pressed else 1)))


def ball():
    s = Svg(150, 150)
    cx, cy, r = 75, 72, 66
    clip = s.uid("clip")
    s.defs('<clipPath id="%s"><circle cx="%s" cy="%s" r="%s"/></clipPath>' % (clip, cx, cy, r))
    colours = [pal.CORAL, pal.WHITE, pal.SUN, pal.WHITE, "#3D8BFF", pal.WHITE]
    wedges = []
    for i, c in enumerate(colours):
        a0, a1 = math.radians(i * 60 - 100), math.radians((i + 1) * 60 - 100)
        wedges.append(path(Path().M(cx, cy).L(cx + 2 * r * math.cos(a0), cy + 2 * r * math.sin(a0))
                           .A(2 * r, 2 * r, cx + 2 * r * math.cos(a1), cy + 2 * r * math.sin(a1), sweep=1).Z(), fill=c))
    body = group("".join(wedges), extra='clip-path="url(#%s)"' % clip)
    body += circle(cx, cy, 14, fill=pal.SUN, stroke="#D9A400", sw=4)
    # A broad dark red edge: the white and yellow wedges would melt into the pale sky.
    body += circle(cx, cy, r - 1, stroke="#8E2F3E", sw=8)
    body += ellipse(cx - 26, cy - 30, 20, 12, fill="#FFFFFF", extra='opacity="0.55" transform="rotate(-35 %s %s)"'
                    % (cx - 26, cy - 30))
    s.add(body)
    s.write_png(asset("qiu.png"))


def title_band():
    """The game's name in big friendly letters over a ribbon with the subtitle."""
    s = Svg(640, 220)
    # Ribbon with folded tails
    tail = "#D94F5C"
    for side in (-1, 1):
        x0 = 320 + side * 215
        x1 = 320 + side * 295
        s.add(path(polygon_d([(x0, 150), (x1, 150), (x1 - side * 22, 180), (x1, 210), (x0, 210)]),
                   fill=pal.darker(tail, 0.1), stroke=pal.darker(tail, 0.35), sw=5))
    band = polygon_d([(90, 140), (550, 140), (550, 200), (90, 200)])
    s.shadow(path(band), dy=5)
    s.add(path(band, fill=pal.CORAL, stroke=pal.darker(pal.CORAL, 0.35), sw=5))
    # The subtitle (word_subtitle) is a label the title screen lays on the ribbon at (320, 170)
    pal.require_contrast(pal.WHITE, pal.darker(pal.CORAL, 0.45), what="subtitle rim")
    colourful_word(s, "Tamu", 320, 80, 150)
    s.add(sparkle(70, 60, 16), sparkle(580, 40, 13), sparkle(600, 110, 9))
    s.write_png(asset("xxl.png"))


def _paper_icon(cx, cy, r):
    w, h = r * 0.9, r * 1.15
    x, y = cx - w / 2, cy - h / 2
    line = pal.darker(pal.BTN_TEAL, 0.3)
    out = rrect(x, y, w, h, 8, fill=pal.WHITE, stroke=line, sw=4)
    for i in range(3):
        yy = y + h * (0.3 + 0.2 * i)
        out += path(Path().M(x + w * 0.22, yy).L(x + w * (0.78 if i < 2 else 0.55), yy),
                    stroke=pal.BTN_TEAL, sw=6)
    return out


def agreement_button(pressed):
    s = Svg(100, 100, pressed)
    draw_round_button(s, pal.BTN_TEAL, _paper_icon)
    s.write_png(asset("userLine%s.png" % ("2" if pressed else "")))


def _speaker(cx, cy, r, waves, fill):
    line = pal.darker(fill, 0.35)
    x = cx - r * 0.42
    body = polygon_d([(x - r * 0.18, cy - r * 0.2), (x + r * 0.05, cy - r * 0.2), (x + r * 0.35, cy - r * 0.48),
                      (x + r * 0.35, cy + r * 0.48), (x + r * 0.05, cy + r * 0.2), (x - r * 0.18, cy + r * 0.2)])
    out = path(body, fill=pal.WHITE, stroke=line, sw=4)
    if waves:
        for i, rr in enumerate((r * 0.3, r * 0.55)):
            a = 0.8
            wx = x + r * 0.42
            out += path(Path().M(wx + rr * math.cos(-a), cy + rr * math.sin(-a))
                        .A(rr, rr, wx + rr * math.cos(a), cy + rr * math.sin(a), sweep=1), stroke=pal.WHITE, sw=r * 0.13)
    return out


def music_buttons():
    for pressed in (False, True):
        s = Svg(100, 100, pressed)
        draw_round_button(s, pal.BTN_BLUE, lambda cx, cy, r: _speaker(cx, cy, r, True, pal.BTN_BLUE))
        s.write_png(asset("music_on_btn%d.png" % (2 if pressed else 1)))

    def off_icon(cx, cy, r):
        d = Path().M(cx - r * 0.55, cy - r * 0.55).L(cx + r * 0.55, cy + r * 0.55)
        return (_speaker(cx - r * 0.05, cy, r, True, pal.BTN_GREY) +
                path(d, stroke=pal.WHITE, sw=r * 0.34) + path(d, stroke=pal.WRONG, sw=r * 0.2))
    s = Svg(100, 100)
    draw_round_button(s, pal.BTN_GREY, off_icon)
    s.write_png(asset("music_off_btn1.png"))


def rating_button(pressed):
    s = Svg(100, 100, pressed)

    def star_icon(cx, cy, r):
        return path(star_d(cx, cy + 2, r * 0.68, 0.5), fill=pal.GOLD, stroke=pal.darker(pal.ORANGE, 0.3), sw=5)
    draw_round_button(s, pal.BTN_ORANGE, star_icon)
    s.write_png(asset("mark_btn%d.png" % (2 if pressed else 1)))


def main():
    background()
    for pressed in (False, True):
        start_button(pressed)
        quit_button(pressed)
        agreement_button(pressed)
        rating_button(pressed)
    ball()
    title_band()
    music_buttons()


if __name__ == "__main__":
    main()
