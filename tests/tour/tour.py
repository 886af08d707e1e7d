#!/usr/bin/python3
"""A scripted tour through both modes, for checking that a change leaves the game as it was
(played by a child switched to the timed game):
the title, grade selection, a quiz chapter answered right to its result and on to the next
chapter, a game over and back to the list, the level map, level 1 solved to its result and on
to level 2, and back out to the title. Every step writes a shot and the scene `dump`.

    tests/tour/tour.py BUILD/src/tamu OUT_DIR

Run it on two builds and compare: `diff -r OUT_A OUT_B` (shots are byte-identical PNGs);
tests/tour/compare_tour.sh COMMIT does that against a build of another commit.
"""
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "driver"))
from tamu_driver import DriverError, HeadlessGame, subtree, tap_answer, tap_frame, tap_row  # noqa: E402


class Game(HeadlessGame):
    def __init__(self, tamu, data_dir, seed, out):
        super().__init__(tamu, data_dir, seed)
        self.out = out
        self.step = 0

    def record(self, name):
        """A shot and the scene tree of this step, numbered in tour order."""
        self.step += 1
        base = os.path.join(self.out, "%02d_%s" % (self.step, name))
        self.shot(base + ".png")
        with open(base + ".json", "w") as f:
            for n in self.dump():
                f.write(json.dumps(n, sort_keys=True) + "\n")


def answer_quiz(game, right):
    # the tick is held 0.6 s, then the board slides out and the next one in
    tap_answer(game, right, 1.2)


def tap_option(game, text, wait):
    """Taps the board's tray option showing `text`."""
    nodes = game.dump()
    for i, n in enumerate(nodes):
        if n["class"] == "Box" and any(m.get("text") == text for m in subtree(nodes, i)):
            game.tap(n["x"], n["y"], wait)
            return
    raise DriverError("no option " + text)


def main():
    tamu, out = sys.argv[1], os.path.abspath(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as data:
        # The timed game (a new child plays calm, which has no game over to tour)
        with open(os.path.join(data, "settings.txt"), "w") as f:
            f.write("tamu-settings 1\nb Calm_Mode 0\nend 1\n")
        g = Game(tamu, data, 7, out)
        g.cmd("wait 1")
        g.record("title")
        g.tap(360, 630, 0.7)
        g.record("grades")
        g.tap(530, 950, 0.7)
        g.record("chapter_list")
        tap_row(g, 1, 1.3)
        g.record("quiz_intro")
        g.cmd("wait 2.3")
        g.record("quiz_question")
        for _ in range(10):
            answer_quiz(g, True)
        g.cmd("wait 1.6")
        g.record("quiz_result")
        tap_frame(g, "next_btn.png", 3.6)
        g.record("quiz_next_chapter")
        g.cmd("back")
        g.cmd("wait 0.8")
        g.record("after_leaving_chapter")
        g.cmd("back")
        g.cmd("wait 0.8")
        g.record("back_from_list")
        g.tap(530, 950, 0.7)
        tap_row(g, 1, 3.6)
        for _ in range(3):
            answer_quiz(g, False)
        g.cmd("wait 1.6")
        g.record("quiz_game_over")
        tap_frame(g, "dlgup1.png", 0.8)
        g.record("list_after_game_over")
        g.cmd("back")
        g.cmd("wait 0.8")
        g.tap(165, 950, 1)
        g.record("level_map")
        g.tap(135, 1031, 1.5)
        g.record("board_1")
        tap_option(g, "2", 0.5)  # into the selected blank: 1 + 1 = 2
        g.record("board_1_one_filled")
        g.tap(463, 730, 0.3)
        tap_option(g, "4", 2.5)  # 2 + 2 = 4
        g.record("crossword_result")
        tap_frame(g, "next_btn.png", 1.5)
        g.record("board_2")
        g.cmd("back")
        g.cmd("wait 1.5")
        g.record("after_leaving_board")
        g.cmd("back")
        g.cmd("wait 1")
        g.record("back_from_map")
        g.cmd("back")
        g.cmd("wait 1")
        g.record("back_to_title")
        g.close()
        with open(os.path.join(data, "settings.txt")) as f, open(os.path.join(out, "settings.txt"), "w") as o:
            o.write(f.read())


if __name__ == "__main__":
    main()
