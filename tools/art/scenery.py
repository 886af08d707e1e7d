"""Backdrop pieces shared by the screens: skies, hills, flowers, trees, soft dots."""
import math

import palette as pal
from draw import circle, ellipse, f, group, hill, path, rrect, star_d
from pathd import Path


def sky(svg, top, bottom, h=None):
    """A vertical gradient over the whole picture (or its upper h units)."""
    h = h or svg.h
    svg.add(rrect(0, 0, svg.w, h, 0, fill=svg.linear([(0, top), (1, bottom)])))


def soft_dots(svg, dots, fill="#FFFFFF"):
    """Faint round lights: dots are (x, y, r, opacity)."""
    for x, y, r, o in dots:
        svg.add(circle(x, y, r, fill=fill, extra='opacity="%s"' % f(o)))


def twinkles(svg, spots, fill="#FFFFFF"):
    """Small faint stars: spots are (x, y, r, opacity)."""
    for x, y, r, o in spots:
        svg.add(path(star_d(x, y, r, 0.45), fill=fill, extra='opacity="%s"' % f(o)))


def hills(svg, top, layers):
    """Rolling hills from height top downwards; layers are (dy, fill, peaks, seed)."""
    for dy, fill, peaks, seed in layers:
        svg.add(hill(top + dy, svg.w, svg.h, peaks, fill, seed))


def flower(x, y, s, petal):
    parts = [path(Path().M(x, y).L(x, y + s * 1.6), stroke=pal.HILL_DARK, sw=s * 0.22)]
    for i in range(5):
        a = math.radians(i * 72 - 90)
        parts.append(circle(x + math.cos(a) * s * 0.55, y + math.sin(a) * s * 0.55, s * 0.42,
                            fill=petal, stroke=pal.darker(petal, 0.2), sw=s * 0.1))
    parts.append(circle(x, y, s * 0.34, fill=pal.SUN, stroke=pal.darker(pal.SUN, 0.25), sw=s * 0.1))
    return "".join(parts)


def tree(x, y, s, leaf=pal.LEAF):
    """A round flat tree standing at (x, y) (y is its foot), about 2s tall."""
    trunk = "#9A6A3F"
    return (rrect(x - s * 0.13, y - s * 0.9, s * 0.26, s * 0.9, s * 0.08, fill=trunk, stroke=pal.darker(trunk), sw=4) +
            circle(x, y - s * 1.25, s * 0.62, fill=leaf, stroke=pal.darker(leaf, 0.25), sw=5) +
            circle(x - s * 0.18, y - s * 1.42, s * 0.2, fill="#FFFFFF", extra='opacity="0.18"'))


def sun(cx, cy, r):
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        rays.append(path(Path().M(cx + math.cos(a) * r * 1.22, cy + math.sin(a) * r * 1.22)
                         .L(cx + math.cos(a) * r * 1.5, cy + math.sin(a) * r * 1.5),
                         stroke=pal.SUN, sw=r * 0.16))
    return (group("".join(rays), opacity=0.9) +
            circle(cx, cy, r * 1.1, fill=pal.SUN, extra='opacity="0.35"') +
            circle(cx, cy, r, fill=pal.SUN, stroke=pal.darker(pal.SUN, 0.15), sw=5))
