"""Tamu's mascot: a round, warm-orange cub drawn from flat shapes.

mascot() returns SVG for one pose, so animations are just a list of poses.
"""
import math

import palette as pal
from draw import circle, ellipse, f, group, path, star_d
from pathd import Path

FUR = "#FFA33A"
BELLY = "#FFE3B0"
EAR_IN = "#FF8FA8"
CHEEK = "#FF7A8A"
EYE = "#3A2A1A"
MOUTH = "#B3263A"
TONGUE = "#FF7F8F"


def _arm(sx, sy, length, width, angle, fill, line, sw):
    """An arm hanging from shoulder (sx, sy); angle 0 hangs down, positive swings outwards."""
    return group(
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            f(-width / 2), f(-width * 0.3), f(width), f(length), f(width / 2), fill, line, f(sw)) +
        circle(0, length - width * 0.55, width * 0.62, fill=fill, stroke=line, sw=sw),
        transform="translate(%s,%s) rotate(%s)" % (f(sx), f(sy), f(angle)))


def mascot(cx, cy, s, arm_left=15, arm_right=15, mouth="smile", eyes="open", squash=1.0,
           look=0.0, body=FUR, pencil=False):
    """The cub centred at (cx, cy) with body radius s.

    arm_left / arm_right: degrees away from hanging down (about 150 is a raised arm);
    mouth: "smile" or "open"; eyes: "open" or "happy"; squash > 1 flattens the body
    (crouching), < 1 stretches it (jumping); look shifts the pupils sideways (-1 .. 1);
    pencil puts a pencil in the right hand.
    """
    line = pal.darker(body, 0.32)
    sw = max(3.0, s * 0.055)
    rx, ry = s * squash, s / squash
    parts = []
    # Ears, behind the head
    for side in (-1, 1):
        ex, ey = cx + side * rx * 0.62, cy - ry * 0.78
        ear = (Path().M(ex - side * s * 0.34, ey + s * 0.18)
               .Q(ex + side * s * 0.05, ey - s * 0.62, ex + side * s * 0.3, ey - s * 0.34)
               .Q(ex + side * s * 0.42, ey + s * 0.02, ex - side * s * 0.34, ey + s * 0.18).Z())
        inside = (Path().M(ex - side * s * 0.14, ey + s * 0.02)
                  .Q(ex + side * s * 0.06, ey - s * 0.4, ex + side * s * 0.22, ey - s * 0.08).Z())
        parts.append(path(ear, fill=body, stroke=line, sw=sw))
        parts.append(path(inside, fill=EAR_IN))
    # Feet
    for side in (-1, 1):
        parts.append(ellipse(cx + side * rx * 0.42, cy + ry * 0.93, s * 0.27, s * 0.16,
                             fill=pal.darker(body, 0.08), stroke=line, sw=sw))
    # Body and belly
    parts.append(ellipse(cx, cy, rx, ry, fill=body, stroke=line, sw=sw))
    parts.append(ellipse(cx, cy + ry * 0.42, rx * 0.56, ry * 0.42, fill=BELLY))
    # Arms, in front of the body at its sides
    arm_len, arm_w = s * 0.55, s * 0.28
    for side, angle in ((-1, arm_left), (1, arm_right)):
        parts.append(_arm(cx + side * rx * 0.8, cy + ry * 0.12, arm_len, arm_w, -side * angle, body, line, sw))
    if pencil:
        a = math.radians(arm_right)
        hx = cx + rx * 0.8 + math.sin(a) * (arm_len - arm_w * 0.55)
        hy = cy + ry * 0.12 + math.cos(a) * (arm_len - arm_w * 0.55)
        parts.append(_pencil(hx, hy, s * 0.75, 200 - arm_right * 0.3, sw))
    # Face
    fy = cy - ry * 0.12
    for side in (-1, 1):
        ex = cx + side * rx * 0.34
        if eyes == "happy":
            arc = Path().M(ex - s * 0.14, fy + s * 0.04).Q(ex, fy - s * 0.16, ex + s * 0.14, fy + s * 0.04)
            parts.append(path(arc, stroke=EYE, sw=s * 0.075))
        else:
            parts.append(ellipse(ex, fy, s * 0.17, s * 0.2, fill="#FFFFFF", stroke=line, sw=sw * 0.6))
            px = ex + look * s * 0.05
            parts.append(circle(px, fy + s * 0.03, s * 0.11, fill=EYE))
            parts.append(circle(px + s * 0.04, fy - s * 0.02, s * 0.04, fill="#FFFFFF"))
        parts.append(ellipse(cx + side * rx * 0.58, cy + ry * 0.12, s * 0.12, s * 0.075, fill=CHEEK,
                             extra='opacity="0.7"'))
    my = cy + ry * 0.14
    if mouth == "open":
        parts.append(path(Path().M(cx - s * 0.17, my).Q(cx, my + s * 0.36, cx + s * 0.17, my).Z(),
                          fill=MOUTH, stroke=pal.darker(MOUTH, 0.3), sw=sw * 0.6))
        parts.append(ellipse(cx, my + s * 0.15, s * 0.08, s * 0.05, fill=TONGUE))
    else:
        parts.append(path(Path().M(cx - s * 0.14, my).Q(cx, my + s * 0.16, cx + s * 0.14, my), stroke=EYE,
                          sw=s * 0.06))
    # Nose
    parts.append(ellipse(cx, cy - ry * 0.0 + s * 0.02, s * 0.07, s * 0.05, fill=EYE))
    return "".join(parts)


def _pencil(x, y, length, angle, sw):
    """A yellow pencil held at (x, y), pointing along angle (degrees, 0 = down)."""
    w = length * 0.2
    body = (
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#FFC61A" stroke="#B8860B" stroke-width="%s"/>' % (
            f(-w / 2), f(-length * 0.55), f(w), f(length * 0.8), f(w * 0.2), f(sw * 0.8)) +
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#FF8FA8" stroke="#C0506A" stroke-width="%s"/>' % (
            f(-w / 2), f(-length * 0.7), f(w), f(length * 0.18), f(w * 0.3), f(sw * 0.8)) +
        path(Path().M(-w / 2, length * 0.25).L(0, length * 0.5, w / 2, length * 0.25).Z(),
             fill="#FBE3C0", stroke="#B8860B", sw=sw * 0.8) +
        path(Path().M(-w * 0.16, length * 0.42).L(0, length * 0.5, w * 0.16, length * 0.42).Z(), fill="#3A2A1A"))
    return group(body, transform="translate(%s,%s) rotate(%s)" % (f(x), f(y), f(angle)))


def sparkle(cx, cy, r, fill=pal.SUN):
    """A small four-pointed twinkle."""
    d = (Path(around=(cx, cy), unit=r).M(0, -1)
         .Q(0.15, -0.15, 1, 0)
         .Q(0.15, 0.15, 0, 1)
         .Q(-0.15, 0.15, -1, 0)
         .Q(-0.15, -0.15, 0, -1).Z())
    return path(d, fill=fill, stroke=pal.darker(fill, 0.25), sw=max(2, r * 0.12))


def confetti_star(cx, cy, r, fill):
    return path(star_d(cx, cy, r, 0.5), fill=fill, stroke=pal.darker(fill, 0.3), sw=max(2, r * 0.15))
