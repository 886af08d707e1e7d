#!/usr/bin/python3
"""The review sheet of one language: every text of the game has its row, each screen walk
reaches its end, and the texts of those screens are found on their shots.

    tests/text/test_review_sheet.py BUILD/src/tamu
"""
import html
import os
import plistlib
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "text"))
import po_catalog  # noqa: E402

TAMU = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(ROOT, "build", "src", "tamu")


class ReviewSheet(unittest.TestCase):
    def test_a_sheet_shows_every_text_beside_its_screens(self):
        with tempfile.TemporaryDirectory() as out:
            result = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "text", "review_sheet.py"),
                                     "--strict", TAMU, out, "de"], capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            with open(os.path.join(out, "review_de.html"), encoding="utf-8") as f:
                page = f.read()
            rows = dict(re.findall(r"<tr id='([^']+)'>(.*?)</tr>", page, re.S))
            self.assertEqual(sorted(rows), sorted(k for k, _ in po_catalog.english_pairs()))
            for key, shot in (("question_title_1_1", "chapters_grade1_1.png"), ("question_title_2_27", "chapters_grade2_4.png"),
                              ("word_time", "result.png"), ("word_parents_title", "parents_corner.png"),
                              ("word_gate_title", "gate.png"), ("word_level", "crossword.png"),
                              ("question_title_count", "gallery/CountQuestion_0.png")):
                with self.subTest(key=key):
                    self.assertIn("de/" + shot, rows[key])
                    self.assertTrue(os.path.exists(os.path.join(out, "de", shot)))
            with open(os.path.join(ROOT, "assets", "strData_de.xml"), "rb") as f:
                german = plistlib.load(f)
            self.assertIn(html.escape(german["question_title_1_1"]), rows["question_title_1_1"])


if __name__ == "__main__":
    unittest.main()
