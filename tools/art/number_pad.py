#!/usr/bin/python3
"""The number pad a child writes an answer on, and the mark of a counted object. Single files:

- "pad_key.png" (108 x 136), a digit key (the game writes the digit on it), and its pressed
  picture "pad_key_down.png"; "pad_ok.png" (green, a tick) and "pad_clear.png" (orange, an
  arrow rubbing out), the same size;
- "pad_display.png" (240 x 104), the white box the written number stands in;
- "count_mark.png" (52 x 52), the yellow badge a tapped object wears, the game writing its
  number on it.

Two rows of six keys, 8 units apart, fill the 720-unit width under the question panel.
"""
import palette as pal
from draw import Svg, draw_button, path, polygon_d, rrect, circle, tick_d
from pathd import Path
from pipeline import asset

KEY_W, KEY_H = 108, 136


def digit_keys():
    for name, pressed in (("pad_key.png", False), ("pad_key_down.png", True)):
        s = Svg(KEY_W, KEY_H, pressed)
        draw_button(s, pal.BTN_BLUE)
        s.write_png(asset(name))


def ok_key():
    s = Svg(KEY_W, KEY_H)
    cx, cy = KEY_W / 2, (KEY_H - 10) / 2
    draw_button(s, pal.BTN_GREEN, icon=path(tick_d(cx, cy, 58), stroke=pal.WHITE, sw=13))
    s.write_png(asset("pad_ok.png"))


def clear_key():
    """A left-pointing tag with a cross in it: rub out the last digit."""
    s = Svg(KEY_W, KEY_H)
    cx, cy = KEY_W / 2, (KEY_H - 10) / 2
    tag = polygon_d([(cx - 36, cy), (cx - 14, cy - 24), (cx + 34, cy - 24), (cx + 34, cy + 24), (cx - 14, cy + 24)])
    icon = path(tag, fill=pal.WHITE)
    cross = Path().M(cx - 2, cy - 11).L(cx + 20, cy + 11).M(cx + 20, cy - 11).L(cx - 2, cy + 11)
    icon += path(cross, stroke=pal.BTN_ORANGE, sw=7)
    draw_button(s, pal.BTN_ORANGE, icon=icon)
    s.write_png(asset("pad_clear.png"))


def display():
    s = Svg(240, 104)
    s.add(rrect(4, 4, 232, 96, 22, fill=pal.WHITE, stroke=pal.BTN_BLUE, sw=6))
    s.write_png(asset("pad_display.png"))


def count_mark():
    s = Svg(52, 52)
    s.add(circle(26, 26, 23, fill=pal.SUN, stroke=pal.INK, sw=3))
    s.write_png(asset("count_mark.png"))


def main():
    digit_keys()
    ok_key()
    clear_key()
    display()
    count_mark()


if __name__ == "__main__":
    main()
