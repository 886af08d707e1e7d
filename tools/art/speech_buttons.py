#!/usr/bin/python3
"""The speech buttons: the title screen's voice switch (a talking mouth in a speech
bubble; grey and crossed out when off) and the question board's "say it again" button
(a speaker with sound waves). Single files, 100 x 100 and 90 x 90."""
import palette as pal
from draw import Svg, circle, draw_round_button, path
from pipeline import asset
from title import _speaker
from pathd import Path


def _bubble(cx, cy, r, fill):
    """A speech bubble with three dots: someone talking."""
    line = pal.darker(fill, 0.35)
    w, h = r * 1.1, r * 0.8
    x, y = cx - w / 2, cy - h / 2 - r * 0.08
    body = (Path().M(x + 10, y).H(x + w - 10).Q(x + w, y, x + w, y + 10).V(y + h - 10)
            .Q(x + w, y + h, x + w - 10, y + h).H(x + w * 0.42).L(x + w * 0.22, y + h + r * 0.3, x + w * 0.25, y + h)
            .H(x + 10).Q(x, y + h, x, y + h - 10).V(y + 10).Q(x, y, x + 10, y).Z())
    out = path(body, fill=pal.WHITE, stroke=line, sw=4)
    for i in range(3):
        out += circle(x + w * (0.27 + 0.23 * i), y + h / 2, r * 0.09, fill=fill)
    return out


def voice_buttons():
    for pressed in (False, True):
        s = Svg(100, 100, pressed)
        draw_round_button(s, pal.BTN_PURPLE, lambda cx, cy, r: _bubble(cx, cy, r, pal.BTN_PURPLE))
        s.write_png(asset("voice_on_btn%d.png" % (2 if pressed else 1)))

    def off_icon(cx, cy, r):
        d = Path().M(cx - r * 0.55, cy - r * 0.55).L(cx + r * 0.55, cy + r * 0.55)
        return (_bubble(cx, cy, r, pal.BTN_GREY) + path(d, stroke=pal.WHITE, sw=r * 0.34) +
                path(d, stroke=pal.WRONG, sw=r * 0.2))
    s = Svg(100, 100)
    draw_round_button(s, pal.BTN_GREY, off_icon)
    s.write_png(asset("voice_off_btn1.png"))


def say_again_buttons():
    for pressed in (False, True):
        s = Svg(90, 90, pressed)
        draw_round_button(s, pal.BTN_ORANGE, lambda cx, cy, r: _speaker(cx, cy, r, True, pal.BTN_ORANGE))
        s.write_png(asset("say_again_btn%d.png" % (2 if pressed else 1)))


def main():
    voice_buttons()
    say_again_buttons()


if __name__ == "__main__":
    main()
