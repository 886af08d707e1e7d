#!/usr/bin/python3
"""Rating prompt and user agreement pictures.

Rating prompt: panel at (360, 280); its two buttons ("Later" above "Rate") are
stacked 1 unit apart and centred 90 units above the panel's bottom, so the words
go in the upper part. Agreement: the panel fills the screen; the agreement text
(size 30, colour (56, 56, 56)) scrolls in the box (15, 220)-(705, 1220), y up;
the close button sits at (630, 170).
"""
import palette as pal
import scenery
from characters import mascot, sparkle
from draw import Svg, draw_button, path, rrect, star_shape, text, tick_d
from pipeline import asset

PANEL = "#FFF8E8"
PANEL_EDGE = "#F08A3C"


def rating_panel():
    s = Svg(600, 420)
    x, y, w, h = 6, 4, 588, 402
    s.shadow(rrect(x, y, w, h, 32), dy=6)
    s.add(rrect(x, y, w, h, 32, fill=PANEL, stroke=PANEL_EDGE, sw=7))
    s.add(rrect(x + 14, y + 12, w - 28, 210, 24, fill="#FFE9C2"))
    for i, cx in enumerate((240, 300, 360)):
        s.add(star_shape(cx, 60 if i == 1 else 68, 30 if i == 1 else 25))
    s.add(sparkle(180, 50, 11), sparkle(420, 48, 11))
    # The question (word_rate_question, ink, 42) and the request (word_rate_please, 36) are
    # labels the dialog lays on at heights 132 and 188 from the top, at most 540 wide
    pal.require_contrast(pal.INK, "#FFE9C2", what="rating question")
    pal.require_contrast("#B3401A", "#FFE9C2", what="rating request")
    s.write_png(asset("goodmarkDlg.png"))


def rating_buttons():
    s = Svg(240, 80)
    draw_button(s, pal.BTN_GREY)  # word_later
    s.write_png(asset("goodmark_cancel.png"))
    s = Svg(240, 80)
    icon = star_shape(52, 33, 22)
    draw_button(s, pal.BTN_GREEN, icon=icon)  # word_rate, 18 right of centre
    s.write_png(asset("goodmark_ok.png"))


def agreement_panel():
    """Plain light paper so the grey agreement text reads; the title sits above the text box."""
    s = Svg(720, 1280)
    scenery.sky(s, "#9FD6F5", "#D9F1FF")
    x, y, w, h = 6, 4, 708, 1270
    s.shadow(rrect(x, y, w, h, 30), dy=5)
    s.add(rrect(x, y, w, h, 30, fill=pal.PAPER, stroke=pal.PAPER_EDGE, sw=6))
    s.add(rrect(x + 3, y + 3, w - 6, 52, 28, fill="#FFE3B8"))
    # The title (word_agreement_title) is a label at height 32 from the top
    pal.require_contrast(pal.GREY_TEXT, pal.PAPER, what="agreement text")
    # Below the text box: the mascot at the left, the close button goes at the right
    s.add(path("M30,1072 L690,1072", stroke=pal.PAPER_EDGE, sw=3))
    s.add(mascot(110, 1170, 62, arm_left=20, arm_right=140, mouth="open"))
    s.add(sparkle(200, 1110, 12), sparkle(250, 1200, 9))
    s.write_png(asset("agreement.jpg"))


def close_button(pressed):
    # The button stands at x 630 with the picture reaching the screen's right edge; drawn
    # in the left 166 units of the 180 so it stays inside the panel's border.
    s = Svg(166, 90, pressed)
    icon = path(tick_d(32, 37, 26), stroke=pal.WHITE, sw=8)
    draw_button(s, pal.BTN_GREEN, icon=icon)  # word_got_it, 16 right of centre
    s.w = 180
    s.write_png(asset("know%s.png" % ("2" if pressed else "")))


def main():
    rating_panel()
    rating_buttons()
    agreement_panel()
    close_button(False)
    close_button(True)


if __name__ == "__main__":
    main()
