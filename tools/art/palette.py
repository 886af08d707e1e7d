"""The one palette of Tamu's pictures, plus colour arithmetic.

Every picture script takes its colours from here so that screens made at different
times look like one game. Colours are "#rrggbb" strings, as SVG wants them.
"""

# Calm backgrounds
SKY_TOP = "#5BB8F0"
SKY_BOTTOM = "#BFE8FF"
SKY_DEEP = "#2E6FB7"       # deeper sky behind yellow labels
NIGHT_TOP = "#23457E"      # play background, calm and dark enough for yellow text
NIGHT_BOTTOM = "#3C6FB0"
CLOUD = "#FFFFFF"
HILL_FAR = "#9ED88A"
HILL_NEAR = "#6FC25E"
HILL_DARK = "#4E9E45"
PAPER = "#FFF8E8"
PAPER_EDGE = "#E9D9B5"
CHALKBOARD = "#2F5D50"     # question panel: white and yellow text read on it
CHALK_FRAME = "#B9783F"
COUNTED_RIM, COUNTED_RIM_WIDTH = "#FFF4D6", 3  # light rim of counted objects on the board

# Bright, warm accents
SUN = "#FFD23F"
GOLD = "#FFC61A"
ORANGE = "#FF8A3D"
CORAL = "#FF6B6B"
PINK = "#FF8FC7"
LEAF = "#55C46A"
TEAL = "#2BB6A8"

# Fills that carry white text (each gives 4.5:1 or more against white)
BTN_GREEN = "#1B7D3B"
BTN_BLUE = "#1F6BC9"
BTN_RED = "#C8352E"
BTN_PURPLE = "#7646C2"
BTN_ORANGE = "#B8520A"
BTN_TEAL = "#137A70"
BTN_GREY = "#6B7280"

# Right / wrong answers
RIGHT = "#197A35"
WRONG = "#C62F2F"

# Text
WHITE = "#FFFFFF"
INK = "#3A2A1A"            # dark warm brown for text on light fills
GREY_TEXT = "#383838"      # (56, 56, 56) used by the game for plain text
YELLOW_TEXT = "#FFFF00"    # the game's "yellow" labels
LOCKED = "#D9DCE1"         # locked rows: black text on it
LOCKED_EDGE = "#A9AFB8"


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(v))) for v in rgb)


def mix(a, b, t):
    """The colour t of the way from a to b (t = 0 gives a)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def darker(c, amount=0.28):
    """A darker shade of the same hue: used for outlines and pressed buttons."""
    return _hex(tuple(v * (1 - amount) for v in _rgb(c)))


def lighter(c, amount=0.3):
    return mix(c, "#FFFFFF", amount)


def luminance(c):
    def lin(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(v) for v in _rgb(c))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def require_contrast(text, back, minimum=4.5, what=""):
    """Stops the build when a text colour would be hard to read on its fill."""
    ratio = contrast(text, back)
    if ratio < minimum:
        raise SystemExit("contrast %.2f < %.1f for %s (%s on %s)" % (ratio, minimum, what, text, back))
    return ratio
