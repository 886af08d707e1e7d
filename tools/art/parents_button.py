#!/usr/bin/python3
"""The title screen's small button for grown-ups: a padlock on a quiet grey disc, so it
reads as "not for children" and does not draw a child's eye like the bright buttons do.
Single files "parents_btn1.png" (normal) and "parents_btn2.png" (pressed), 80 x 80."""
import palette as pal
from draw import Svg, draw_round_button, path, rrect, circle
from pipeline import asset
from pathd import Path


def _padlock(cx, cy, r):
    line = pal.darker(pal.BTN_GREY, 0.45)
    w, h = r * 1.0, r * 0.78
    x, y = cx - w / 2, cy - h / 2 + r * 0.18
    shackle = Path().M(cx - w * 0.3, y).V(y - r * 0.22).A(w * 0.3, w * 0.3, cx + w * 0.3, y - r * 0.22, sweep=1).V(y)
    return (path(shackle, stroke=pal.WHITE, sw=r * 0.16) +
            rrect(x, y, w, h, r=r * 0.14, fill=pal.WHITE, stroke=line, sw=3) +
            circle(cx, y + h * 0.45, r * 0.11, fill=line))


def parents_buttons():
    for pressed in (False, True):
        s = Svg(80, 80, pressed)
        draw_round_button(s, pal.BTN_GREY, _padlock)
        s.write_png(asset("parents_btn%d.png" % (2 if pressed else 1)))


if __name__ == "__main__":
    parents_buttons()
