#!/usr/bin/python3
"""Screens of the quiz, played through `tamu --headless --script -` as a child would:
the intro with its countdown, a chapter answered right to its result, the chapter list
after it, a game over, and the rating prompt after a later chapter.

    tools/shots/quiz_shots.py BUILD/src/tamu OUT_DIR

It reads the answer off the screen (the fruit of a counting question, the numbers on the
balls of a ball question) from the driver's `dump`, so it only plays those chapters.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "driver"))
from tamu_driver import HeadlessGame as Game, tap_answer, tap_frame, tap_row  # noqa: E402


def tap_button(game, right):
    tap_answer(game, right)


def to_chapter_list(game):
    game.cmd("wait 1")
    game.cmd("tap 360 630")   # start
    game.cmd("wait 0.7")
    game.cmd("tap 530 950")   # grade 1
    game.cmd("wait 0.7")


def play_right(game, questions=10):
    for _ in range(questions):
        tap_button(game, True)
        game.cmd("wait 0.6")


def main():
    tamu, out = sys.argv[1], os.path.abspath(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    shot = lambda g, name: g.cmd("shot " + os.path.join(out, name))

    with tempfile.TemporaryDirectory() as data:
        g = Game(tamu, data, 7)
        to_chapter_list(g)
        tap_row(g, 1)
        g.cmd("wait 1.3")
        shot(g, "quiz_intro_countdown.png")
        g.cmd("wait 2.3")
        play_right(g)
        g.cmd("wait 1.6")
        shot(g, "quiz_result.png")
        tap_frame(g, "dlgup1.png")
        g.cmd("wait 0.8")
        shot(g, "quiz_list_after_chapter.png")
        tap_row(g, 1)
        g.cmd("wait 3.6")
        for _ in range(3):
            tap_button(g, False)
            g.cmd("wait 0.4")
        g.cmd("wait 1.6")
        shot(g, "quiz_result_game_over.png")
        g.close()

    # The prompt follows about every second normal result from chapter 3 on.
    for seed in range(1, 30):
        with tempfile.TemporaryDirectory() as data:
            with open(os.path.join(data, "settings.txt"), "w") as f:
                f.write("tamu-settings 1\nb Torvi_Data_Existed 1\ni 1_EnableQuestionNum 20\nend 2\n")
            g = Game(tamu, data, seed)
            to_chapter_list(g)
            g.cmd("drag 360 300 360 1100 0.5")
            g.cmd("drag 360 300 360 1100 0.5")
            g.cmd("wait 0.2")
            tap_row(g, 20)
            g.cmd("wait 3.6")
            play_right(g)
            g.cmd("wait 1.2")
            if any(n.get("tag") == 4341 for n in g.dump()):
                shot(g, "quiz_rating_prompt.png")
                g.close()
                break
            g.close()


if __name__ == "__main__":
    main()
