#!/usr/bin/python3
"""The folder layer check on small trees: a downward include passes, an upward or sideways
include fails and names the file and line, an engine header with a game folder's name
passes, and a folder with no declared layer fails."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")
LAYERS = "common: \nquiz: common\nmenus: quiz common\ncrossword: common\n"


class CheckLayers(unittest.TestCase):
    def run_check(self, files, layers=LAYERS):
        with tempfile.TemporaryDirectory() as root:
            src = os.path.join(root, "src")
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(src, path)), exist_ok=True)
                with open(os.path.join(src, path), "w") as f:
                    f.write(text)
            with open(os.path.join(root, "layers.txt"), "w") as f:
                f.write(layers)
            p = subprocess.run([sys.executable, CHECK, os.path.join(root, "layers.txt"), src],
                               capture_output=True, text=True)
            return p.returncode, p.stdout

    BASE = {"common/Tags.h": "", "quiz/Game.h": "", "menus/List.h": "", "crossword/Board.h": ""}

    def test_downward_includes_pass(self):
        code, out = self.run_check(dict(self.BASE, **{
            "menus/List.cpp": '#include "menus/List.h"\n#include "quiz/Game.h"\n#include "common/Tags.h"\n',
            "quiz/Game.cpp": '#include "quiz/Game.h"\n#include "common/Tags.h"\n#include <vector>\n'}))
        self.assertEqual((code, out), (0, ""))

    def test_upward_and_sideways_includes_fail_with_file_and_line(self):
        code, out = self.run_check(dict(self.BASE, **{
            "quiz/Game.cpp": '#include "quiz/Game.h"\n#include "menus/List.h"\n',
            "crossword/Board.cpp": '#include "quiz/Game.h"\n',
            "common/Tags.cpp": '  #  include "crossword/Board.h"\n'}))
        self.assertEqual(code, 1)
        self.assertIn('quiz/Game.cpp:2: quiz includes "menus/List.h", but quiz may only include common', out)
        self.assertIn('crossword/Board.cpp:1: crossword includes "quiz/Game.h"', out)
        self.assertIn('common/Tags.cpp:1: common includes "crossword/Board.h", but common may only include the engine',
                      out)

    def test_engine_header_of_the_same_folder_name_passes(self):
        # quiz/Shader.h is not a game file: the engine's folder of that name is meant.
        code, out = self.run_check(dict(self.BASE, **{"common/Tags.cpp": '#include "quiz/Shader.h"\n'}))
        self.assertEqual((code, out), (0, ""))

    def test_folder_without_a_layer_fails(self):
        code, out = self.run_check(dict(self.BASE, **{"extras/Thing.cpp": '#include "common/Tags.h"\n'}))
        self.assertEqual(code, 1)
        self.assertIn("extras/: a folder with no declared layer", out)


if __name__ == "__main__":
    unittest.main()
