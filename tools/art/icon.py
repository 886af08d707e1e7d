#!/usr/bin/python3
"""The game's icon: the cub cheering on a bright sky tile with a star above it.

One drawing, kept simple so it still reads at 16 pixels (a big orange round shape on
blue): written as the scalable SVG the desktop installs, rendered at the hicolor
sizes, and as a full-bleed "maskable" tile for the web app (the phone cuts its own
shape, so the cub stays inside the middle 80 %; the same tile is the iPhone's
home-screen icon).
"""
import palette as pal
from characters import mascot
from draw import Svg, circle, path, render_svg, rrect, star_d
from pipeline import asset

S = 512
SIZES = (16, 22, 24, 32, 48, 64, 128, 192, 256, 512)
MASKABLE_SIZES = (192, 512)
# The home-screen icon of iPhones and iPads: opaque and full-bleed (the system rounds its
# corners), the maskable tile at the size those devices ask for.
APPLE_TOUCH_SIZE = 180


def tile(maskable):
    s = Svg(S, S)
    sky = s.linear([(0, pal.SKY_TOP), (1, "#2A9DF4")])
    if maskable:
        s.add('<rect width="%d" height="%d" fill="%s"/>' % (S, S, sky))
        scale, dy = 0.72, 14  # inside the safe circle
    else:
        s.add(rrect(16, 16, S - 32, S - 32, r=104, fill=sky, stroke=pal.SKY_DEEP, sw=12))
        scale, dy = 1.0, 0
    c = S / 2
    body = (c + (300 - c) * scale) + dy
    # A sunny glow and a gold star over the cub's head.
    s.add(circle(c, body - 20 * scale, 190 * scale, fill="#FFFFFF", extra='opacity="0.22"'))
    s.add(path(star_d(c, body - 205 * scale, 62 * scale, 0.5), fill=pal.SUN,
               stroke=pal.darker(pal.SUN, 0.3), sw=10 * scale))
    s.add('<g transform="translate(%s,%s) scale(%s) translate(%s,%s)">%s</g>' % (
        c, body, scale, -c, -300, mascot(c, 300, 150, arm_left=140, arm_right=140, mouth="open", eyes="happy")))
    return s


def main():
    plain, maskable = tile(False), tile(True)
    with open(asset("icons/tamu.svg"), "w", encoding="utf-8") as out:
        out.write(plain.text_svg())
    for size in SIZES:
        render_svg(plain.text_svg(), asset("icons/tamu-%d.png" % size), size, size)
    for size in MASKABLE_SIZES:
        render_svg(maskable.text_svg(), asset("icons/tamu-maskable-%d.png" % size), size, size)
    render_svg(maskable.text_svg(), asset("icons/tamu-apple-touch-%d.png" % APPLE_TOUCH_SIZE),
               APPLE_TOUCH_SIZE, APPLE_TOUCH_SIZE)


if __name__ == "__main__":
    main()
