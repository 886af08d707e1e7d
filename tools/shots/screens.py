#!/usr/bin/python3
"""Screens of the menus and the crossword, played through `tamu --headless --script -`:
the title with its agreement, the grade selection, a chapter list, a quiz question before
and just after a wrong answer, the level map, crossword boards of levels 1, 101 and 200 and a solved board's result dialog.

    tools/shots/screens.py BUILD/src/tamu OUT_DIR

The crossword is solved from the driver's `dump`: a blank cell carries its answer as a hidden
label, so the script taps the blank and then the tray option with that text.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "driver"))
from tamu_driver import DriverError, HeadlessGame as Game, subtree, tap_answer  # noqa: E402


def tap_button(game, right):
    tap_answer(game, right)


def settings(data, entries):
    lines = ["tamu-settings 1"] + entries + ["end %d" % len(entries)]
    with open(os.path.join(data, "settings.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


def level_spot(level):
    """Where a level's button rests on the map once its page is shown."""
    i = (level - 1) % 24
    return 135 + 150 * (i % 4), 1280 - (249 + 150 * (i // 4))


def blanks(nodes):
    """(x, y, answer) of every blank cell still empty."""
    out = []
    for i, n in enumerate(nodes):
        if n["class"] != "ChengYu_Box":
            continue
        for m in subtree(nodes, i):
            if m.get("tag") == 111 and not m["visible"]:
                out.append((n["x"], n["y"], m.get("text", "")))
    return out


def tray(nodes):
    out = []
    for i, n in enumerate(nodes):
        if n["class"] == "Box" and n["visible"]:
            texts = [m["text"] for m in subtree(nodes, i) if "text" in m]
            out.append((n["x"], n["y"], texts[0] if texts else n.get("text", "")))
    return out


def solve(game):
    for _ in range(60):
        empty = blanks(game.dump())
        if not empty:
            return
        x, y, answer = empty[0]
        game.cmd("tap %d %d" % (x, y))
        game.cmd("wait 0.1")
        for ox, oy, text in tray(game.dump()):
            if text == answer:
                game.cmd("tap %d %d" % (ox, oy))
                break
        else:
            raise DriverError("no tray option " + answer)
        game.cmd("wait 0.3")


def main():
    tamu, out = sys.argv[1], os.path.abspath(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    shot = lambda g, name: g.cmd("shot " + os.path.join(out, name))

    with tempfile.TemporaryDirectory() as data:
        g = Game(tamu, data, 5)
        g.cmd("wait 1")
        shot(g, "title.png")
        g.cmd("tap 80 195")
        g.cmd("wait 0.8")
        shot(g, "title_agreement.png")
        g.cmd("tap 630 170")
        g.cmd("wait 0.5")
        g.cmd("tap 360 630")
        g.cmd("wait 0.8")
        shot(g, "grade_selection.png")
        g.cmd("tap 530 950")
        g.cmd("wait 0.8")
        shot(g, "chapter_list.png")
        g.cmd("tap 300 1060")
        g.cmd("wait 0.3")
        shot(g, "quiz_loading.png")
        g.cmd("wait 3.6")
        shot(g, "quiz_play.png")
        tap_button(g, False)
        g.cmd("wait 0.25")
        shot(g, "quiz_wrong_answer.png")
        g.close()

    for level in (1, 101, 200):
        with tempfile.TemporaryDirectory() as data:
            settings(data, ["b Torvi_Data_Existed_kora 1", "i kora_passNum %d" % level, "i kora_Score 60"])
            g = Game(tamu, data, 5)
            g.cmd("wait 1")
            g.cmd("tap 360 630")
            g.cmd("wait 0.8")
            g.cmd("tap 190 950")
            g.cmd("wait 0.8")
            if level == 1:
                shot(g, "level_map.png")
            g.cmd("tap %d %d" % level_spot(level))
            g.cmd("wait 0.2")
            if level == 1:
                shot(g, "crossword_loading.png")
            g.cmd("wait 3")
            shot(g, "crossword_%d.png" % level)
            if level == 1:
                g.cmd("tap 650 405")  # the tip button with too few points: the banner
                g.cmd("wait 0.3")
            solve(g)
            g.cmd("wait 1.5")
            shot(g, "crossword_%d_result.png" % level)
            g.close()


if __name__ == "__main__":
    main()
