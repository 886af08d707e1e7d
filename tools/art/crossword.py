#!/usr/bin/python3
"""The equation crossword's pictures.

Sheet "kora/res" (play screen): the backdrop with the board panel, the three control
buttons at y 405 (back 50, rebuild 500, tip 650) and the score plate behind the yellow
score at (300, 402), the cells (69 x 70, small 60 x 60; the game tints them grey, green
or white, so they are drawn nearly white), the selection frames, the marker of given
cells, the tray buttons (75 x 75, yellow size-30 text), the level-1 tip hint at
(215, 600) and the not-enough-points banner with its rating button at (630, 52.5).
Sheet "kora/res2" (result dialog): the panel (720 x 1240; captions centred at x 300 on
rows 900, 830, 760, 690, values to their right, the level number at (360, 1000)),
its captions, and the stars and buttons of the quiz result dialog, drawn by the same code.
Plain files: the map's backdrop "kora/abg.jpg", the level buttons (150-unit pitch),
the press glow "level/sel.png" (shown scaled 3 x 6), the page ball and the bitmap font
"level/prim30.fnt" (white glyphs: the map tints them brown).
"""
import palette as pal
import result_dialog
import scenery
from characters import sparkle
from draw import (SIDE, TOP, BOTTOM, Svg, arrow_left_d, button_body, circle, draw_round_button, ellipse,
                  group, path, rrect, star_d, star_shape, text)
from pipeline import asset, frame, pack
from pathd import Path

PLAY, DIALOG = "kora/res", "kora/res2"
W, H = 720, 1280
BOARD = "#1E3F73"
PLATE = "#173A6E"
CELL_TEXT = "#6C3365"     # (108, 51, 101), the game's cell label colour
OPTION_TEXT = "#FFFF65"   # (255, 255, 101), the tray label colour
TRAY = pal.BTN_PURPLE
SELECT = pal.ORANGE


def up(h, y):
    """SVG y of game height y in a picture of height h."""
    return h - y


# -- play screen ------------------------------------------------------------------
def play_background():
    s = Svg(W, H)
    scenery.sky(s, pal.NIGHT_TOP, pal.NIGHT_BOTTOM)
    scenery.soft_dots(s, [(80, 1180, 60, 0.05), (650, 1000, 80, 0.04), (120, 120, 90, 0.05), (600, 80, 70, 0.05)])
    # The board: cells of the big board span y 555-1255, the small board 552-1272
    s.shadow(rrect(6, up(H, 1276), 708, 730, 30), dy=6)
    s.add(rrect(6, up(H, 1276), 708, 730, 30, fill=BOARD, stroke=pal.darker(BOARD, 0.35), sw=5))
    for i in range(13):  # a faint grid so the cells sit on something
        x = 15 + 69 * i
        s.add(path(Path().M(x, up(H, 1255)).L(x, up(H, 555)), stroke="#FFFFFF", sw=1,
                   extra='opacity="0.05"'))
    # The tray, under the control bar: its rows start at x 65 and end at the right edge
    s.add(rrect(-30, up(H, 350), 780, 240, 28, fill="#000000", extra='opacity="0.18"'))
    # Control bar and the score plate (a coin beside the yellow score)
    s.add(rrect(0, up(H, 455), W, 100, 0, fill="#000000", extra='opacity="0.15"'))
    s.add(rrect(205, up(H, 430), 190, 56, 28, fill=PLATE, stroke=pal.darker(PLATE, 0.3), sw=4))
    pal.require_contrast(pal.YELLOW_TEXT, PLATE, what="crossword score")
    s.add(circle(238, up(H, 402), 20, fill=pal.GOLD, stroke=pal.darker(pal.GOLD, 0.3), sw=4))
    s.add(path(star_d(238, up(H, 402), 11, 0.5), fill="#FFFFFF", extra='opacity="0.8"'))
    s.write_png(frame(PLAY, "gm_bg.png"))


def _back_icon(cx, cy, r):
    return path(arrow_left_d(cx - 1, cy, r * 1.15), fill=pal.WHITE, stroke=pal.darker(pal.BTN_ORANGE, 0.3), sw=4)


def _renew_icon(cx, cy, r):
    return result_dialog._restart_icon(cx, cy, r * 0.52)


def _bulb_icon(cx, cy, r):
    glass = "#FFE45C"
    out = circle(cx, cy - r * 0.12, r * 0.42, fill=glass, stroke=pal.darker(glass, 0.45), sw=4)
    out += rrect(cx - r * 0.2, cy + r * 0.24, r * 0.4, r * 0.28, 4, fill="#D9DCE1", stroke="#8E96A3", sw=3)
    out += path(Path().M(cx - r * 0.12, cy + r * 0.38).L(cx + r * 0.12, cy + r * 0.38),
                stroke="#8E96A3", sw=3)
    out += ellipse(cx - r * 0.14, cy - r * 0.26, r * 0.1, r * 0.14, fill="#FFFFFF", extra='opacity="0.7"')
    return out


def control_buttons():
    for pressed, back, renew, tip in ((False, "kora/remain1.png", "kora/btn_renew_on.png", "kora/btn_tip_on.png"),
                                      (True, "kora/remain2.png", "kora/btn_renew_off.png", "kora/btn_tip_off.png")):
        s = Svg(96, 96, pressed)
        draw_round_button(s, pal.BTN_ORANGE, _back_icon)
        s.write_png(frame(PLAY, back))
        s = Svg(110, 110, pressed)
        draw_round_button(s, pal.BTN_GREEN, _renew_icon)
        s.write_png(frame(PLAY, renew))
        s = Svg(110, 110, pressed)

        def tip_icon(cx, cy, r):
            # The bulb with its price: a tip costs two points
            out = _bulb_icon(cx, cy - r * 0.12, r)
            out += rrect(cx + r * 0.2, cy + r * 0.2, r * 0.78, r * 0.56, r * 0.26, fill=pal.BTN_RED,
                         stroke="#FFFFFF", sw=3)
            out += text("-2", cx + r * 0.59, cy + r * 0.48, r * 0.42, pal.WHITE)
            return out
        draw_round_button(s, pal.BTN_BLUE, tip_icon)
        s.write_png(frame(PLAY, tip))


def rating_button():
    for pressed in (False, True):
        s = Svg(96, 96, pressed)

        def star_icon(cx, cy, r):
            return path(star_d(cx, cy + 2, r * 0.66, 0.5), fill=pal.GOLD, stroke=pal.darker(pal.ORANGE, 0.3), sw=5)
        draw_round_button(s, pal.BTN_ORANGE, star_icon)
        s.write_png(frame(PLAY, "mark_btn%d.png" % (2 if pressed else 1)))


def cells():
    """Nearly white so the game's tints read true; two looks, one chosen per board."""
    looks = (("kong0", "#FFFFFF", "#9DB7E0"), ("kong1", "#FFFDF4", "#E6B98A"))
    for small in (False, True):
        w, h = (60, 60) if small else (69, 70)
        for name, fill, rim in looks:
            s = Svg(w, h)
            s.add(rrect(2, 2, w - 4, h - 4, 10, fill=fill, stroke=rim, sw=3))
            s.add(rrect(6, h - 12, w - 12, 6, 3, fill=rim, extra='opacity="0.35"'))
            s.write_png(frame(PLAY, "%s%s.png" % (name, "_small" if small else "")))
            pal.require_contrast(CELL_TEXT, fill, what="cell text")
        # The selection: a thick bright frame with dark edges, clear over any tint
        s = Svg(w, h)
        s.add(rrect(3, 3, w - 6, h - 6, 11, stroke=pal.darker(SELECT, 0.35), sw=6))
        s.add(rrect(3, 3, w - 6, h - 6, 11, stroke=SELECT, sw=3.5))
        s.write_png(frame(PLAY, "sel_box_small.png" if small else "sel_box.png"))
        # Given cells: four little rivets, as if the tile were fixed to the board
        s = Svg(w, h)
        for x, y in ((9, 9), (w - 9, 9), (9, h - 9), (w - 9, h - 9)):
            s.add(circle(x, y, 3, fill="#8A6A9A", extra='opacity="0.55"'))
        s.write_png(frame(PLAY, "tie_small.png" if small else "tie.png"))


def tray_buttons():
    for pressed, name in ((False, "optionItem.png"), (True, "btn_touch.png")):
        s = Svg(75, 75, pressed)
        x, y, w, h = 3, 2, 69, 66
        body = button_body(x, y, w, h, TRAY, r=16, sw=4)
        pal.require_contrast(OPTION_TEXT, TRAY, what="tray text")
        s.raised(body, rrect(x, y, w, h, 16), blur=2)
        s.write_png(frame(PLAY, name))


TIP_HINT_W, TIP_HINT_H = 720, 300


def tip_hint():
    """Level 1 only: a bubble whose tail reaches down and right towards the tip button.

    The picture stands at (215, 600) at scale 0.9, so it spans x -109 ... 539 and y 465 ...
    735 of the screen. The bubble keeps to the visible part (picture x 140 ... 540) and to
    screen heights 546 ... 654, below the board's lowest row at 730; the tail's point, at
    picture (712, 292), lands at about (532, 472), just up and left of the tip button at
    (650, 405). The two lines (word_tip_title, word_tip_cost) are labels the screen lays on
    at picture heights 124 and 162 from the top, centred at x 380, at most 290 wide."""
    s = Svg(TIP_HINT_W, TIP_HINT_H)
    fill, edge = "#FFF8E8", "#F08A3C"
    bubble = rrect(140, 84, 400, 120, 30)
    s.shadow(bubble, dy=4)
    tail = "M470,196 Q600,236 712,292 Q580,264 420,204 Z"
    s.add(path(tail, fill=fill, stroke=edge, sw=5))
    s.add(rrect(140, 84, 400, 120, 30, fill=fill, stroke=edge, sw=5))
    s.add(path("M424,203 L468,197", stroke=fill, sw=9))
    s.add(_bulb_icon(192, 144, 60))
    pal.require_contrast(pal.INK, fill, what="tip hint")
    pal.require_contrast("#9A3412", fill, what="tip hint price")
    s.write_png(frame(PLAY, "use_tip.png"))


def no_score_banner():
    s = Svg(720, 105)
    fill = pal.BTN_RED
    s.add(rrect(4, 4, 712, 97, 26, fill=fill, stroke=pal.darker(fill, 0.35), sw=5))
    s.add(rrect(12, 10, 696, 34, 16, fill="#FFFFFF", extra='opacity="0.14"'))
    # The two lines (word_no_points, word_rate_for_points) are labels the screen lays on,
    # centred at x 300, 34 and 74 from the top, at most 540 wide
    pal.require_contrast(pal.WHITE, fill, what="no points banner")
    pal.require_contrast("#FFF1A8", fill, what="no points banner offer")
    s.write_png(frame(PLAY, "tip_noScore.png"))


PLAY_FRAMES = ["gm_bg.png", "kora/remain1.png", "kora/remain2.png", "kora/btn_renew_on.png",
               "kora/btn_renew_off.png", "kora/btn_tip_on.png", "kora/btn_tip_off.png", "use_tip.png",
               "tip_noScore.png", "mark_btn1.png", "mark_btn2.png", "kong0.png", "kong1.png", "kong0_small.png",
               "kong1_small.png", "optionItem.png", "btn_touch.png", "sel_box.png", "sel_box_small.png", "tie.png",
               "tie_small.png"]


# -- result dialog ------------------------------------------------------------------
PANEL_W, PANEL_H = 720, 1240
CAPTION = "#FFE27A"


def dialog_panel():
    s = Svg(PANEL_W, PANEL_H)
    x, y, w, h = 14, up(PANEL_H, 1180), 692, 1030
    s.shadow(rrect(x, y, w, h, 40), dy=8, blur=6)
    s.add(rrect(x, y, w, h, 40, fill=pal.PAPER, stroke="#E07A2E", sw=8))
    s.add(rrect(x + 16, y + 14, w - 32, 120, 30, fill="#FFE3B8"))
    # The headline (word_level_complete) is a label at panel height 1135
    pal.require_contrast("#B3401A", "#FFE3B8", what="result headline")
    # The level number sits on a ribbon; the rows on a dark board (yellow values)
    ribbon = pal.BTN_PURPLE
    for side in (-1, 1):
        x0, x1 = 360 + side * 120, 360 + side * 176
        yy = up(PANEL_H, 1000)
        s.add(path(Path().M(x0, yy - 18).L(x1, yy - 18, x1 - side * 18, yy + 6, x1, yy + 28, x0, yy + 28).Z(),
            fill=pal.darker(ribbon, 0.15), stroke=pal.darker(ribbon, 0.4), sw=5))
    s.add(rrect(228, up(PANEL_H, 1032), 264, 64, 18, fill=ribbon, stroke=pal.darker(ribbon, 0.4), sw=5))
    pal.require_contrast(pal.YELLOW_TEXT, ribbon, what="level number")
    bx, by, bw, bh = 60, up(PANEL_H, 945), 600, 300
    s.add(rrect(bx, by, bw, bh, 26, fill=BOARD, stroke=pal.darker(BOARD, 0.35), sw=5))
    for row_y in (865, 795, 725):
        s.add(path(Path().M(bx + 24, up(PANEL_H, row_y)).L(bx + bw - 24, up(PANEL_H, row_y)),
                   stroke="#FFFFFF", sw=2, extra='opacity="0.18"'))
    pal.require_contrast(pal.YELLOW_TEXT, BOARD, what="result values")
    pal.require_contrast(CAPTION, BOARD, what="result captions")
    # The child's solved equation is laid on at panel height 545 by the dialog, in cells of
    # "solved_cell.png"
    for sx, sy, r in ((110, 600, 13), (610, 620, 15), (140, 500, 9), (600, 490, 10)):
        s.add(sparkle(sx, up(PANEL_H, sy), r))
    s.write_png(frame(DIALOG, "f_bg.png"))


def captions():
    """Empty caption frames: the dialog lays the words (word_time, word_accuracy, word_points,
    word_total) on them right-aligned, ending at x 170 of the frame (x 370 of the panel): the
    accuracy value is centred at x 500 and "100% (21/21)" reaches left to about x 385."""
    for name in ("txt_sudu.png", "txt_cuo.png", "txt_score.png", "txt_allScore.png"):
        s = Svg(200, 50)
        s.write_png(frame(DIALOG, name))


def solved_cell():
    """One green cell of the solved equation shown in the result dialog."""
    cell = 56
    s = Svg(cell + 4, cell + 4)
    s.add(rrect(2, 2, cell, cell, 10, fill="#7DDB7D", stroke="#2E8B3A", sw=4))
    pal.require_contrast(CELL_TEXT, "#7DDB7D", what="solved cell")
    s.write_png(frame(DIALOG, "solved_cell.png"))


def dialog_buttons_and_stars():
    """The same stars and buttons as the quiz result dialog, written into this sheet."""
    quiz_sheet = result_dialog.SHEET
    result_dialog.SHEET = DIALOG
    try:
        result_dialog.stars()
        result_dialog.buttons()
    finally:
        result_dialog.SHEET = quiz_sheet


DIALOG_FRAMES = ["f_bg.png", "solved_cell.png", "txt_sudu.png", "txt_cuo.png", "txt_score.png", "txt_allScore.png", "star1.png",
                 "star2.png", "restart.png", "restart2.png", "next_btn.png", "next_btn2.png", "dlgup1.png",
                 "dlgup2.png", "dlgmark_btn1.png", "dlgmark_btn2.png", "dlgshare_btn1.png", "dlgshare_btn2.png"]


# -- level map ------------------------------------------------------------------------
def map_background():
    s = Svg(W, H)
    scenery.sky(s, "#3B82D6", "#9ED4FF")
    scenery.soft_dots(s, [(90, 300, 80, 0.12), (640, 520, 110, 0.1), (140, 880, 90, 0.1), (600, 980, 70, 0.1)])
    scenery.hills(s, 1150, [(0, pal.HILL_FAR, [(1, 18), (2, 9)], 0.4), (60, pal.HILL_NEAR, [(1, 12), (3, 6)], 2.1)])
    # The header band behind the title caption and the back button
    s.add(rrect(-40, -40, 800, 190, 40, fill="#2F63C4", stroke=pal.darker("#2F63C4", 0.3), sw=6))
    s.add(rrect(-40, -40, 800, 110, 36, fill="#FFFFFF", extra='opacity="0.12"'))
    s.write_png(asset("kora/abg.jpg"))


def level_buttons():
    size = 132
    s = Svg(size, size)
    fill = "#FFD66B"
    # A light ring round a dark edge, and no soft shadow (its blur would be the edge the eye
    # finds): the buttons stand on the sky's deep blue at the top of the map and on its pale
    # blue lower down.
    s.add(rrect(2.5, 0.5, 127, 123, 35, fill=pal.COUNTED_RIM))
    s.add(rrect(8, 6, 116, 112, 30, fill=fill, stroke=pal.darker(fill, 0.6), sw=5))
    s.add(rrect(16, 12, 100, 40, 18, fill="#FFFFFF", extra='opacity="0.3"'))
    pal.require_contrast("#743519", fill, what="level number")  # (116, 53, 25)
    s.write_png(asset("level/unlock_level.png"))

    s = Svg(size, size)
    s.add(rrect(2.5, 0.5, 127, 123, 35, fill=pal.COUNTED_RIM))
    s.add(rrect(8, 6, 116, 112, 30, fill=pal.LOCKED, stroke="#343B46", sw=5))
    line = "#6B7280"
    cx, cy = 66, 70
    s.add(path(Path().M(cx - 18, cy - 4).L(cx - 18, cy - 22).A(18, 18, cx + 18, cy - 22, sweep=1).L(cx + 18, cy - 4),
               stroke=line, sw=8))
    s.add(rrect(cx - 27, cy - 8, 54, 40, 9, fill="#9AA1AD", stroke=line, sw=4))
    s.add(circle(cx, cy + 10, 6, fill="#5B6270"))
    s.write_png(asset("level/lock_level.png"))

    # The press glow, shown 3 x 6 times larger behind the button
    s = Svg(46, 23)
    s.add(rrect(1, 0.5, 44, 22, 7, fill=s.radial([(0, "#FFFFFF", 0.95), (0.7, "#FFF3A0", 0.7), (1, "#FFE45C", 0)])))
    s.write_png(asset("level/sel.png"))

    s = Svg(26, 26)
    s.add(circle(13, 13, 10, fill="#FFFFFF", stroke=pal.darker(pal.SKY_DEEP, 0.5), sw=3))
    s.add(circle(10, 10, 3, fill="#FFFFFF", extra='opacity="0.8"'))
    s.write_png(asset("level/ball.png"))


def main():
    play_background()
    control_buttons()
    rating_button()
    cells()
    tray_buttons()
    tip_hint()
    no_score_banner()
    pack(PLAY, PLAY_FRAMES)
    dialog_panel()
    captions()
    solved_cell()
    dialog_buttons_and_stars()
    pack(DIALOG, DIALOG_FRAMES)
    map_background()
    level_buttons()


if __name__ == "__main__":
    main()
