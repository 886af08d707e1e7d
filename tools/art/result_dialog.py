#!/usr/bin/python3
"""The quiz result dialog: sheet "resFinishDlg".

In the panel's coordinates (720 x 1240, y up): captions centred at x 300 on rows
y 1000, 930, 860, 790, 720 with the digit-atlas values from x 408; the mistakes
picture at (500, 934); the celebration at (360, 560) shown at scale 0.48; buttons at
y 380 (restart 225, next 495) and 220 (list 220, rate 360, share 500); the game-over
banner at (360, 1130). A calm round lays "finish_board_calm.png" on the board, centred at
(360, 856): a board of one row at y 895. The three result stars stand at y 1090 of the screen, 60 apart,
which is y 1070 of the panel once it rests at the screen's centre.
"""
import math

import palette as pal
from characters import confetti_star, mascot, sparkle
from draw import (Svg, arrow_right_d, circle, cross_d, draw_button, draw_round_button, ellipse, f, path,
                  polygon_d, rrect, star_d, star_shape, text)
from pipeline import frame, pack
from pathd import Path

SHEET = "resFinishDlg"
PANEL_W, PANEL_H = 720, 1240
BOARD = "#23457E"
CAPTION = "#FFE27A"


# The score board of the five rows, in panel units (y up)
BOARD_X, BOARD_W, BOARD_TOP, BOARD_BOTTOM = 60, 600, 1032, 680
# A calm round (no clock) shows one row, the answers right at the first try, at this height
CALM_ROW = 895
CALM_COVER_MARGIN = 6  # beyond the board's outline


def top(y):
    """SVG y of a panel height y."""
    return PANEL_H - y


def panel():
    s = Svg(PANEL_W, PANEL_H)
    # The light band at the top carries the headline (a label at panel height 1160) over the
    # three stars, which land at panel height 1070
    x, y, w, h = 14, 24, 692, 1102
    s.shadow(rrect(x, y, w, h, 40), dy=8, blur=6)
    s.add(rrect(x, y, w, h, 40, fill=pal.PAPER, stroke="#E07A2E", sw=8))
    s.add(rrect(x + 16, y + 12, w - 32, 164, 30, fill="#FFE3B8"))
    pal.require_contrast("#B3401A", "#FFE3B8", what="result headline")
    # Score board behind the five rows
    bx, by, bw, bh = BOARD_X, top(BOARD_TOP), BOARD_W, BOARD_TOP - BOARD_BOTTOM
    s.add(rrect(bx, by, bw, bh, 26, fill=BOARD, stroke=pal.darker(BOARD, 0.35), sw=5))
    for row_y in (965, 895, 825, 755):
        s.add(path(Path().M(bx + 24, top(row_y)).L(bx + bw - 24, top(row_y)),
                   stroke="#FFFFFF", sw=2, extra='opacity="0.18"'))
    pal.require_contrast(CAPTION, BOARD, what="captions")
    # A soft stage for the celebration
    s.add(ellipse(360, top(470), 170, 26, fill="#F3E2C0"))
    for x0, y0, r in ((120, 610, 12), (600, 650, 14), (150, 480, 9), (590, 500, 10)):
        s.add(sparkle(x0, top(y0), r))
    s.write_png(frame(SHEET, "finish_bg.png"))


def calm_board():
    """The board of a calm round: the panel's paper over the five-row board (the frame is
    laid on it, centred on the board) with a board of one row, at CALM_ROW, in its middle."""
    m = CALM_COVER_MARGIN
    w, h = BOARD_W + 2 * m, BOARD_TOP - BOARD_BOTTOM + 2 * m
    frame_top = BOARD_TOP + m  # panel height of the frame's upper edge
    s = Svg(w, h)
    s.add(rrect(0, 0, w, h, 0, fill=pal.PAPER))
    row_top, row_bottom = CALM_ROW + 32, CALM_ROW - 40
    s.add(rrect(m, frame_top - row_top, BOARD_W, row_top - row_bottom, 26, fill=BOARD,
                stroke=pal.darker(BOARD, 0.35), sw=5))
    s.write_png(frame(SHEET, "finish_board_calm.png"))


def captions():
    """Empty caption frames: the dialog lays its words (word_time, word_mistakes, word_score,
    word_best, word_stars) on them as labels, at most 188 wide."""
    for name in ("txt_sudu.png", "txt_cuo.png", "txt_score.png", "txt_lishi.png", "txt_allstar.png"):
        s = Svg(200, 50)
        s.write_png(frame(SHEET, name))


def small_crosses():
    for n in (1, 2, 3):
        s = Svg(48 * n, 48)
        for i in range(n):
            cx = 24 + 48 * i
            s.add(circle(cx, 24, 20, fill=pal.WRONG, stroke="#FFFFFF", sw=3))
            s.add(path(cross_d(cx, 24, 17), stroke=pal.WHITE, sw=6))
        s.write_png(frame(SHEET, "false%ds.png" % n))


def game_over_banner():
    s = Svg(500, 150)
    red = pal.BTN_RED
    for side in (-1, 1):
        x0, x1 = 250 + side * 180, 250 + side * 244
        s.add(path(polygon_d([(x0, 56), (x1, 56), (x1 - side * 20, 88), (x1, 120), (x0, 120)]),
                   fill=pal.darker(red, 0.15), stroke=pal.darker(red, 0.4), sw=5))
    band = polygon_d([(40, 30), (460, 30), (460, 112), (40, 112)])
    s.shadow(path(band), dy=5)
    s.add(path(band, fill=red, stroke=pal.darker(red, 0.35), sw=5))
    s.add(path("M50,44 L450,44", stroke="#FFFFFF", sw=4, extra='opacity="0.25"'))
    # The headline (word_try_again) is a label laid on the band, 71 from the top
    pal.require_contrast(pal.WHITE, red, what="game over")
    s.write_png(frame(SHEET, "over1.png"))


def stars():
    # Big stars for the result, though they stand only 60 apart: at radius 40 the side
    # points of neighbours interlock a little, which reads as one row of three
    s = Svg(84, 84)
    s.add(star_shape(42, 43, 40))
    s.write_png(frame(SHEET, "star1.png"))
    s = Svg(84, 84)
    s.add(star_shape(42, 43, 40, filled=False))
    s.write_png(frame(SHEET, "star2.png"))


def burst_star():
    """One of the little stars that burst out of the three-star result."""
    s = Svg(36, 36)
    s.add(star_shape(18, 18, 16))
    s.write_png(frame(SHEET, "burst_star.png"))


def comforting():
    """Two frames of the mascot after a game over: a gentle sway with open arms and a
    soft smile, the "never mind, let's try again" of a friend, on the same stage as the
    celebration."""
    for i, (tilt, arms) in enumerate(((-5, 60), (5, 75)), start=1):
        s = Svg(500, 500)
        s.add(ellipse(250, 456, 130, 24, fill="#7A5A2A", extra='opacity="0.28"'))
        s.add('<g transform="rotate(%d 250 440)">%s</g>' % (
            tilt, mascot(250, 300, 140, arm_left=arms, arm_right=arms, mouth="smile", eyes="open")))
        s.add(heart(400, 120, 34), heart(110, 150, 24))
        s.write_png(frame(SHEET, "comfort_%d.png" % i))


def heart(cx, cy, r):
    d = (Path().M(cx, cy + r * 0.9).C(cx - r * 1.6, cy - r * 0.2, cx - r * 0.7, cy - r * 1.3, cx, cy - r * 0.4)
         .C(cx + r * 0.7, cy - r * 1.3, cx + r * 1.6, cy - r * 0.2, cx, cy + r * 0.9).Z())
    return path(d, fill=pal.CORAL, stroke=pal.darker(pal.CORAL, 0.3), sw=4)


def celebration():
    """Seven frames of the mascot jumping for joy; the last one is held for a while."""
    poses = [  # (dy, squash, arms, mouth, eyes, confetti)
        (0, 1.0, 25, "smile", "open", 0),
        (14, 1.12, 45, "smile", "happy", 0),
        (-40, 0.92, 150, "open", "happy", 1),
        (-70, 0.94, 168, "open", "happy", 2),
        (-35, 0.95, 140, "open", "happy", 2),
        (10, 1.1, 70, "open", "happy", 1),
        (0, 1.0, 155, "open", "happy", 3),
    ]
    colours = [pal.CORAL, pal.SUN, "#3D8BFF", pal.LEAF, pal.PINK, "#A66BFF"]
    spots = [(70, 110), (430, 90), (40, 260), (460, 250), (120, 40), (390, 30), (250, 20), (470, 380),
             (30, 400)]
    for i, (dy, squash, arms, mouth, eyes, burst) in enumerate(poses, start=1):
        s = Svg(500, 500)
        height = max(0, -dy)
        s.add(ellipse(250, 456, 130 - height * 0.5, 24 - height * 0.08, fill="#7A5A2A",
                      extra='opacity="%s"' % f(0.28 - height * 0.0012)))
        s.add(mascot(250, 300 + dy, 140, arm_left=arms, arm_right=arms, mouth=mouth, eyes=eyes, squash=squash))
        count = (0, 4, 7, 9)[burst]
        for k in range(count):
            x, y = spots[k]
            spin = (k * 37 + i * 23) % 60 - 30
            s.add('<g transform="rotate(%d %d %d)">%s</g>' % (spin, x, y,
                                                              confetti_star(x, y, 18 + (k % 3) * 5,
                                                                            colours[(k + i) % len(colours)])))
        s.write_png(frame(SHEET, "yes_%d.png" % i))


def _restart_icon(cx, cy, r):
    """A round arrow going clockwise, its head at the upper left."""
    a0, a1 = math.radians(-50), math.radians(215)
    sx, sy = cx + r * math.cos(a0), cy + r * math.sin(a0)
    ex, ey = cx + r * math.cos(a1), cy + r * math.sin(a1)
    arc = Path().M(sx, sy).A(r, r, ex, ey, large=1, sweep=1)
    dx, dy = -math.sin(a1), math.cos(a1)    # direction of travel at the end
    nx, ny = math.cos(a1), math.sin(a1)     # outwards from the centre
    head = polygon_d([(ex + dx * r * 0.6, ey + dy * r * 0.6), (ex + nx * r * 0.5, ey + ny * r * 0.5),
                      (ex - nx * r * 0.5, ey - ny * r * 0.5)])
    return path(arc, stroke=pal.WHITE, sw=r * 0.34) + path(head, fill=pal.WHITE, stroke=pal.WHITE, sw=3)


# Wide enough that "Again" and "Next" in every language keep the size the English words
# are drawn at (the text-fit test holds them to it), with a gap of 30 between the two.
BUTTON_WIDTH = 240


def buttons():
    for pressed in (False, True):
        suffix = "2" if pressed else ""
        s = Svg(BUTTON_WIDTH, 110, pressed)
        draw_button(s, pal.BTN_GREEN, icon=_restart_icon(44, 49, 17))  # word_again
        s.write_png(frame(SHEET, "restart%s.png" % suffix))
        s = Svg(BUTTON_WIDTH, 110, pressed)
        arrow = path(arrow_right_d(BUTTON_WIDTH - 46, 47, 44), fill=pal.WHITE, stroke=pal.darker(pal.BTN_BLUE, 0.3), sw=3)
        draw_button(s, pal.BTN_BLUE, icon=arrow)  # word_next
        s.write_png(frame(SHEET, "next_btn%s.png" % suffix))

        def list_icon(cx, cy, r):
            out = ""
            for k in (-1, 0, 1):
                yy = cy + k * r * 0.38
                out += circle(cx - r * 0.42, yy, r * 0.1, fill=pal.WHITE)
                out += path(Path().M(cx - r * 0.2, yy).L(cx + r * 0.48, yy),
                            stroke=pal.WHITE, sw=r * 0.17)
            return out
        s = Svg(110, 110, pressed)
        draw_round_button(s, pal.BTN_TEAL, list_icon)
        s.write_png(frame(SHEET, "dlgup%d.png" % (2 if pressed else 1)))

        def star_icon(cx, cy, r):
            return path(star_d(cx, cy + 2, r * 0.66, 0.5), fill=pal.GOLD, stroke=pal.darker(pal.ORANGE, 0.3), sw=5)
        s = Svg(110, 110, pressed)
        draw_round_button(s, pal.BTN_ORANGE, star_icon)
        s.write_png(frame(SHEET, "dlgmark_btn%d.png" % (2 if pressed else 1)))

        def share_icon(cx, cy, r):
            a, b, c = (cx + r * 0.34, cy - r * 0.38), (cx - r * 0.36, cy), (cx + r * 0.34, cy + r * 0.38)
            out = path(Path().M(*a).L(*b, *c),
                       stroke=pal.WHITE, sw=r * 0.13)
            for x, y in (a, b, c):
                out += circle(x, y, r * 0.19, fill=pal.WHITE)
            return out
        s = Svg(110, 110, pressed)
        draw_round_button(s, pal.BTN_BLUE, share_icon)
        s.write_png(frame(SHEET, "dlgshare_btn%d.png" % (2 if pressed else 1)))


FRAMES = (["finish_bg.png", "finish_board_calm.png", "txt_sudu.png", "txt_cuo.png", "txt_score.png", "txt_lishi.png", "txt_allstar.png",
           "false1s.png", "false2s.png", "false3s.png", "over1.png", "star1.png", "star2.png", "burst_star.png",
           "comfort_1.png", "comfort_2.png"] +
          ["yes_%d.png" % i for i in range(1, 8)] +
          ["restart.png", "restart2.png", "next_btn.png", "next_btn2.png", "dlgup1.png", "dlgup2.png",
           "dlgmark_btn1.png", "dlgmark_btn2.png", "dlgshare_btn1.png", "dlgshare_btn2.png"])


def main():
    panel()
    calm_board()
    captions()
    small_crosses()
    game_over_banner()
    stars()
    burst_star()
    celebration()
    comforting()
    buttons()
    pack(SHEET, FRAMES)


if __name__ == "__main__":
    main()
