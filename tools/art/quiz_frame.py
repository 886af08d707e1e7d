#!/usr/bin/python3
"""The quiz play screen's frame: sheet "res" plus the plain files "mbar.png" and "num.png".

On screen (y up): top bar at (360, 1235) with the digit atlas on it; question panel
centred at (360, 820); answer buttons below it (their centres 0.5h + 128 and 1.5h + 128);
intro: mascot at (360, 450), chapter badge at (360, 1050) with a yellow size-90 number
centred 46 above its bottom, countdown pictures at (360, 750); mistake marks "false.png"
at scale 0.4 near the top right.
"""
import math

import palette as pal
import scenery
from characters import mascot, sparkle
from draw import (Svg, button_body, circle, cross_d, draw_button, ellipse, f, group, path, rrect, star_shape, text, tick_d,
                  cross_badge, tick_badge)
from pipeline import asset, frame, pack

SHEET = "res"
OPTION = pal.BTN_PURPLE
DIGIT_OUTLINE = "#16284A"


def play_background():
    s = Svg(720, 1280)
    scenery.sky(s, pal.NIGHT_TOP, pal.NIGHT_BOTTOM)
    scenery.soft_dots(s, [(80, 200, 90, 0.05), (650, 420, 120, 0.04), (120, 900, 70, 0.05),
                          (620, 1000, 90, 0.05), (360, 600, 160, 0.03)])
    scenery.twinkles(s, [(40, 130, 7, 0.4), (690, 150, 6, 0.35), (30, 560, 6, 0.3), (695, 700, 7, 0.35),
                         (25, 1000, 5, 0.3), (700, 960, 5, 0.3)])
    scenery.hills(s, 1190, [(0, "#2F6A8C", [(1, 16), (2, 8)], 1.0), (45, "#275C7C", [(1, 10), (3, 5)], 3.0)])
    pal.require_contrast(pal.YELLOW_TEXT, pal.mix(pal.NIGHT_TOP, pal.NIGHT_BOTTOM, 0.5), what="intro title")
    s.write_png(frame(SHEET, "gm_bg.png"))


def question_panel():
    """A calm chalkboard: white and yellow prompts and numbers read on it.

    The picture is 840 high but the board fills only the band from 20 to 794 above its
    bottom edge: placed at (360, 820) the board then spans y 420..1194 on screen, up to
    the top bar, so the prompts the questions put at y 760..770 (their letters reach
    about y 1190 on screen) sit inside its rim instead of on it, and the counting grid
    (y 60..660) stays on it too. The board has no inner frame line: the top prompts, the
    animal list and the view cards reach that close to the rim and would cross it."""
    s = Svg(680, 840)
    x, y, w, h = 4, 46, 672, 774  # the rim stays clear of the animal list, which starts at x 10
    s.shadow(rrect(x, y, w, h, 28), dy=6)
    s.add(rrect(x, y, w, h, 28, fill=pal.CHALKBOARD, stroke=pal.darker(pal.CHALKBOARD, 0.4), sw=7))
    for cx, cy, rx, ry, o in ((170, 250, 150, 60, 0.035), (520, 560, 170, 70, 0.03), (400, 140, 120, 40, 0.03)):
        s.add(ellipse(cx, cy, rx, ry, fill="#FFFFFF", extra='opacity="%s"' % o))
    for colour in (pal.WHITE, pal.YELLOW_TEXT):
        pal.require_contrast(colour, pal.CHALKBOARD, what="text on the board")
    s.write_png(frame(SHEET, "pan.png"))


def option_buttons(suffix, w, h):
    badge_r = 24 if w > 300 else 20
    bx, by = w - 8 - badge_r - 8, 4 + badge_r + 8
    for state, fill, badge in (("", OPTION, None), ("_t", pal.RIGHT, tick_badge), ("_f", pal.WRONG, cross_badge)):
        s = Svg(w, h)
        pal.require_contrast(pal.WHITE, fill, what="option number")
        pal.require_contrast(pal.YELLOW_TEXT, fill, what="minus points")
        icon = badge(bx, by, badge_r, colour=fill) if badge else None
        draw_button(s, fill, icon=icon)
        s.write_png(frame(SHEET, "optbg%s%s.png" % (suffix, state)))


def intro_mascot():
    """Five frames of the mascot waving hello."""
    angles = [110, 140, 168, 150, 125]
    for i, a in enumerate(angles):
        s = Svg(300, 300)
        s.add(ellipse(150, 268, 92, 16, fill="#0E2A52", extra='opacity="0.35"'))
        s.add(mascot(150, 158, 96, arm_left=18, arm_right=a, mouth="open" if i in (1, 2, 3) else "smile",
                     look=0.3))
        twinkle = [(52, 60, 14), (250, 40, 11), (262, 118, 8), (40, 150, 9), (66, 30, 8)][i]
        s.add(sparkle(*twinkle))
        s.write_png(frame(SHEET, "szd_%d.png" % (i + 1)))


def chapter_badge():
    """A ribbon plate whose dark lower part carries the yellow chapter number (centred 46
    above the bottom). It is only 140 high so that the number stays clear of the size-60
    chapter title the play screen shows at y 960, just under the badge at y 1050."""
    w, h = 200, 140
    s = Svg(w, h)
    inner = "#45277F"
    # A light shade of the gold for its edge, and no soft shadow: on the dark play screen
    # the edge is what the eye finds of the badge.
    s.add(rrect(6, 6, w - 12, h - 14, r=28, fill=pal.GOLD, stroke=pal.darker(pal.GOLD, 0.12), sw=5))
    s.add(rrect(18, 40, w - 36, h - 54, r=20, fill=inner, stroke=pal.darker(pal.GOLD, 0.25), sw=4))
    pal.require_contrast(pal.YELLOW_TEXT, inner, what="chapter number")
    # The word "Chapter" (word_chapter) is a label laid on the badge 24 from its top
    s.write_png(frame(SHEET, "str1.png"))


def countdown():
    """"1-a.png" shows 3, "2-a.png" 2 and "3-a.png" 1: the steps are shown in that order."""
    for step, (digit, fill) in enumerate((("3", pal.CORAL), ("2", pal.ORANGE), ("1", pal.LEAF)), start=1):
        s = Svg(300, 300)
        cx, cy = 150, 146
        pts = []
        for i in range(32):
            a = math.radians(i * 360 / 32)
            rr = 132 if i % 2 == 0 else 120
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        burst = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts) + " Z"
        # A light edge and no soft shadow, as on the chapter badge: the burst stands out on the
        # dark screen even while it shrinks.
        s.add(path(burst, fill=fill, stroke=pal.COUNTED_RIM, sw=6))
        s.add(circle(cx, cy, 100, fill=pal.lighter(fill, 0.25)))
        s.add(text(digit, cx, cy + 4, 200, pal.WHITE, outline=pal.darker(fill, 0.45), ow=18))
        s.write_png(frame(SHEET, "%d-a.png" % step))


def marks():
    # 80 units: the third mistake mark stands at x 700 at scale 0.4, so it ends at 716,
    # inside the screen. Both marks have a white rim: they stand out on the dark bar and
    # on the purple answer buttons alike.
    s = Svg(80, 80)
    s.add(circle(40, 40, 36, fill=pal.WRONG, stroke=pal.WHITE, sw=4))
    s.add(path(cross_d(40, 40, 32), stroke=pal.WHITE, sw=11))
    s.write_png(frame(SHEET, "false.png"))
    s = Svg(100, 100)
    s.add(circle(50, 50, 45, fill=pal.RIGHT, stroke=pal.WHITE, sw=5))
    s.add(path(tick_d(50, 52, 56), stroke=pal.WHITE, sw=14))
    s.write_png(frame(SHEET, "true.png"))


def bar_clock():
    """The little clock in front of the seconds on the top bar; it jumps when time is lost."""
    s = Svg(52, 52)
    for side in (-1, 1):
        s.add(circle(26 + side * 15, 10, 7, fill=pal.GOLD, stroke=pal.darker(pal.GOLD, 0.35), sw=3))
    s.add(circle(26, 28, 20, fill=pal.WHITE, stroke=pal.GOLD, sw=5))
    s.add(path("M26,28 L26,16 M26,28 L34,32", stroke="#152B52", sw=4))
    s.write_png(frame(SHEET, "bar_clock.png"))


def time_loss():
    """The red pill that pops up over the clock's seconds after a wrong answer; the game
    writes "-15" on it."""
    s = Svg(124, 64)
    s.shadow(rrect(4, 4, 116, 54, 27), dy=3)
    s.add(rrect(4, 4, 116, 54, 27, fill=pal.BTN_RED, stroke=pal.WHITE, sw=4))
    pal.require_contrast(pal.WHITE, pal.BTN_RED, what="time loss")
    s.write_png(frame(SHEET, "time_loss.png"))


def top_bar():
    s = Svg(720, 90)
    bar = "#152B52"
    s.add(rrect(-30, -30, 780, 114, 26, fill=bar, stroke=pal.darker(bar, 0.4), sw=5))
    s.add(rrect(-30, -30, 780, 74, 24, fill="#FFFFFF", extra='opacity="0.06"'))
    s.add(path("M0,80 L720,80", stroke=pal.GOLD, sw=3, extra='opacity="0.55"'))
    pal.require_contrast(pal.WHITE, bar, 7, what="digits on the bar")
    s.write_png(asset("mbar.png"))


def digit_atlas():
    """Fourteen 48 x 60 cells: ',', '-', '.', '/', '0' ... '9', white with a dark rim (the
    decimal comma of the languages that write one, then the signs in character order).

    The digits are widened to fill their cells, so that a number made of cells reads as
    one number ("55", not "5 5")."""
    s = Svg(672, 60)
    for i, ch in enumerate(",-./0123456789"):
        cx = 48 * i + 24
        # Widened, but each figure with its rim stays inside its own cell: a figure that
        # spilled over would show as a sliver beside its neighbour.
        widen = 1.0 if ch in ",-./" else 1.16
        glyph = text(ch, cx, 30, 54, pal.WHITE, outline=DIGIT_OUTLINE, ow=6)
        s.add(group(glyph, transform="translate(%s,0) scale(%s,1) translate(%s,0)" % (f(cx), f(widen), f(-cx))))
    s.write_png(asset("num.png"))


FRAMES = (["gm_bg.png"] + ["szd_%d.png" % i for i in range(1, 6)] + ["str1.png", "1-a.png", "2-a.png", "3-a.png",
          "false.png", "true.png", "optbg.png", "optbg_t.png", "optbg_f.png", "optbg2.png", "optbg2_t.png",
          "optbg2_f.png", "optbg3.png", "optbg3_t.png", "optbg3_f.png", "pan.png", "bar_clock.png", "time_loss.png"])


def main():
    play_background()
    question_panel()
    option_buttons("", 340, 150)
    option_buttons("2", 220, 150)
    option_buttons("3", 220, 170)
    intro_mascot()
    chapter_badge()
    countdown()
    marks()
    bar_clock()
    time_loss()
    # The background alone on a page of its size: on a 1024 x 2048 page with the other
    # frames it left 4 MB of decoded pixels unused through every chapter.
    pack(SHEET, FRAMES, alone=["gm_bg.png"])
    top_bar()
    digit_atlas()


if __name__ == "__main__":
    main()
