#!/usr/bin/python3
"""The translators' files: the converter from the Python language files, reading the PO
files back into the texts the dictionaries are written from, gettext's own checks of every
file (msgfmt --check, a msgcat round trip), and msgmerge keeping a language's own parts.

    tests/text/test_po_files.py
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TEXT = os.path.join(ROOT, "tools", "text")
FIXTURE = os.path.join(ROOT, "tests", "text", "fixture")
sys.path.insert(0, TEXT)
import lang_to_po  # noqa: E402
import po_catalog  # noqa: E402
import pofile  # noqa: E402
import update_po  # noqa: E402

FIXTURE_ENGLISH = [
    ("fruit_apples", {"one": "apple", "other": "apples"}),
    ("left", {"one": "{} is left", "other": "{} are left", "=0": "none are left"}),
    ("same_forms", {"one": "{} time", "other": "{} times"}),
    ("hello", "Hello,\ngrown-ups!"),
    ("quote", "The \"dash\"\tand the backslash \\ "),
    ("story", "{a} {fruit} are in a bowl"),
    ("question_title_day1", "Monday"),
]


def gettext(*command):
    return subprocess.run(command, capture_output=True, text=True)


class GettextChecks:
    """msgfmt --check and a byte-for-byte msgcat round trip of each PO file in self.files."""

    def check_with_gettext(self, files):
        self.assertTrue(files)
        for path in files:
            with self.subTest(path=os.path.basename(path)):
                if path.endswith(".po"):
                    result = gettext("msgfmt", "--check", "--output-file=/dev/null", path)
                    self.assertEqual(result.returncode, 0, result.stderr)
                result = gettext("msgcat", "--no-wrap", path)
                self.assertEqual(result.returncode, 0, result.stderr)
                with open(path, encoding="utf-8") as f:
                    self.assertEqual(result.stdout, f.read(), "msgcat rewrites " + path)


class ConverterFixture(unittest.TestCase, GettextChecks):
    def setUp(self):
        self.out = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.out)
        codes = lang_to_po.convert(FIXTURE, self.out, pairs=FIXTURE_ENGLISH, notes={})
        self.assertEqual(codes, ["fr", "zh"])

    def test_counted_texts_come_back_as_written(self):
        fr, name = po_catalog.read_language("fr", os.path.join(self.out, "fr.po"))
        self.assertEqual(name, "Français")
        self.assertIn("forms for numbers", pofile.read(os.path.join(self.out, "fr.po"))[0].translator_comments[0])
        self.assertEqual(fr, {
            "fruit_apples": {"one": "pomme", "other": "pommes", "gender": "f"},
            "left": {"one": "il en reste {}", "other": "il en reste {} \u00e0 manger", "=0": "il n'en reste plus"},
            "same_forms": "{} fois",  # the same words for every number are one text
            "hello": "Bonjour\nles grands !",
            "quote": "Le \"tiret\"\tet la barre \\ ",
            "question_title_day1": "lundi",
        })  # "story" is untranslated: the game shows its English
        zh, _ = po_catalog.read_language("zh", os.path.join(self.out, "zh.po"))
        self.assertEqual(zh, {"fruit_apples": "苹果", "left": {"other": "还剩{}个", "one": "还剩一个"},
                              "story": "碗里有{a}个{fruit}"})

    def test_plural_entries_follow_the_headers_rule(self):
        entries = {e.msgctxt: e for e in pofile.read(os.path.join(self.out, "fr.po"))}
        left = entries["left"]
        self.assertEqual((left.msgid, left.msgid_plural), ("{} is left", "{} are left"))
        self.assertEqual(left.msgstr, ["il en reste {}", "il en reste {} \u00e0 manger"])
        self.assertEqual(entries["left#=0"].msgid, "none are left")
        self.assertEqual(entries["fruit_apples#gender"].msgstr, "f")
        self.assertIn("python-brace-format", left.flags)
        zh = {e.msgctxt: e for e in pofile.read(os.path.join(self.out, "zh.po"))}
        self.assertEqual(zh["left"].msgstr, ["还剩{}个"])
        self.assertEqual(zh["left#one"].msgstr, "还剩一个")
        self.assertEqual(zh["left#=0"].msgstr, "")  # English's exact form, untranslated

    def test_gettext_reads_the_files_as_written(self):
        self.check_with_gettext(sorted(glob.glob(os.path.join(self.out, "*.po*"))))

    def test_msgfmt_catches_a_dropped_placeholder(self):
        path = os.path.join(self.out, "zh.po")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace("碗里有{a}个{fruit}", "碗里有{a}个"))
        self.assertNotEqual(gettext("msgfmt", "--check", "-o", "/dev/null", path).returncode, 0)

    def test_merging_keeps_a_languages_own_parts_and_marks_changed_english(self):
        changed = [(k, dict(v, other="{} are still left") if k == "left" else v) for k, v in FIXTURE_ENGLISH]
        po_catalog.write_template(changed, {}, os.path.join(self.out, "tamu.pot"))
        template = pofile.read(os.path.join(self.out, "tamu.pot"))
        fr_path = os.path.join(self.out, "fr.po")
        pofile.write(os.path.join(self.out, "merge.pot"), update_po.template_for(template, pofile.read(fr_path)))
        subprocess.run(["msgmerge", "--quiet", "--no-wrap", "--update", "--backup=off", fr_path,
                        os.path.join(self.out, "merge.pot")], check=True)
        fr, _ = po_catalog.read_language("fr", fr_path)
        self.assertEqual(fr["fruit_apples"], {"one": "pomme", "other": "pommes", "gender": "f"})
        self.assertNotIn("left", fr)  # fuzzy until a translator looks at the new English
        self.assertNotIn("left#=0", fr)
        entries = {e.msgctxt: e for e in pofile.read(fr_path)}
        self.assertIn("fuzzy", entries["left"].flags)
        self.assertEqual(entries["left#=0"].msgstr, "il n'en reste plus")


class BrokenFiles(unittest.TestCase):
    def test_a_damaged_file_is_named_with_its_line(self):
        for text, message in (
                ('msgid ""\nmsgstr ""\n\nmsgctxt "a"\nmsgid "x\nmsgstr "y"\n', "quoted string"),
                ('msgid ""\nmsgstr ""\n\nmsgid "a"\nmsgid_plural "b"\nmsgstr "c"\n', r"msgstr\[N\]"),
                ('msgid ""\nmsgstr ""\n\nmsgid "a"\nmsgstr[1] "c"\n', "out of order"),
                ('msgid ""\nmsgstr ""\n\nmsgid "a"\nmsgstr "\\q"\n', "unknown escape")):
            with self.subTest(message=message):
                with self.assertRaisesRegex(pofile.PoError, message) as caught:
                    pofile.loads(text, "x.po")
                self.assertRegex(str(caught.exception), r"x\.po:\d")

    def test_a_plural_rule_the_game_does_not_count_with_is_refused(self):
        with tempfile.TemporaryDirectory() as out:
            lang_to_po.convert(FIXTURE, out, pairs=FIXTURE_ENGLISH, notes={})
            path = os.path.join(out, "fr.po")
            with open(path, encoding="utf-8") as f:
                text = f.read()
            with open(path, "w", encoding="utf-8") as f:
                f.write(text.replace("plural=(n > 1)", "plural=(n != 1)"))
            with self.assertRaisesRegex(pofile.PoError, "Plural-Forms"):
                po_catalog.read_language("fr", path)


class TheGamesFiles(unittest.TestCase, GettextChecks):
    """The committed translators' files: gettext accepts them and they are up to date."""

    def test_gettext_reads_every_file(self):
        self.check_with_gettext(sorted(glob.glob(os.path.join(po_catalog.PO_DIR, "*.po*"))))

    def test_the_files_are_up_to_date_with_texts_py(self):
        with tempfile.TemporaryDirectory() as out:
            for path in glob.glob(os.path.join(po_catalog.PO_DIR, "*.po*")):
                shutil.copy(path, out)
            update_po.update(out)
            for path in sorted(glob.glob(os.path.join(po_catalog.PO_DIR, "*.po*"))):
                with open(path, encoding="utf-8") as a, \
                        open(os.path.join(out, os.path.basename(path)), encoding="utf-8") as b:
                    self.assertEqual(a.read(), b.read(),
                                     "%s is behind texts.py: run tools/text/update_po.py" % path)




class TheGamesDictionaries(unittest.TestCase):
    def test_the_committed_dictionaries_are_what_the_texts_make(self):
        with tempfile.TemporaryDirectory() as out:
            result = subprocess.run([sys.executable, os.path.join(TEXT, "make_strdata.py"), out],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            for path in sorted(glob.glob(os.path.join(out, "strData*.xml"))):
                with self.subTest(path=os.path.basename(path)), open(path, encoding="utf-8") as made, \
                        open(os.path.join(ROOT, "assets", os.path.basename(path)), encoding="utf-8") as kept:
                    self.assertEqual(made.read(), kept.read(), "run tools/text/make_strdata.py")


if __name__ == "__main__":
    unittest.main()
