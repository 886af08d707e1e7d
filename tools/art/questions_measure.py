#!/usr/bin/python3
"""Pictures of the measurement and space questions (grade 2 sheet).

The plane figures "tri.png", "cfx.png", "zfx.png", "yuan.png", "triarea.png" (the game
writes their measures at fixed places on them, so each figure leaves room there), the
grid of the line question "pan2.png" with the line steps "st1_1.png" / "st1_2.png" (line
A: a vertical and a horizontal step) and "st2_1.png" / "st2_2.png" (line B), the balances
"tp1.png" ... "tp3.png", and the solids of cubes "sst0.png" ... "sst11.png" with their
views "sst%d_1.png" (front), "sst%d_2.png" (from the left), "sst%d_3.png" (from above).
The balances, the line grid and the solids with their views are drawn from data/, which
the unit tests read as well.
"""

import palette as pal
from draw import Svg, circle, group, path, polygon_d, rrect, text
from question_frames import GRADE_2 as G2, load_data as load, write
from pathd import Path

def edge(c, amount=0.4):
    return pal.darker(c, amount)


# ----------------------------------------------------------------------------
# Plane figures. The game's positions are from the picture's lower-left corner, y up;
# SVG's y goes down, so a game point (x, y) is (x, h - y) here.
# ----------------------------------------------------------------------------
FIG_W, FIG_H = 360, 260


def poly(points, h, fill, sw=6):
    return path(polygon_d([(x, h - y) for x, y in points]), fill=fill, stroke=edge(fill), sw=sw)


def perimeter_triangle():
    """Side labels at (50, 120), (300, 120) and (180, -16): the sides pass well inside them."""
    s = Svg(FIG_W, FIG_H)
    fill = "#FFE082"
    pts = [(40, 24), (320, 24), (180, 240)]
    s.shadow(path(polygon_d([(x, FIG_H - y) for x, y in pts])), dy=5)
    s.add(poly(pts, FIG_H, fill))
    write(s, "tri.png", [G2])


def rectangle():
    """Labels at (20, 130) beside the left side and (180, 0) under the foot."""
    s = Svg(FIG_W, FIG_H)
    fill = "#90CAF9"
    s.shadow(rrect(60, 40, 240, 180, 4), dy=5)
    s.add(rrect(60, 40, 240, 180, 4, fill=fill, stroke=edge(fill), sw=6))
    write(s, "cfx.png", [G2])


def square():
    """The label at (180, -20) sits under the foot; all four sides are drawn alike."""
    s = Svg(FIG_W, FIG_H)
    fill = "#A5D6A7"
    s.shadow(rrect(70, 14, 220, 220, 4), dy=5)
    s.add(rrect(70, 14, 220, 220, 4, fill=fill, stroke=edge(fill), sw=6))
    for x, y, dx, dy in ((180, 14, 0, 1), (180, 234, 0, -1), (70, 124, 1, 0), (290, 124, -1, 0)):
        # a tick across the middle of each side: the sides are equal
        s.add(path(Path().M(x - 13 * dx, y - 13 * dy).L(x + 13 * dx, y + 13 * dy),
                   stroke=edge(fill, 0.65), sw=5))
    write(s, "zfx.png", [G2])


def circle_figure():
    """The label "r = .." starts at x 290 at height 110, right of the circle and its radius."""
    w, h = 460, 230
    s = Svg(w, h)
    fill = "#F8BBD0"
    cx, cy, r = 140, h - 110, 106
    s.shadow(circle(cx, cy, r), dy=5)
    s.add(circle(cx, cy, r, fill=fill, stroke=edge(fill), sw=6))
    ink = edge(fill, 0.6)
    s.add(path(Path().M(cx, cy).L(cx + r, cy), stroke=ink, sw=5))
    s.add(circle(cx, cy, 7, fill=ink))
    s.add(path(Path().M(cx + r + 12, cy).L(280, cy), stroke=pal.WHITE, sw=3,
               extra='stroke-dasharray="6 6" opacity="0.7"'))
    write(s, "yuan.png", [G2])


def area_triangle():
    """A light triangle with its height dashed: the black height label sits inside it at
    (w / 2 - 30, h / 2 - 20), left of the height, and the base label under the foot."""
    s = Svg(FIG_W, FIG_H)
    fill = "#FFF3C4"
    pal.require_contrast("#000000", fill, 7, what="height on the triangle")
    apex = (200, 244)
    pts = [(16, 30), (344, 30), apex]
    s.shadow(path(polygon_d([(x, FIG_H - y) for x, y in pts])), dy=5)
    s.add(poly(pts, FIG_H, fill))
    ink = "#8A5A00"
    s.add(path(Path().M(apex[0], FIG_H - apex[1]).L(apex[0], FIG_H - 30), stroke=ink, sw=4,
               extra='stroke-dasharray="10 7"'))
    s.add(path(Path().M(apex[0], FIG_H - 48).L(apex[0] + 18, FIG_H - 48, apex[0] + 18, FIG_H - 30),
               stroke=ink, sw=3))
    write(s, "triarea.png", [G2])


# ----------------------------------------------------------------------------
# Lines on a grid
# ----------------------------------------------------------------------------
LINE_COLOURS = {1: "#FFD23F", 2: "#FFA3D1"}  # line A, line B
LINE_W = 14
GRID_BOTTOM = 40  # the line board's grid row 0, above the board's lower edge


def line_grid():
    data = load("lines.json")
    cell = data["cell"]
    (c0, c1), (r0, r1) = data["columns"], data["rows"]
    # The board is taller than the grid so that it can ask its question above the two
    # start labels (the question draws no prompt of its own).
    # The grid's row 0 stands GRID_BOTTOM above the board's lower edge, so that the lines
    # end on the board, clear of its rim (and of the speaker button in a lower corner).
    w, h = 640, 620 + GRID_BOTTOM
    base = h - GRID_BOTTOM  # SVG y of row 0
    # every line of the table keeps to the drawn grid
    for row in data["table"]:
        for (column, top), steps in zip(data["starts"], row["paths"]):
            c, r = column, top
            for step in steps:
                r, c = (r - 1, c) if step == "d" else (r, c - 1) if step == "l" else (r, c + 1)
                assert c0 <= c <= c1 and r0 <= r <= r1, (row["variant"], steps)
            assert r == r0, (row["variant"], steps)
    s = Svg(w, h)
    board = pal.CHALKBOARD
    s.add(rrect(0, 0, w, h, 28, fill=board))
    s.add(rrect(3, 3, w - 6, h - 6, 25, stroke=edge(board), sw=6))
    for c in range(c0, c1 + 1):
        s.add(path(Path().M(c * cell, base - r1 * cell).L(c * cell, base - r0 * cell), stroke=pal.WHITE, sw=2,
                   extra='opacity="0.22"'))
    for r in range(r0, r1 + 1):
        s.add(path(Path().M(c0 * cell, base - r * cell).L(c1 * cell, base - r * cell), stroke=pal.WHITE, sw=2,
                   extra='opacity="0.22"'))
    for c in range(c0, c1 + 1):
        for r in range(r0, r1 + 1):
            s.add(circle(c * cell, base - r * cell, 3.5, fill=pal.WHITE, extra='opacity="0.45"'))
    for line, (column, top) in enumerate(data["starts"], start=1):
        s.add(circle(column * cell, base - top * cell, 11, fill=LINE_COLOURS[line], stroke=edge(LINE_COLOURS[line]),
                     sw=4))
    # The question (question_title_longline) is a label the question lays on, centred at the
    # top, 46 from the board's top edge (at 614), at most 560 wide
    pal.require_contrast(pal.WHITE, board, what="labels on the line board")
    for colour in LINE_COLOURS.values():
        pal.require_contrast(colour, board, 3, what="a line on the board")
    write(s, "pan2.png", [G2])
    # one step: a bar a cell long whose round ends overlap its neighbours' at the corners
    length = cell + LINE_W
    for line, colour in LINE_COLOURS.items():
        vertical = Svg(LINE_W, length)
        vertical.add(rrect(0, 0, LINE_W, length, LINE_W / 2, fill=colour))
        write(vertical, "st%d_1.png" % line, [G2])
        horizontal = Svg(length, LINE_W)
        horizontal.add(rrect(0, 0, length, LINE_W, LINE_W / 2, fill=colour))
        write(horizontal, "st%d_2.png" % line, [G2])


# ----------------------------------------------------------------------------
# Balances
# ----------------------------------------------------------------------------
METAL = "#B0BEC5"
WOOD = "#A1663A"
DISH = "#FFC61A"


def balance(spec, w, h):
    s = Svg(w, h)
    y = lambda v: h - v  # game height to SVG
    left, right = spec["left"], spec["right"]
    dish_depth, stem = 12, 16  # a short stem keeps the low end of the beam inside the picture
    ends = [(p["x"], p["surface"] - dish_depth - stem) for p in (left, right)]
    (x1, y1), (x2, y2) = ends
    assert min(y1, y2) >= 7, "the low end of the beam (7 wide each side) leaves the picture"
    pivot_x = w / 2
    pivot_y = y1 + (y2 - y1) * (pivot_x - x1) / (x2 - x1)
    # foot and post
    s.shadow(rrect(pivot_x - 70, y(10), 140, 12, 6), dy=3)
    s.add(path(polygon_d([(pivot_x - 60, y(0) - 1), (pivot_x + 60, y(0) - 1), (pivot_x + 36, y(16)),
                          (pivot_x - 36, y(16))]), fill=WOOD, stroke=edge(WOOD), sw=4))
    s.add(rrect(pivot_x - 8, y(pivot_y), 16, pivot_y - 14, 4, fill=METAL, stroke=edge(METAL), sw=4))
    # the beam through the pivot, the stems and the dishes
    beam = Path().M(x1, y(y1)).L(x2, y(y2))
    s.add(path(beam, stroke=edge(METAL), sw=14))
    s.add(path(beam, stroke=METAL, sw=7))
    for p, (ex, ey) in zip((left, right), ends):
        s.add(path(Path().M(ex, y(ey)).L(ex, y(ey + stem)), stroke=edge(METAL), sw=7))
        top, half = p["surface"], p["half_width"]
        dish = (Path().M(ex - half, y(top)).L(ex + half, y(top))
                .Q(ex + half - 4, y(top - dish_depth), ex + half - 18, y(top - dish_depth))
                .L(ex - half + 18, y(top - dish_depth))
                .Q(ex - half + 4, y(top - dish_depth), ex - half, y(top)).Z())
        s.add(path(dish, fill=DISH, stroke=edge(DISH), sw=4))
    # the pointer stands square to the beam, so it leans towards the heavier side
    dx, dy = x2 - x1, y2 - y1
    norm = (dx * dx + dy * dy) ** 0.5
    nx, ny = -dy / norm, dx / norm
    tip = (pivot_x + nx * 34, pivot_y + ny * 34)
    s.add(path(polygon_d([(pivot_x - ny * 6, y(pivot_y + nx * 6)), (tip[0], y(tip[1])),
                          (pivot_x + ny * 6, y(pivot_y - nx * 6))]), fill=pal.CORAL, stroke=edge(pal.CORAL), sw=3))
    s.add(circle(pivot_x, y(pivot_y), 9, fill=METAL, stroke=edge(METAL), sw=4))
    return s


def balances():
    data = load("balances.json")
    w, h = data["width"], data["height"]
    for name, spec in data["pictures"].items():
        level = spec["left"]["surface"] - spec["right"]["surface"]
        assert (level < 0) == (name == "tp2.png") and (level > 0) == (name == "tp3.png"), name
        write(balance(spec, w, h), name, [G2])


# ----------------------------------------------------------------------------
# Solids of cubes and their three views
# ----------------------------------------------------------------------------
SOLID_COLOURS = ["#FF8A3D", "#3D8BFF", "#38B54A", "#A66BFF", "#FF5FA2", "#FFC61A"]
VIEW_FILL = "#5C9DED"
VIEW_SIZE = 200


def solid_picture(heights, step, colour):
    rows, cols = len(heights), len(heights[0])
    tall = max(max(r) for r in heights)
    ax, ay = step
    span_w, span_h = cols - ax * rows, tall + ay * rows
    size = min(84, 520 / span_w, 360 / span_h)
    pad = 12
    w, h = int(span_w * size + 2 * pad + 0.99), int(span_h * size + 2 * pad + 0.99)
    ox = pad - ax * rows * size

    def at(x, d, z):  # a corner of the solid (depth d from the front) in SVG coordinates
        return (ox + (x + ax * d) * size, h - pad - (z + ay * d) * size)

    svg = Svg(w, h)
    line = pal.darker(colour, 0.5)
    sw = max(3, size * 0.05)
    # farthest first: back rows, then right columns, then lower cubes
    cubes = [(rows - 1 - r, c, z) for r in range(rows) for c in range(cols) for z in range(heights[r][c])]
    for d, x, z in sorted(cubes, key=lambda q: (-q[0], -q[1], q[2])):
        left = [at(x, d, z), at(x, d + 1, z), at(x, d + 1, z + 1), at(x, d, z + 1)]
        top = [at(x, d, z + 1), at(x + 1, d, z + 1), at(x + 1, d + 1, z + 1), at(x, d + 1, z + 1)]
        front = [at(x, d, z), at(x + 1, d, z), at(x + 1, d, z + 1), at(x, d, z + 1)]
        svg.add(path(polygon_d(left), fill=pal.darker(colour, 0.25), stroke=line, sw=sw))
        svg.add(path(polygon_d(top), fill=pal.lighter(colour, 0.4), stroke=line, sw=sw))
        svg.add(path(polygon_d(front), fill=colour, stroke=line, sw=sw))
    return svg


def view_picture(rows):
    """Squares for the '#' of a view, on a light card; rows from top to bottom."""
    s = Svg(VIEW_SIZE, VIEW_SIZE)
    s.shadow(rrect(4, 4, VIEW_SIZE - 8, VIEW_SIZE - 12, 20), dy=4)
    s.add(rrect(4, 4, VIEW_SIZE - 8, VIEW_SIZE - 12, 20, fill=pal.PAPER, stroke=pal.PAPER_EDGE, sw=5))
    n, m = len(rows), len(rows[0])
    q = min(44, 150 / max(n, m))
    x0, y0 = (VIEW_SIZE - m * q) / 2, (VIEW_SIZE - 4 - n * q) / 2
    for i, row in enumerate(rows):
        for j, cell in enumerate(row):
            if cell == "#":
                s.add(rrect(x0 + j * q, y0 + i * q, q, q, 3, fill=VIEW_FILL, stroke=edge(VIEW_FILL, 0.45), sw=4))
    return s


def derived_views(heights):
    """Front, left and top views of a height map (the same rule the unit test applies)."""
    rows, cols = len(heights), len(heights[0])
    front = [max(heights[r][c] for r in range(rows)) for c in range(cols)]
    side = [max(row) for row in heights]
    tall = max(front)
    return ([''.join('#' if v >= z else '.' for v in front) for z in range(tall, 0, -1)],
            [''.join('#' if v >= z else '.' for v in side) for z in range(tall, 0, -1)],
            [''.join('#' if v else '.' for v in row) for row in heights])


def solids():
    data = load("solids.json")
    for entry in data["solids"]:
        n, views = entry["solid"], entry["views"]
        assert derived_views(entry["heights"]) == (views["front"], views["side"], views["top"]), n
        write(solid_picture(entry["heights"], data["depth_step"], SOLID_COLOURS[n % len(SOLID_COLOURS)]),
              "sst%d.png" % n, [G2])
        for k, key in ((1, "front"), (2, "side"), (3, "top")):
            write(view_picture(views[key]), "sst%d_%d.png" % (n, k), [G2])


def main():
    perimeter_triangle()
    rectangle()
    square()
    circle_figure()
    area_triangle()
    line_grid()
    balances()
    solids()


if __name__ == "__main__":
    main()
