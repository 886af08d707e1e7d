#!/usr/bin/python3
"""Pictures of the addition and subtraction questions.

- "block_1.png" (a block) and "block_0.png" (an empty place): 72 x 72, so a 3 x 3 grid is
  216 across on the panel (grids from x 50 and 410) and 108 across at half size on a
  three-button answer (from x 60 and from y 160 down, nearly clear of the judged button's
  badge at its top right).
- "graphaddsub.png" (420 x 300): two number places at (80, h - 66) and (w - 80, h - 66), the
  sign between them at (w / 2, h - 66) and the result at (w / 2, 66); the game writes the
  numbers as white labels.
- "graphaddsub2.png" (500 x 270): three number places along the top at x 52, 250, 448
  (y h - 56); below them the sums of neighbours and at the bottom the asked-for total
  A + 2B + C, drawn as a "?".
"""
import palette as pal
from draw import Svg, circle, path, rrect, text
from question_frames import GRADE_1, GRADE_2, write
from pathd import Path

BLOCK = 72
BLOCK_FILL = pal.ORANGE
NUMBER_PLACE = pal.darker(pal.BTN_BLUE, 0.12)  # white numbers of size 40 keep 4.5:1 at their edges
RESULT_PLACE = pal.BTN_ORANGE
SIGN_PLACE = pal.BTN_PURPLE
LINK = "#DDEFE8"


def block(filled):
    s = Svg(BLOCK, BLOCK)
    m, size = 5, BLOCK - 10
    if filled:
        s.shadow(rrect(m, m - 1, size, size, 13), dy=3, blur=2)
        s.add(rrect(m, m - 1, size, size, 13, fill=BLOCK_FILL, stroke=pal.darker(BLOCK_FILL, 0.35), sw=4))
        s.add(rrect(m + 6, m + 4, size - 12, 18, 8, fill="#FFFFFF", extra='opacity="0.3"'))
        s.add(rrect(m + 6, m + size - 20, size - 12, 13, 6, fill=pal.darker(BLOCK_FILL, 0.15), extra='opacity="0.6"'))
        # The light rim of counted things: a block stands out on the board and on a button.
        s.rim_everything(pal.COUNTED_RIM, pal.COUNTED_RIM_WIDTH)
    else:
        # A dashed white edge, its dashes longer than the gaps: the empty place is seen on
        # the dark board and on a button.
        s.add(rrect(m + 2, m + 1, size - 4, size - 4, 12, fill="#FFFFFF", stroke="#FFFFFF", sw=4,
                    extra='fill-opacity="0.12" stroke-opacity="0.9" stroke-dasharray="11 4"'))
    return s


def place(cx, cy, r, fill, dashed=False):
    pal.require_contrast(pal.WHITE, fill, what="number place")
    extra = 'stroke-dasharray="10 7"' if dashed else ""
    return (circle(cx, cy + 3, r, fill="#000000", extra='opacity="0.22"') +
            circle(cx, cy, r, fill=fill, stroke=pal.darker(fill, 0.35), sw=4, extra=extra))


def link(x1, y1, x2, y2):
    return path(Path().M(x1, y1).L(x2, y2), stroke=LINK, sw=9, extra='opacity="0.85"')


def two_number_diagram():
    """A + B (or A - B) above, the result below, joined like a number bond."""
    w, h = 420, 300
    s = Svg(w, h)
    top, bottom = 66, h - 66
    left, right, mid = 80, w - 80, w / 2
    s.add(link(left, top, mid, bottom), link(right, top, mid, bottom))
    s.add(place(left, top, 48, NUMBER_PLACE), place(right, top, 48, NUMBER_PLACE))
    s.add(place(mid, top, 30, SIGN_PLACE))
    s.add(place(mid, bottom, 50, RESULT_PLACE))
    return s


def three_number_diagram():
    """A, B, C on top; each pair of neighbours adds up below; the two sums add up to "?"."""
    w, h = 500, 270
    s = Svg(w, h)
    tops = [52, 250, 448]
    top, middle, bottom = 56, 150, 232
    sums = [(tops[0] + tops[1]) / 2, (tops[1] + tops[2]) / 2]
    s.add(link(tops[0], top, sums[0], middle), link(tops[1], top, sums[0], middle),
          link(tops[1], top, sums[1], middle), link(tops[2], top, sums[1], middle),
          link(sums[0], middle, tops[1], bottom), link(sums[1], middle, tops[1], bottom))
    for x in tops:
        s.add(place(x, top, 40, NUMBER_PLACE))
    for x in sums:
        s.add(place(x, middle, 28, pal.BTN_TEAL, dashed=True))
        s.add(text("+", x, middle, 34, pal.WHITE, extra='opacity="0.75"'))
    s.add(place(tops[1], bottom, 34, RESULT_PLACE))
    s.add(text("?", tops[1], bottom, 42, pal.WHITE))
    return s


def main():
    write(block(True), "block_1.png", (GRADE_1,))
    write(block(False), "block_0.png", (GRADE_1,))
    write(two_number_diagram(), "graphaddsub.png", (GRADE_1, GRADE_2))
    write(three_number_diagram(), "graphaddsub2.png", (GRADE_1,))


if __name__ == "__main__":
    main()
