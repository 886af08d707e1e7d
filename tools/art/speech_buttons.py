#!/usr/bin/python3
"""The speech buttons: the title screen's voice switch (a talking mouth in a speech
bubble; grey and crossed out when off) and the question board's "say it again" button
(a speaker with sound waves). Single files, 100 x 100 and 90 x 90."""
import palette as pal
from draw import Svg, circle, draw_round_button, f, path
from pipeline import asset
from title import _speaker


def _bubble(cx, cy, r, fill):
    """A speech bubble with three dots: someone talking."""
    line = pal.darker(fill, 0.35)
    w, h = r * 1.1, r * 0.8
    x, y = cx - w / 2, cy - h / 2 - r * 0.08
    body = ("M%s,%s H%s Q%s,%s %s,%s V%s Q%s,%s %s,%s H%s L%s,%s L%s,%s H%s Q%s,%s %s,%s V%s Q%s,%s %s,%s Z" % (
        f(x + 10), f(y), f(x + w - 10), f(x + w), f(y), f(x + w), f(y + 10), f(y + h - 10), f(x + w), f(y + h),
        f(x + w - 10), f(y + h), f(x + w * 0.42), f(x + w * 0.22), f(y + h + r * 0.3), f(x + w * 0.25), f(y + h),
        f(x + 10), f(x), f(y + h), f(x), f(y + h - 10), f(y + 10), f(x), f(y), f(x + 10), f(y)))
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
        d = "M%s,%s L%s,%s" % (f(cx - r * 0.55), f(cy - r * 0.55), f(cx + r * 0.55), f(cy + r * 0.55))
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
