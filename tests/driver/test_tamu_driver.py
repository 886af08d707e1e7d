#!/usr/bin/python3
"""The driver's Python client (tools/driver/tamu_driver.py) against the real program: a
dump lists the title's tree, a tap and a wait play on to the grade selection, a shot is a
PNG, a command the driver refuses raises naming it, and the client finds a quiz question's
answer on screen and taps it (the tour and the shots rely on all of it).

    test_tamu_driver.py BUILD/src/tamu
"""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "driver"))
from tamu_driver import DriverError, HeadlessGame, answer_buttons, shown_answer, tap_answer, tap_row  # noqa: E402

TAMU = None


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


if __name__ == "__main__":
    TAMU = sys.argv.pop(1)
    unittest.main()
