#!/usr/bin/python3
"""The layer checks on small trees. The include check: a downward include passes, an
upward or sideways include fails and names the file and line, also when it is written
relative to the including file; an engine header with a game folder's name passes; a
backend's header fails outside a backend; a folder with no declared layer fails. The link
check (cmake/LinkLayers.cmake, as the build uses it): a library calling a library it does
not declare fails to build, the same call the other way builds."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_layers.py")
LINK_LAYERS = os.path.join(HERE, "..", "..", "cmake", "LinkLayers.cmake")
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


    def test_relative_includes_are_resolved_as_the_compiler_does(self):
        code, out = self.run_check(dict(self.BASE, **{
            "quiz/Game.cpp": '#include "../menus/List.h"\n#include "Game.h"\n#include "../common/Tags.h"\n',
            "common/Tags.cpp": '#include "Tags.h"\n#include "../quiz/Game.h"\n'}))
        self.assertEqual(code, 1)
        self.assertIn('quiz/Game.cpp:1: quiz includes "../menus/List.h" (in menus/), but quiz may only include common',
                      out)
        self.assertIn('common/Tags.cpp:2: common includes "../quiz/Game.h" (in quiz/)', out)
        self.assertEqual(out.count("\n"), 3, out)  # the two above and the count

    ENGINE = ("base: \nscene: base\nui: scene base\nbackend: base\n"
              "backend/sdl (backend): ui scene base backend\n")
    ENGINE_BASE = {"base/Log.h": "", "scene/Node.h": "", "ui/Menu.h": "", "backend/RenderDevice.h": "",
                   "backend/sdl/SdlPlatform.h": ""}

    def test_engine_subfolders_and_backends(self):
        code, out = self.run_check(dict(self.ENGINE_BASE, **{
            "scene/Node.cpp": '#include "scene/Node.h"\n#include "backend/RenderDevice.h"\n#include "ui/Menu.h"\n',
            "ui/Menu.cpp": '#include "backend/sdl/SdlPlatform.h"\n#include <SDL.h>\n',
            "base/Log.cpp": '#include <emscripten.h>\n#include <string>\n',
            "backend/sdl/SdlPlatform.cpp": '#include <SDL.h>\n#include "ui/Menu.h"\n#include "../../scene/Node.h"\n'}),
            layers=self.ENGINE)
        self.assertEqual(code, 1)
        self.assertIn('scene/Node.cpp:3: scene includes "ui/Menu.h", but scene may only include base', out)
        self.assertIn('scene/Node.cpp:2: scene includes "backend/RenderDevice.h", but scene may only', out)
        self.assertIn('ui/Menu.cpp:1: ui includes "backend/sdl/SdlPlatform.h", a backend\'s own header', out)
        self.assertIn("ui/Menu.cpp:2: ui includes <SDL.h>, a backend's own header", out)
        self.assertIn("base/Log.cpp:1: base includes <emscripten.h>, a backend's own header", out)
        self.assertNotIn("SdlPlatform.cpp", out)  # a backend includes SDL and the core it sits on

    def test_game_code_includes_no_backend_header(self):
        code, out = self.run_check(dict(self.BASE, **{
            "common/Tags.cpp": '#ifdef __EMSCRIPTEN__\n#include <emscripten.h>\n#endif\n'}))
        self.assertEqual(code, 1)
        self.assertIn("common/Tags.cpp:2: common includes <emscripten.h>, a backend's own header", out)


@unittest.skipUnless(shutil.which("cmake") and shutil.which("c++"), "needs cmake and a C++ compiler")
class LinkCheck(unittest.TestCase):
    """Two libraries, `low` and `high` (high links low), each linked alone as the build does."""

    def build(self, low_source, high_source):
        with tempfile.TemporaryDirectory() as root:
            files = {
                "CMakeLists.txt": "cmake_minimum_required(VERSION 3.24)\nproject(t CXX)\n"
                                  "include(%s)\n"
                                  "add_library(low STATIC low.cpp)\nadd_library(high STATIC high.cpp)\n"
                                  "target_link_libraries(high PUBLIC low)\n"
                                  "tamu_link_check(low)\ntamu_link_check(high)\n" % os.path.abspath(LINK_LAYERS),
                "low.cpp": low_source, "high.cpp": high_source}
            for name, text in files.items():
                with open(os.path.join(root, name), "w") as f:
                    f.write(text)
            build = os.path.join(root, "build")
            subprocess.run(["cmake", "-S", root, "-B", build], check=True, capture_output=True)
            p = subprocess.run(["cmake", "--build", build], capture_output=True, text=True)
            return p.returncode, p.stdout + p.stderr

    def test_a_call_down_builds(self):
        code, out = self.build("int low() { return 1; }\n", "int low();\nint high() { return low() + 1; }\n")
        self.assertEqual(code, 0, out)

    def test_a_call_up_fails_to_link(self):
        # Declared by hand, so no include gives it away; nothing even calls low_calls_up().
        code, out = self.build("int high();\nint low() { return 1; }\nint low_calls_up() { return high(); }\n",
                               "int low();\nint high() { return low() + 1; }\n")
        self.assertNotEqual(code, 0, out)
        self.assertIn("undefined reference to `high()'", out)
        self.assertIn("low_links_alone", out)


if __name__ == "__main__":
    unittest.main()
