"""Shared drawing helpers: an SVG canvas and the shapes every Tamu picture is made of.

Pictures are written as SVG and rendered by rsvg-convert at their exact size. The
house style lives here: outlines in a darker shade of the fill, rounded corners,
a soft shadow under raised things, and a pressed state that is the same picture
a little darker and 4 units lower.

Coordinates are SVG coordinates: origin top-left, y downwards.
"""
import math
import os
import subprocess
import tempfile

import fontmetrics
import palette as pal
from pathd import Path, f  # noqa: F401 (f: every script takes it from here)

FONT = "Liberation Sans"
OUTLINE = 5          # outline width of shapes
RADIUS = 24          # corner radius of buttons and panels
SHADOW_DY = 6        # how far below a raised thing its shadow falls
PRESS_DY = 4         # how far a pressed button sinks
PRESS_DARKEN = 0.86  # brightness of a pressed button
CAP = 0.36           # baseline below a text's visual centre, in font sizes (digits and capitals)

RSVG = "/usr/bin/rsvg-convert"
CONVERT = "/usr/bin/convert"


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Svg:
    """One picture being drawn: collect elements, then write_png()."""

    def __init__(self, w, h, pressed=False):
        self.w, self.h = w, h
        self.pressed = pressed
        self._defs = []
        self._body = []
        self._ids = {}
        self._cache = {}

    # -- plumbing -----------------------------------------------------------
    def uid(self, prefix):
        n = self._ids.get(prefix, 0) + 1
        self._ids[prefix] = n
        return "%s%d" % (prefix, n)

    def defs(self, s):
        self._defs.append(s)

    def add(self, *parts):
        self._body.extend(parts)

    def text_svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n' % (self.w, self.h, self.w, self.h,
                                                   "\n".join(self._defs), "\n".join(self._body)))

    def write_png(self, path):
        """Render at the exact picture size (never scaled up afterwards)."""
        render_svg(self.text_svg(), path, self.w, self.h)

    # -- paints ---------------------------------------------------------------
    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A gradient id; stops are (offset, colour) or (offset, colour, opacity)."""
        key = ("lin", tuple(stops), x1, y1, x2, y2)
        if key not in self._cache:
            gid = self.uid("lg")
            self.defs('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
                gid, f(x1), f(y1), f(x2), f(y2), _stops(stops)))
            self._cache[key] = gid
        return "url(#%s)" % self._cache[key]

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        key = ("rad", tuple(stops), cx, cy, r)
        if key not in self._cache:
            gid = self.uid("rg")
            self.defs('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
                gid, f(cx), f(cy), f(r), _stops(stops)))
            self._cache[key] = gid
        return "url(#%s)" % self._cache[key]

    def blur(self, std):
        key = ("blur", std)
        if key not in self._cache:
            fid = self.uid("bl")
            self.defs('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                      '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, f(std)))
            self._cache[key] = fid
        return "url(#%s)" % self._cache[key]

    def darken(self, factor):
        key = ("dark", factor)
        if key not in self._cache:
            fid = self.uid("dk")
            funcs = "".join('<feFunc%s type="linear" slope="%s"/>' % (c, f(factor)) for c in "RGB")
            self.defs('<filter id="%s" filterUnits="userSpaceOnUse" x="-10" y="-10" width="%d" height="%d" '
                      'color-interpolation-filters="sRGB"><feComponentTransfer>%s</feComponentTransfer></filter>'
                      % (fid, self.w + 20, self.h + 20, funcs))
            self._cache[key] = fid
        return "url(#%s)" % self._cache[key]

    # -- the raised-thing convention -------------------------------------------
    def rim_everything(self, colour, width):
        """Puts a light rim of `width` around the silhouette of all drawn so far: counted
        objects keep 3:1 contrast on the dark board whatever their own colour."""
        fid = self.uid("rim")
        self.defs('<filter id="%s" x="-20%%" y="-20%%" width="140%%" height="140%%">'
                  '<feMorphology in="SourceAlpha" operator="dilate" radius="%s" result="grown"/>'
                  '<feFlood flood-color="%s"/><feComposite in2="grown" operator="in" result="rim"/>'
                  '<feMerge><feMergeNode in="rim"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
                  % (fid, f(width), colour))
        self._body = ['<g filter="url(#%s)">%s</g>' % (fid, "\n".join(self._body))]

    def shadow(self, shape, dy=SHADOW_DY, blur=4, opacity=0.28):
        """A soft dark copy of shape (an SVG element string without fill) below it."""
        self.add('<g transform="translate(0,%s)" opacity="%s" filter="%s">%s</g>' % (
            f(dy), f(opacity), self.blur(blur), _recolour(shape, "#000000")))

    def raised(self, body, shadow_shape=None, blur=4):
        """body with a soft shadow; on a pressed picture the body sinks by PRESS_DY and darkens."""
        if shadow_shape is not None:
            self.shadow(shadow_shape, blur=blur)
        if self.pressed:
            self.add('<g transform="translate(0,%d)" filter="%s">%s</g>' % (
                PRESS_DY, self.darken(PRESS_DARKEN), body))
        else:
            self.add(body)


def _stops(stops):
    out = []
    for s in stops:
        opacity = s[2] if len(s) > 2 else 1
        out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(s[0]), s[1], f(opacity)))
    return "".join(out)


def _recolour(shape, colour):
    """The shape painted solid in one colour (its own fill and stroke give way)."""
    shape = shape.replace(' fill="none"', "")
    return '<g fill="%s" stroke="%s">%s</g>' % (colour, colour, shape)


def render_svg(svg_text, path, w, h):
    """rsvg-convert the SVG text into path (PNG, or JPEG by the name's extension)."""
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "pic.svg")
        with open(src, "w", encoding="utf-8") as out:
            out.write(svg_text)
        if path.lower().endswith(".jpg"):
            png = os.path.join(tmp, "pic.png")
            subprocess.run([RSVG, "-w", str(w), "-h", str(h), "-o", png, src], check=True)
            subprocess.run([CONVERT, png, "-background", "white", "-alpha", "remove", "-strip",
                            "-quality", "90", "-sampling-factor", "4:2:0", path], check=True)
        else:
            subprocess.run([RSVG, "-w", str(w), "-h", str(h), "-o", path, src], check=True)


# ----------------------------------------------------------------------------
# Plain shapes (each returns an SVG element string)
# ----------------------------------------------------------------------------
def _paint(fill, stroke, sw, extra=""):
    s = ' fill="%s"' % (fill or "none")
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
    return s + ((" " + extra) if extra else "")


def rrect(x, y, w, h, r=RADIUS, fill=None, stroke=None, sw=OUTLINE, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (
        f(x), f(y), f(w), f(h), f(r), _paint(fill, stroke, sw, extra))


def circle(cx, cy, r, fill=None, stroke=None, sw=OUTLINE, extra=""):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), _paint(fill, stroke, sw, extra))


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=OUTLINE, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
        f(cx), f(cy), f(rx), f(ry), _paint(fill, stroke, sw, extra))


def path(d, fill=None, stroke=None, sw=OUTLINE, extra=""):
    return '<path d="%s"%s/>' % (d, _paint(fill, stroke, sw, extra))


def group(content, transform=None, opacity=None, extra=""):
    attrs = ""
    if transform:
        attrs += ' transform="%s"' % transform
    if opacity is not None:
        attrs += ' opacity="%s"' % f(opacity)
    if extra:
        attrs += " " + extra
    return "<g%s>%s</g>" % (attrs, content)


def outlined(shape_fn, fill, *args, sw=OUTLINE, **kw):
    """A shape in fill with the house outline: a darker shade of the same fill."""
    return shape_fn(*args, fill=fill, stroke=pal.darker(fill), sw=sw, **kw)


def polygon_d(points):
    return str(Path().M(*points[0]).L(*[v for point in points[1:] for v in point]).Z())


def star_points(cx, cy, r_outer, inner=0.5, n=5, rotation=-90):
    pts = []
    for i in range(2 * n):
        r = r_outer if i % 2 == 0 else r_outer * inner
        a = math.radians(rotation + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star_d(cx, cy, r_outer, inner=0.5):
    return polygon_d(star_points(cx, cy, r_outer, inner))


def tick_d(cx, cy, s):
    """A tick mark of size s (a polyline meant for a thick round stroke)."""
    return str(Path().M(cx - 0.42 * s, cy + 0.02 * s).L(cx - 0.12 * s, cy + 0.3 * s, cx + 0.44 * s, cy - 0.3 * s))


def cross_d(cx, cy, s):
    h = s / 2
    return str(Path().M(cx - h, cy - h).L(cx + h, cy + h).M(cx + h, cy - h).L(cx - h, cy + h))


def arrow_left_d(cx, cy, s):
    """A chunky left arrow, filled, size s across."""
    h = s / 2
    return polygon_d([(cx - h, cy), (cx - 0.05 * s, cy - 0.45 * s), (cx - 0.05 * s, cy - 0.18 * s),
                      (cx + h, cy - 0.18 * s), (cx + h, cy + 0.18 * s), (cx - 0.05 * s, cy + 0.18 * s),
                      (cx - 0.05 * s, cy + 0.45 * s)])


def arrow_right_d(cx, cy, s):
    return polygon_d([(2 * cx - x, y) for x, y in _poly_points(arrow_left_d(cx, cy, s))])


def _poly_points(d):
    pts = []
    for tok in d.replace("M", "").replace("L", "").replace("Z", "").split():
        x, y = tok.split(",")
        pts.append((float(x), float(y)))
    return pts


# ----------------------------------------------------------------------------
# Text
# ----------------------------------------------------------------------------
def text(s, x, cy, size, fill=pal.WHITE, anchor="middle", outline=None, ow=0, weight="bold",
         max_width=None, extra=""):
    """A word whose capitals/digits are centred on height cy.

    outline draws a stroke of width ow behind the letters (paint-order stroke), so a
    light word keeps a dark rim on any background. max_width shrinks the size to fit.
    """
    if max_width:
        size = fontmetrics.fit_size(s, size, max_width, weight)
    attrs = 'x="%s" y="%s" font-family="%s" font-weight="%s" font-size="%s" text-anchor="%s" fill="%s"' % (
        f(x), f(cy + CAP * size), FONT, weight, f(float(size)), anchor, fill)
    if outline:
        attrs += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"' % (outline, f(ow))
    if extra:
        attrs += " " + extra
    return "<text %s>%s</text>" % (attrs, esc(s))


def text_width(s, size, weight="bold"):
    return fontmetrics.text_width(s, size, weight)


# ----------------------------------------------------------------------------
# Composite pieces
# ----------------------------------------------------------------------------
def gloss(x, y, w, h, r=RADIUS, opacity=0.22):
    """The flat light band on the upper part of a button, clear of a centred label."""
    inset = 8
    return rrect(x + inset, y + inset * 0.7, w - 2 * inset, h * 0.3, max(4, r - inset),
                 fill="#FFFFFF", extra='opacity="%s"' % f(opacity))


def button_body(x, y, w, h, fill, r=RADIUS, sw=OUTLINE, shine=True):
    body = rrect(x, y, w, h, r, fill=fill, stroke=pal.darker(fill), sw=sw)
    if shine:
        body += gloss(x, y, w, h, r)
    return body


# Margins around a button body inside its picture: room for the sink and the shadow.
SIDE, TOP, BOTTOM = 5, 3, 13


def draw_button(svg, fill, label=None, size=40, text_fill=pal.WHITE, r=RADIUS, icon=None,
                label_dx=0, check=True):
    """A full-picture rounded button; icon is extra SVG drawn on the body (moves with it)."""
    x, y, w, h = SIDE, TOP, svg.w - 2 * SIDE, svg.h - TOP - BOTTOM
    body = button_body(x, y, w, h, fill, r)
    if icon:
        body += icon
    if label:
        if check:
            pal.require_contrast(text_fill, fill, what="label " + label)
        body += text(label, x + w / 2 + label_dx, y + h / 2, size, text_fill,
                     max_width=w - 36 - abs(label_dx) * 2, outline=pal.darker(fill, 0.35), ow=size * 0.1)
    svg.raised(body, rrect(x, y, w, h, r))
    return x, y, w, h


def draw_round_button(svg, fill, icon_fn):
    """A round icon button filling the picture; icon_fn(cx, cy, radius) returns the icon."""
    r = min(svg.w - 2 * SIDE, svg.h - TOP - BOTTOM) / 2
    cx, cy = svg.w / 2, TOP + r
    body = circle(cx, cy, r - OUTLINE / 2, fill=fill, stroke=pal.darker(fill), sw=OUTLINE)
    body += ellipse(cx, cy - r * 0.45, r * 0.62, r * 0.3, fill="#FFFFFF", extra='opacity="0.22"')
    body += icon_fn(cx, cy, r)
    svg.raised(body, circle(cx, cy, r - OUTLINE / 2))
    return cx, cy, r


def star_shape(cx, cy, r, filled=True, sw=None):
    """A friendly star: gold with an orange rim, or an empty grey slot."""
    sw = sw if sw is not None else max(3, r * 0.12)
    d = star_d(cx, cy, r - sw / 2, 0.52)
    if filled:
        out = path(d, fill=pal.GOLD, stroke=pal.darker(pal.GOLD, 0.55), sw=sw)
        out += path(star_d(cx - r * 0.06, cy - r * 0.08, r * 0.45, 0.52), fill="#FFFFFF",
                    extra='opacity="0.35"')
        return out
    return path(d, fill="#C9CED6", stroke="#4B5563", sw=sw)


def tick_badge(cx, cy, r, colour=pal.RIGHT):
    """White disc with a tick in colour: the 'right' mark."""
    return (circle(cx, cy, r, fill="#FFFFFF", stroke=pal.darker(colour), sw=max(3, r * 0.14)) +
            path(tick_d(cx, cy + r * 0.05, r * 1.1), stroke=colour, sw=r * 0.32))


def cross_badge(cx, cy, r, colour=pal.WRONG):
    """White disc with a cross in colour: the 'wrong' mark."""
    return (circle(cx, cy, r, fill="#FFFFFF", stroke=pal.darker(colour), sw=max(3, r * 0.14)) +
            path(cross_d(cx, cy, r * 0.9), stroke=colour, sw=r * 0.3))


def cloud(cx, cy, s, fill=pal.CLOUD, opacity=1.0):
    """A soft flat cloud about 2s wide."""
    parts = [ellipse(cx, cy, s, s * 0.42, fill=fill),
             circle(cx - s * 0.42, cy - s * 0.18, s * 0.42, fill=fill),
             circle(cx + s * 0.1, cy - s * 0.36, s * 0.52, fill=fill),
             circle(cx + s * 0.58, cy - s * 0.1, s * 0.36, fill=fill)]
    return group("".join(parts), opacity=opacity)


def hill(y_base, w, h, peaks, fill, seed=0.0):
    """A band of rolling hills across width w: top wavy around y_base, down to h."""
    pts = []
    steps = 48
    for i in range(steps + 1):
        x = w * i / steps
        yy = y_base + sum(a * math.sin(2 * math.pi * (x / w) * k + seed + k) for k, a in peaks)
        pts.append((x, yy))
    d = Path().M(0, h).L(*[v for point in pts for v in point]).L(w, h).Z()
    return path(d, fill=fill)


WORD_COLOURS = [pal.ORANGE, "#38B54A", "#3D8BFF", "#FF5FA2", "#A66BFF", pal.SUN]


def colourful_word(svg, word, cx, cy, size, tilts=(-5, 4, -3, 5), gap=4, colours=WORD_COLOURS):
    """A title word: each letter a bright colour with a white and a dark rim, slightly tilted."""
    widths = [text_width(ch, size) for ch in word]
    x = cx - (sum(widths) + gap * (len(word) - 1)) / 2
    shadow, letters = [], []
    for i, (ch, w) in enumerate(zip(word, widths)):
        c = colours[i % len(colours)]
        mid = x + w / 2
        tr = "rotate(%s %s %s)" % (tilts[i % len(tilts)], f(mid), f(cy))
        rim = size * 0.17
        shadow.append(group(text(ch, mid, cy, size, "#000000", outline="#000000", ow=rim), transform=tr))
        letters.append(group(text(ch, mid, cy, size, c, outline=pal.darker(c, 0.45), ow=rim) +
                             text(ch, mid, cy, size, c, outline="#FFFFFF", ow=rim * 0.5) +
                             text(ch, mid, cy, size, c), transform=tr))
        x += w + gap
    svg.add(group("".join(shadow), transform="translate(0,%s)" % f(size * 0.04), opacity=0.25,
                  extra='filter="%s"' % svg.blur(4)))
    svg.add("".join(letters))
