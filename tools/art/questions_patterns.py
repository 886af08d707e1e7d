#!/usr/bin/python3
"""Pictures of the pattern questions (grade 1 sheet "resQuestion").

- "chart<c>_<k>.png", "chartqu.png": the cards of the 2 x 2 pattern charts, drawn from the
  table data/pattern_charts.txt (which a unit test checks). Cards sit at (200, H - 300),
  (500, H - 300), (200, H - 560), (500, H - 560) of the question panel with a size-40
  caption 50 below each, so a card is 180 high to leave the captions room.
- "quPic.png": the hidden place in a row of fruits 80 apart.
- "fruitGrid3.png": a tray of 3 x 3 cells of 124 units; fruits and white "?" labels sit at
  the cell centres.
- "law_bg.png": one pair of a rule: the first number at (48, 60), the second at (48, 180),
  both white size-45 labels, with an arrow from the first up to the second.
"""
import os

import palette as pal
from draw import Svg, circle, f, group, path, polygon_d, rrect, star_d, text
from question_frames import GRADE_1, write
from pathd import Path

HERE = os.path.dirname(os.path.abspath(__file__))
CHART_TABLE = os.path.join(HERE, "data", "pattern_charts.txt")

CARD_W, CARD_H = 250, 180
CARD_FILL = pal.PAPER
CHART_COLOURS = {
    "blue": "#3D8BFF",
    "red": "#F25454",
    "yellow": "#FFD23F",
    "green": "#3FB55A",
    "pink": "#FF7EB9",
}
# Where the copies of a shape stand on a card, as offsets from its centre.
COUNT_LAYOUT = {
    1: [(0, 0)],
    2: [(-50, 0), (50, 0)],
    3: [(-45, -38), (45, -38), (0, 38)],
    4: [(-45, -38), (45, -38), (-45, 38), (45, 38)],
}
LABEL_ON_DARK = "#1E3550"  # cells and boxes that carry the game's white labels


def read_charts():
    """{(chart, cell): (shape, colour, count, turn, size)} from the chart table."""
    cells = {}
    with open(CHART_TABLE, encoding="utf-8") as table:
        for line in table:
            parts = line.split()
            if not parts or parts[0].startswith("#") or parts[0] == "rule":
                continue
            chart, cell, shape, colour, count, turn, size = parts
            cells[(int(chart), int(cell))] = (shape, colour, int(count), int(turn), int(size))
    return cells


# -- the shapes, each centred on (0, 0), pointing up, `s` units across -------------------
def arrow_shape(s):
    h = s / 2
    return polygon_d([(0, -h), (0.5 * s, -0.02 * s), (0.18 * s, -0.02 * s), (0.18 * s, h),
                      (-0.18 * s, h), (-0.18 * s, -0.02 * s), (-0.5 * s, -0.02 * s)])


def triangle_shape(s):
    h = s / 2
    return polygon_d([(0, -h), (0.43 * s, 0.4 * s), (-0.43 * s, 0.4 * s)])


def star_shape(s):
    return star_d(0, 0.04 * s, s / 2, 0.48)


def heart_shape(s):
    h = s / 2
    return str(Path().M(0, h * 0.9).C(-h * 0.3, h * 0.55, -h, h * 0.1, -h, -h * 0.35)
               .C(-h, -h * 0.85, -h * 0.25, -h * 0.95, 0, -h * 0.55)
               .C(h * 0.25, -h * 0.95, h, -h * 0.85, h, -h * 0.35)
               .C(h, h * 0.1, h * 0.3, h * 0.55, 0, h * 0.9).Z())


SHAPES = {"arrow": arrow_shape, "triangle": triangle_shape, "star": star_shape, "heart": heart_shape}


def shape_at(shape, colour, x, y, turn, size):
    fill = CHART_COLOURS[colour]
    sw = max(3.0, size * 0.045)
    d = SHAPES[shape](size - sw)
    shine = path(d, fill="#FFFFFF", extra='opacity="0.28" transform="translate(%s,%s) scale(0.45)"' % (
        f(-size * 0.1), f(-size * 0.12)))
    body = path(d, fill=fill, stroke=pal.darker(fill, 0.35), sw=sw) + shine
    return group(body, transform="translate(%s,%s) rotate(%d)" % (f(x), f(y), turn))


def card(s):
    """The paper card every chart cell is drawn on; returns its centre."""
    x, y, w, h = 4, 3, CARD_W - 8, CARD_H - 12
    s.shadow(rrect(x, y, w, h, 22), dy=5)
    s.add(rrect(x, y, w, h, 22, fill=CARD_FILL, stroke=pal.PAPER_EDGE, sw=5))
    return x + w / 2, y + h / 2


def chart_cell(params):
    shape, colour, count, turn, size = params
    s = Svg(CARD_W, CARD_H)
    cx, cy = card(s)
    for dx, dy in COUNT_LAYOUT[count]:
        s.add(shape_at(shape, colour, cx + dx, cy + dy, turn, size))
    return s


def hidden_cell():
    s = Svg(CARD_W, CARD_H)
    cx, cy = card(s)
    s.add(rrect(cx - 62, cy - 62, 124, 124, 20, fill="#EFE4CC", stroke=pal.PAPER_EDGE, sw=4,
                extra='stroke-dasharray="12 8"'))
    s.add(text("?", cx, cy, 104, pal.BTN_PURPLE))
    return s


def question_mark_tile():
    """The hidden fruit of a fruit row: a purple tile with a white "?", fruit-sized."""
    s = Svg(64, 64)
    s.shadow(rrect(4, 3, 56, 56, 14), dy=3, blur=2)
    s.add(rrect(4, 3, 56, 56, 14, fill=pal.BTN_PURPLE, stroke=pal.darker(pal.BTN_PURPLE, 0.35), sw=4))
    pal.require_contrast(pal.WHITE, pal.BTN_PURPLE, what="quPic")
    s.add(text("?", 32, 31, 44, pal.WHITE))
    # The light rim of counted things: the purple tile is as dark as the green board.
    s.rim_everything(pal.COUNTED_RIM, pal.COUNTED_RIM_WIDTH)
    return s


FRUIT_GRID_CELL = 124  # the fruit are shown 96 wide in the cells' 108-unit dark squares


def fruit_grid():
    """A wooden tray of nine dark cells, FRUIT_GRID_CELL apart, centred at half a cell plus
    a cell per step."""
    cell = FRUIT_GRID_CELL
    size = 3 * cell
    s = Svg(size, size)
    wood = "#B9783F"
    s.add(rrect(2, 2, size - 4, size - 4, 26, fill=wood, stroke=pal.darker(wood, 0.35), sw=4))
    pal.require_contrast(pal.WHITE, LABEL_ON_DARK, what="? on the fruit grid")
    inner = cell - 16
    for row in range(3):
        for col in range(3):
            x, y = cell * col + 8, cell * row + 8
            s.add(rrect(x, y, inner, inner, 16, fill=LABEL_ON_DARK, stroke=pal.darker(wood, 0.5), sw=3))
            s.add(rrect(x + 6, y + 5, inner - 12, inner * 0.28, 10, fill="#FFFFFF", extra='opacity="0.06"'))
    return s


def law_box():
    """Two stacked places, the first number below and the second above, an arrow between."""
    s = Svg(96, 240)
    low, high = pal.BTN_TEAL, pal.BTN_BLUE
    for colour in (low, high):
        pal.require_contrast(pal.WHITE, colour, what="law numbers")
    s.shadow(rrect(4, 4, 88, 228, 20), dy=4)
    s.add(rrect(4, 4, 88, 228, 20, fill=high, stroke=pal.darker(high, 0.35), sw=4))
    # the lower half (SVG y from 120 down) holds the first number
    s.add(path("M4,120 L92,120 L92,212 Q92,232 72,232 L24,232 Q4,232 4,212 Z", fill=low))
    s.add(rrect(4, 4, 88, 228, 20, stroke=pal.darker(high, 0.35), sw=4))
    # the arrow: from the first number up to the second
    s.add(circle(48, 120, 17, fill=pal.SUN, stroke=pal.darker(pal.SUN, 0.35), sw=3))
    s.add(path(polygon_d([(48, 109), (58, 121), (52, 121), (52, 130), (44, 130), (44, 121), (38, 121)]),
               fill=pal.INK))
    return s


def main():
    for (chart, cell), params in sorted(read_charts().items()):
        write(chart_cell(params), "chart%d_%d.png" % (chart, cell), (GRADE_1,))
    write(hidden_cell(), "chartqu.png", (GRADE_1,))
    write(question_mark_tile(), "quPic.png", (GRADE_1,))
    write(fruit_grid(), "fruitGrid3.png", (GRADE_1,))
    write(law_box(), "law_bg.png", (GRADE_1,))


if __name__ == "__main__":
    main()
