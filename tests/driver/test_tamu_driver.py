#!/usr/bin/python3
"""The driver's Python client (tools/driver/tamu_driver.py) against the real program: a
dump lists the title's tree, a tap and a wait play on to the grade selection, a shot is a
PNG, a command the driver refuses raises naming it, and the client finds a quiz question's
answer on screen and taps it (the tour and the shots rely on all of it); a skills chapter is
played to its result by counting the ten-frame's counters by touch and answering on the
number pad or by picking (with TAMU_DRIVER_SHOTS set to a folder, shot along the way).

    test_tamu_driver.py BUILD/src/tamu
"""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "driver"))
from tamu_driver import (DriverError, HeadlessGame, answer_buttons, count_by_touch, pad_keys, shown_answer,  # noqa: E402
                         tap_answer, tap_row, write_on_pad)

TAMU = None


# Progress with every skills chapter open, timed play, the chapters in their present order.
SKILLS_OPEN = ("tamu-settings 1\nb Torvi_Data_Existed 1\nb Calm_Mode 0\ni profile_1_avatar 0\nb profile_1_exists 1\n"
               "s profile_1_name =\ni 3_ChapterOrder 2\ni 3_EnableQuestionNum 27\nend 7\n")


class Driver(unittest.TestCase):
    def setUp(self):
        self.data = tempfile.TemporaryDirectory()
        self.game = HeadlessGame(TAMU, self.data.name, seed=7)

    def tearDown(self):
        self.game.close()
        self.data.cleanup()

    def classes(self):
        return {n["class"] for n in self.game.dump()}

    def test_dump_tap_wait_and_shot(self):
        self.game.wait(1)
        nodes = self.game.dump()
        self.assertIn("StartLayer", {n["class"] for n in nodes})
        self.assertEqual(nodes[0]["depth"], 0)
        self.game.tap(360, 630, wait=0.7)
        self.assertIn("SelectPassLayer", self.classes())
        shot = os.path.join(self.data.name, "grades.png")
        self.game.shot(shot)
        with open(shot, "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")

    def test_a_refused_command_raises_naming_it(self):
        with self.assertRaises(DriverError) as caught:
            self.game.cmd("tap here")
        self.assertIn("tap here", str(caught.exception))
        self.game.wait(0.1)  # the game plays on after a refusal

    def test_reads_and_taps_the_answer_of_a_counting_question(self):
        self.game.wait(1)
        self.game.tap(360, 630, wait=0.7)
        self.game.tap(530, 950, wait=0.7)
        tap_row(self.game, 1, wait=3.6)
        nodes = self.game.dump()
        answer = shown_answer(nodes)
        self.assertIsNotNone(answer)
        self.assertIn(str(answer), [text for _, _, text in answer_buttons(nodes)])
        tap_answer(self.game, True, wait=0.6)


class SkillsChapter(unittest.TestCase):
    def setUp(self):
        self.data = tempfile.TemporaryDirectory()
        with open(os.path.join(self.data.name, "settings.txt"), "w") as f:
            f.write(SKILLS_OPEN)
        self.game = HeadlessGame(TAMU, self.data.name, seed=5)
        self.shots = os.environ.get("TAMU_DRIVER_SHOTS")

    def tearDown(self):
        self.game.close()
        self.data.cleanup()

    def shot(self, name):
        if self.shots:
            self.game.shot(os.path.join(self.shots, name))

    def test_a_chapter_counted_by_touch_and_answered_on_the_pad(self):
        g = self.game
        g.wait(1)
        g.tap(360, 630, wait=0.8)
        g.tap(530, 555, wait=0.8)  # Skills
        tap_row(g, 3, wait=4)       # Add Within 10
        written = 0
        for question in range(10):
            count = count_by_touch(g)
            self.assertGreater(count, 0, "question %d has counters to count" % (question + 1))
            self.shot("pad_chapter_q%d_counted.png" % (question + 1))
            if pad_keys(g.dump()):
                written += 1
                write_on_pad(g, count)
            else:
                x, y = [(x, y) for x, y, text in answer_buttons(g.dump()) if text == str(count)][0]
                g.tap(x, y)
            g.wait(0.3)
            self.shot("pad_chapter_q%d_answered.png" % (question + 1))
            g.wait(1.0)
        g.wait(2)
        self.shot("pad_chapter_result.png")
        self.assertEqual(written, 5, "every other question is written on the pad")
        nodes = g.dump()
        self.assertIn("FinishDlgLayer", {n["class"] for n in nodes}, "the tenth right answer shows the result")
        self.assertIn("10/10", [n.get("text") for n in nodes])


if __name__ == "__main__":
    TAMU = sys.argv.pop(1)
    unittest.main()
