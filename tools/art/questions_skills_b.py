#!/usr/bin/python3
"""Pictures of the skills section's making-ten, odd-and-even, graph and shape questions,
as frames of its question sheet "resQuestion3".

- the ten-frame "tenframe.png" (528 x 216: two rows of five 96-unit cells, 8-unit bars
  between them) and its counters "counter_red.png", "counter_yellow.png" and the counter
  taken away "counter_gone.png" (84 x 84 each), laid in the cells by the game, the lid
  "cell_closed.png" (96 x 96) over a cell a question does not use, and the small
  counters of the turned-around trains "bead_red.png" and "bead_yellow.png" (40 x 40);
- the counted fruit "sk_fruit%d.png" (80 x 80) and the graphs' fruit "sk_graph%d.png"
  (64 x 64) for the fruit kinds of GRAPH_FRUITS, a light rim round each, and the card a
  pair of them stands on "pair_card.png" (160 x 96);
- the counting row's number cards "num_card.png" and the hidden one "num_card_q.png"
  (150 x 112), the game writing the numbers on them;
- the bar graph's grid "bargrid.png" (620 x 550: the line of value v at 80 + 44 v units
  above its bottom edge, v = 0 ... 10; the game writes the numbers at its left) and the
  blocks a bar is stacked of "barblock%d.png" (80 x 44, one per fruit kind, in its
  colour), and the picture graph's board "picgraph.png" (620 x 550, three columns standing on the line of 0);
- the shapes "shape%d.png" (300 x 300, on the plate) and "shape%d_s.png" (120 x 120, on a
  button) from data/skill_shapes.json, and the cut shapes "parts_<shape>_<n>_<e|u>.png"
  (130 x 130): a circle, a square or a rectangle cut into n = 2, 3, 4 equal (e) or unequal
  (u) parts, from the same file; the solid shapes "solid%d.png" (120 x 120) from
  data/skill_solids.json, a tone a face. The unit tests count the sides in the file and the parts
  and their areas in the rendered frames.
"""
import math

import palette as pal
from draw import Svg, circle, path, polygon_d, rrect
from pipeline import frame
from question_frames import SKILLS as SHEET, load_data
from questions_counting import FRUITS
from pathd import Path


# Fruit kinds the graphs and the counted rows show, by their index in the fruit pictures
# (apple, orange, pear, strawberry, banana): shapes a child tells apart at a glance.
GRAPH_FRUITS = [0, 4, 5, 6, 1]
# A bar in its fruit's colour, by fruit kind as GRAPH_FRUITS lists them: apple red, orange,
# pear green, strawberry pink (apart from the apple), banana yellow.
SEAM = "#263238"  # between the stacked blocks of a bar
BAR_COLOURS = ["#E53935", "#FB8C00", "#7CB342", "#EC407A", "#FBC02D"]
BOARD = "#FFF8E8"
BOARD_EDGE = "#C9A66B"
GRID_LINE = "#8FA3B8"
AXIS = "#3A2A1A"


def line(c, amount=0.35):
    return pal.darker(c, amount)


def write(svg, name):
    svg.write_png(frame(SHEET, name))


# ----------------------------------------------------------------------------
# Ten-frame and counters
# ----------------------------------------------------------------------------
CELL, BAR = 96, 8


def ten_frame():
    w, h = 5 * CELL + 6 * BAR, 2 * CELL + 3 * BAR
    s = Svg(w, h)
    edge = "#1565C0"
    s.add(rrect(0, 0, w, h, 10, fill=edge))
    for row in range(2):
        for col in range(5):
            s.add(rrect(BAR + col * (CELL + BAR), BAR + row * (CELL + BAR), CELL, CELL, 6, fill=BOARD))
    write(s, "tenframe.png")


def closed_cell():
    """The cover of a ten-frame cell that a question does not use (a frame of five, or
    the cells past the number whose partners are asked): a grey lid over the cell."""
    s = Svg(CELL, CELL)
    # Light grey: it stands out against the frame's blue bars around it.
    s.add(rrect(0, 0, CELL, CELL, 6, fill="#D3D9DF"))
    s.add(rrect(10, 10, CELL - 20, CELL - 20, 4, fill="#B9C1C9"))
    write(s, "cell_closed.png")


def bead(name, fill):
    """A counter of the turned-around trains: 40 units, laid 46 apart in rows of ten."""
    s = Svg(40, 40)
    # A light rim: a red counter on the green board is as dark as the board itself.
    s.add(circle(20, 20, 17.5, fill=fill, stroke=pal.COUNTED_RIM, sw=3))
    write(s, name)


def counter(name, fill, gone=False):
    s = Svg(84, 84)
    if gone:
        # a pale counter struck through: the ones taken away stay visible
        s.add(circle(42, 42, 36, fill=pal.lighter(fill, 0.55), stroke=line(fill, 0.1), sw=4,
                     extra='stroke-dasharray="8 6"'))
        for a, b in (((20, 20), (64, 64)), ((64, 20), (20, 64))):
            s.add(path(Path().M(*a).L(*b), stroke="#37474F", sw=9))
    else:
        s.add(circle(42, 42, 36, fill=fill, stroke=line(fill), sw=5))
        s.add(circle(31, 30, 9, fill="#FFFFFF", extra='opacity="0.45"'))
    write(s, name)


# ----------------------------------------------------------------------------
# Fruit
# ----------------------------------------------------------------------------
def pair_card():
    """The card two fruits stand on as a pair (at 38 units left and right of its middle)."""
    s = Svg(160, 96)
    s.add(rrect(3, 3, 154, 90, 26, fill=pal.mix(pal.CHALKBOARD, "#FFFFFF", 0.3), stroke="#FFFFFF", sw=3,
                extra='stroke-dasharray="10 7"'))
    write(s, "pair_card.png")


def number_cards():
    """The counting row's cards: a number card and the hidden next one, the game writes
    the number (or "?") in the middle."""
    for name, fill, edge in (("num_card.png", BOARD, 0.3), ("num_card_q.png", "#FFE082", 0.12)):
        s = Svg(150, 112)
        # The hidden card's edge is only a little darker than its yellow: a dark edge is as
        # dark as the board it lies on.
        s.add(rrect(4, 4, 142, 104, 20, fill=fill, stroke=line(fill, edge), sw=5))
        write(s, name)


def fruit_pictures():
    for i in GRAPH_FRUITS:
        for name, size in (("sk_fruit%d.png", 80), ("sk_graph%d.png", 64)):
            s = Svg(size, size)
            s.add(FRUITS[i](size / 2, size / 2, size * 0.43))
            s.rim_everything(pal.COUNTED_RIM, pal.COUNTED_RIM_WIDTH)
            write(s, name % i)


# ----------------------------------------------------------------------------
# Graphs: the columns' middles lie these many units from the board's left edge
# ----------------------------------------------------------------------------
GRAPH_W, GRAPH_H = 620, 550
ZERO_UP, UNIT = 80, 44  # the line of value v lies ZERO_UP + UNIT * v above the bottom edge
COLUMNS = [150, 270, 390, 510]  # the bar graph's four
PICTURE_COLUMNS = [170, 310, 450]  # the picture graph's three


def board(s):
    s.add(rrect(3, 3, GRAPH_W - 6, GRAPH_H - 6, 20, fill=BOARD, stroke=BOARD_EDGE, sw=5))


def bar_grid():
    s = Svg(GRAPH_W, GRAPH_H)
    board(s)
    for v in range(11):
        y = GRAPH_H - ZERO_UP - UNIT * v
        s.add(path(Path().M(80, y).L(GRAPH_W - 20, y), stroke=AXIS if v == 0 else GRID_LINE, sw=3))
    s.add(path(Path().M(80, GRAPH_H - ZERO_UP).L(80, GRAPH_H - ZERO_UP - UNIT * 10 - 10), stroke=AXIS, sw=4))
    write(s, "bargrid.png")
    for i, colour in enumerate(BAR_COLOURS):
        b = Svg(80, 44)
        # A thin dark seam: blocks stacked into a bar stay countable one by one.
        b.add(rrect(2, 2, 76, 40, 6, fill=colour, stroke=SEAM, sw=4))
        write(b, "barblock%d.png" % i)


def picture_board():
    s = Svg(GRAPH_W, GRAPH_H)
    board(s)
    for x in PICTURE_COLUMNS:
        s.add(rrect(x - 50, 20, 100, GRAPH_H - ZERO_UP - 20, 14, fill=pal.darker(BOARD, 0.05)))
    s.add(path(Path().M(30, GRAPH_H - ZERO_UP).L(GRAPH_W - 30, GRAPH_H - ZERO_UP), stroke=AXIS, sw=4))
    write(s, "picgraph.png")


# ----------------------------------------------------------------------------
# Shapes and shapes cut into parts
# ----------------------------------------------------------------------------
SHAPE_COLOURS = ["#42A5F5", "#FFCA28", "#66BB6A", "#EF5350", "#AB47BC", "#FF7043", "#26A69A", "#EC407A"]
PART_FILL = "#FFB74D"
CUT = "#5D3A1A"


def shapes():
    data = load_data("skill_shapes.json")
    for i, shape in enumerate(data["shapes"]):
        colour = SHAPE_COLOURS[i % len(SHAPE_COLOURS)]
        for name, size in (("shape%d.png", 300), ("shape%d_s.png", 120)):
            s = Svg(size, size)
            k = size / 100.0  # the file's shapes are drawn in a 100 x 100 box
            sw = 6 if size > 150 else 4
            # Under the outline, the light rim of counted things (a wider stroke of the same
            # shape, with the same round joins): a shape stands out on the purple button and
            # on the dark board whatever its own colour.
            rim = dict(stroke=pal.COUNTED_RIM, sw=sw + 2 * pal.COUNTED_RIM_WIDTH)
            if shape["sides"] == 0:
                c = shape["circle"]
                s.add(circle(c[0] * k, c[1] * k, c[2] * k, **rim))
                s.add(circle(c[0] * k, c[1] * k, c[2] * k, fill=colour, stroke=line(colour), sw=sw))
            else:
                points = [(x * k, y * k) for x, y in shape["points"]]
                s.add(path(polygon_d(points), **rim))
                s.add(path(polygon_d(points), fill=colour, stroke=line(colour), sw=sw))
            write(s, name % i)


def solids():
    """The solid shapes "solid%d.png" (120 x 120, on a button) of data/skill_solids.json:
    each face in its own tone, lit to shaded, so that the picture shows depth as a flat
    shape's single fill does not."""
    data = load_data("skill_solids.json")
    for i, solid in enumerate(data["solids"]):
        faces = solid["faces"]
        edge = line(faces[-1], 0.3)
        s = Svg(120, 120)
        name = solid["name"]
        if name in ("cube", "box"):
            x0, y0, x1, y1, dx = (20, 45, 80, 105, 25) if name == "cube" else (10, 52, 86, 102, 24)
            s.add(path(polygon_d([(x0, y0), (x0 + dx, y0 - dx), (x1 + dx, y0 - dx), (x1, y0)]), fill=faces[0], stroke=edge, sw=4))
            s.add(path(polygon_d([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]), fill=faces[1], stroke=edge, sw=4))
            s.add(path(polygon_d([(x1, y0), (x1 + dx, y0 - dx), (x1 + dx, y1 - dx), (x1, y1)]), fill=faces[2], stroke=edge, sw=4))
        elif name == "ball":
            s.add(circle(60, 60, 46, fill=faces[1]))
            s.add(circle(52, 52, 36, fill=faces[0]))
            s.add(circle(60, 60, 46, stroke=edge, sw=4))
        elif name == "cone":
            s.add(path("M20,94 L60,12 L100,94 A40,12 0 0 1 20,94 Z", fill=faces[0], stroke=edge, sw=4))
            s.add(path("M60,12 L100,94 A40,12 0 0 1 60,106 Z", fill=faces[1]))
            s.add(path("M20,94 L60,12 L100,94 A40,12 0 0 1 20,94 Z", stroke=edge, sw=4))
        else:  # cylinder: the lit top and the shaded body
            s.add(path("M22,30 L22,92 A38,12 0 0 0 98,92 L98,30 Z", fill=faces[1], stroke=edge, sw=4))
            s.add(path("M22,30 A38,12 0 0 1 98,30 A38,12 0 0 1 22,30 Z", fill=faces[0], stroke=edge, sw=4))
        s.rim_everything(pal.COUNTED_RIM, pal.COUNTED_RIM_WIDTH)
        write(s, "solid%d.png" % i)


def parts():
    data = load_data("skill_shapes.json")
    for cut in data["cuts"]:
        s = Svg(130, 130)
        k = 1.3
        outline = cut["outline"]
        if outline[0] == "circle":
            cx, cy, r = (v * k for v in outline[1:])
            s.add(circle(cx, cy, r, fill=PART_FILL))
            for angle in cut["radii"]:  # cuts from the centre, in degrees clockwise from 12
                a = math.radians(angle)
                s.add(path(Path().M(cx, cy).L(cx + r * math.sin(a), cy - r * math.cos(a)), stroke=CUT, sw=4))
            for chord in cut.get("chords", []):
                x1, y1, x2, y2 = (v * k for v in chord)
                s.add(path(Path().M(x1, y1).L(x2, y2), stroke=CUT, sw=4))
            s.add(circle(cx, cy, r, stroke=CUT, sw=4))
        else:
            x, y, w, h = (v * k for v in outline[1:])
            s.add(rrect(x, y, w, h, 0, fill=PART_FILL))
            for seg in cut["lines"]:
                x1, y1, x2, y2 = (v * k for v in seg)
                s.add(path(Path().M(x1, y1).L(x2, y2), stroke=CUT, sw=4))
            s.add(rrect(x, y, w, h, 0, stroke=CUT, sw=4))
        s.rim_everything(pal.COUNTED_RIM, pal.COUNTED_RIM_WIDTH)
        write(s, cut["name"])


def main():
    ten_frame()
    counter("counter_red.png", "#E53935")
    counter("counter_yellow.png", "#FDD835")
    counter("counter_gone.png", "#E53935", gone=True)
    closed_cell()
    bead("bead_red.png", "#E53935")
    bead("bead_yellow.png", "#FDD835")
    fruit_pictures()
    pair_card()
    number_cards()
    bar_grid()
    picture_board()
    shapes()
    solids()
    parts()


FRAMES = (["tenframe.png", "cell_closed.png", "bead_red.png", "bead_yellow.png", "pair_card.png", "num_card.png",
           "num_card_q.png", "counter_red.png", "counter_yellow.png", "counter_gone.png"] +
          ["sk_fruit%d.png" % i for i in GRAPH_FRUITS] + ["sk_graph%d.png" % i for i in GRAPH_FRUITS] +
          ["bargrid.png", "picgraph.png"] + ["barblock%d.png" % i for i in range(len(BAR_COLOURS))])


def frame_names():
    """Every frame this script writes, for the sheet list."""
    data = load_data("skill_shapes.json")
    names = list(FRAMES)
    for i in range(len(data["shapes"])):
        names += ["shape%d.png" % i, "shape%d_s.png" % i]
    names += [cut["name"] for cut in data["cuts"]]
    names += ["solid%d.png" % i for i in range(len(load_data("skill_solids.json")["solids"]))]
    return names


if __name__ == "__main__":
    main()
