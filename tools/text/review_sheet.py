#!/usr/bin/python3
"""A review sheet per language for a native reviewer: one HTML page with every text of the
game, its English, the translator's note (where it shows, how much room it has) and the
shots of the screens where it shows, to work through in one sitting.

The screens are played headless in the language (`tamu --headless --script -`, the menus,
a chapter to its result, the grown-ups' gate and corner, the crossword) and the driver's
dump of each says which texts it shows; the question gallery (`tamu --gallery`) gives a
picture of every question kind, matched to the texts of its group in texts.py.

    tools/text/review_sheet.py [--strict] BUILD/src/tamu OUT_DIR [LANG ...]   (default: every language)

writes OUT_DIR/review_<lang>.html with its shots in OUT_DIR/<lang>/. A walk that cannot
finish (a screen changed) is reported and the sheet written with what was seen; with
--strict the tool then fails.
"""
import html
import os
import plistlib
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "driver"))
import po_catalog  # noqa: E402
import po_notes  # noqa: E402
import texts  # noqa: E402
from tamu_driver import DriverError, HeadlessGame, tap_answer, tap_row  # noqa: E402

LANGUAGES = ["en"] + list(po_catalog.LANGUAGES)


def dictionary(code):
    name = "strData.xml" if code == "en" else "strData_%s.xml" % code
    with open(os.path.join(ROOT, "assets", name), "rb") as f:
        return plistlib.load(f)


def forms(value):
    """The texts of a value: a string, or each form of a counted text."""
    if isinstance(value, dict):
        return [v for k, v in value.items() if k != "gender" and isinstance(v, str)]
    return [value]


def matcher(text):
    """A test of whether a label shows `text`: the same words, its {...} filled in, or the
    title in the intro's "< title >", or a number beside it ("Level 3")."""
    words = text.strip()
    if not words:
        return lambda label: False
    pattern = re.compile(r"\s*" + r".+?".join(re.escape(p.strip()) for p in re.split(r"\{[^}]*\}", words)) + r"\s*")
    numbered = re.compile(r"\s*(\d+\.?\s*)?" + re.escape(words) + r"(\s*\d+)?\s*")  # "Level 3"
    first_line = words.split("\n")[0]
    return lambda label: (label.strip() == words or bool(pattern.fullmatch(label)) or bool(numbered.fullmatch(label))
                          or label.strip() == "< %s >" % words
                          or (len(first_line) > 12 and first_line in label))


class Screens:
    """Plays the screens in one language; records each shot and the texts its dump shows."""

    def __init__(self, tamu, code, out):
        self.tamu, self.code, self.out = tamu, code, out
        self.shots = []  # (file name, [label texts])
        self.stopped = []  # the walks that could not finish
        self.values = dictionary(code)

    def record(self, game, name):
        path = os.path.join(self.out, name + ".png")
        game.shot(path)
        labels = [n["text"] for n in game.dump() if n.get("visible") and n.get("text")]
        self.shots.append((name + ".png", labels))

    def text(self, key):
        return forms(self.values.get(key, ""))[0]

    def tap_text(self, game, key, wait=0.8):
        words = self.text(key).strip()
        for n in game.dump():
            if n.get("visible") and n.get("text", "").strip() == words:
                game.tap(n["x"], n["y"], wait)
                return
        raise DriverError("no %r on screen" % words)

    def game(self, data, settings=()):
        entries = ["s device_language =" + self.code] + list(settings)
        with open(os.path.join(data, "settings.txt"), "w") as f:
            f.write("\n".join(["tamu-settings 1"] + entries + ["end %d" % len(entries)]) + "\n")
        return HeadlessGame(self.tamu, data, 7)

    def step(self, what, play):
        try:
            play()
        except DriverError as error:
            print("review_sheet: %s: %s stopped: %s" % (self.code, what, error))
            self.stopped.append(what)

    def menus(self):
        with tempfile.TemporaryDirectory() as data:
            # every chapter open, so that the lists show every title
            g = self.game(data, ["b Torvi_Data_Existed 1"] + ["i %d_EnableQuestionNum 27" % grade for grade in (1, 2, 3)])

            def play():
                g.wait(1)
                self.record(g, "title")
                g.tap(80, 195, 0.8)
                self.record(g, "agreement")
                g.tap(630, 170, 0.5)
                g.tap(360, 630, 0.8)
                self.record(g, "grade_selection")
                for key in ("word_grade2", "word_grade3", "word_grade1"):
                    self.tap_text(g, key)
                    for page in range(4):  # 27 rows: scrolled up a screen at a time
                        self.record(g, "chapters_%s_%d" % (key[len("word_"):], page + 1))
                        g.cmd("drag 360 250 360 1050 0.5")
                        g.wait(1)
                    if key != "word_grade1":
                        g.cmd("back")
                        g.wait(0.8)
                for _ in range(4):  # back to the top of the list
                    g.cmd("drag 360 1050 360 250 0.5")
                    g.wait(1)
                tap_row(g, 1)
                g.wait(1.3)
                self.record(g, "chapter_intro")
                g.wait(2.3)
                self.record(g, "question")
                for _ in range(10):
                    tap_answer(g, True, 1.2)  # the tick is held, then the next board slides in
                g.wait(1.6)
                self.record(g, "result")
            self.step("the menus and a chapter", play)
            g.close()

    def parents(self):
        with tempfile.TemporaryDirectory() as data:
            g = self.game(data)

            def play():
                g.wait(1)
                g.tap(660, 1220, 0.5)
                self.record(g, "gate")
                hold = [n for n in g.dump() if n.get("visible") and n.get("text", "").strip() == self.text("word_gate_hold_button")]
                if not hold:
                    raise DriverError("no hold button")
                g.cmd("drag %d %d %d %d 2.5" % (hold[0]["x"], hold[0]["y"], hold[0]["x"], hold[0]["y"]))
                g.wait(0.2)
                self.record(g, "gate_question")
                numbers = {self.text("word_number_%d" % n): n for n in range(2, 20)}
                # the two numbers in words; their order does not matter to the product
                parts = re.split(r"\{[12]\}", self.text("word_gate_question"))
                question = re.compile(re.escape(parts[0]) + "(.+?)" + re.escape(parts[1]) + "(.+?)" + re.escape(parts[2]))
                for n in g.dump():
                    found = question.fullmatch(n.get("text", "")) if n.get("visible") else None
                    if found and found.group(1) in numbers and found.group(2) in numbers:
                        for digit in str(numbers[found.group(1)] * numbers[found.group(2)]):
                            self.tap_label(g, digit)
                        self.tap_text(g, "word_gate_ok", 1)
                        break
                else:
                    raise DriverError("no gate question")
                self.record(g, "parents_corner")
                for key, name in (("word_parents_report", "report"), ("word_parents_edit", "profile")):
                    self.tap_text(g, key, 1)
                    self.record(g, name)
                    if name == "report":
                        self.tap_text(g, "worksheet_print", 1)
                        self.record(g, "worksheet")
                        g.cmd("back")
                        g.wait(0.8)
                    g.cmd("back")
                    g.wait(0.8)
            self.step("the grown-ups' corner", play)
            g.close()

    def tap_label(self, game, text):
        for n in game.dump():
            if n.get("visible") and n.get("text", "").strip() == text:
                game.tap(n["x"], n["y"], 0.1)
                return
        raise DriverError("no %r on screen" % text)

    def crossword(self):
        with tempfile.TemporaryDirectory() as data:
            g = self.game(data, ["b Torvi_Data_Existed_kora 1", "i kora_passNum 1", "i kora_Score 0"])

            def play():
                g.wait(1)
                g.tap(360, 630, 0.8)
                self.tap_text(g, "word_puzzles")
                self.record(g, "puzzle_map")
                g.tap(135, 1280 - 249, 3.2)
                g.tap(650, 405, 0.3)  # the tip button with no points: the banner
                self.record(g, "crossword")
            self.step("the crossword", play)
            g.close()

    def gallery(self):
        folder = os.path.join(self.out, "gallery")
        with tempfile.TemporaryDirectory() as data:
            self.game(data).close()
            subprocess.run([self.tamu, "--headless", "--data-dir", data, "--gallery", folder],
                           capture_output=True, check=False)
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            if name.endswith(".png"):
                self.shots.append(("gallery/" + name, None))


def where_each_shows(screens, keys):
    """key -> shot file names showing it: by the dumps' labels, and for the question
    kinds by the group of texts.py that names the kind."""
    group_of = {key: comment for comment, pairs in texts.GROUPS for key, _ in pairs}
    shown = {}
    for key in keys:
        tests = [matcher(t) for t in forms(screens.values.get(key, "")) if t.strip()]
        places = []
        for name, labels in screens.shots:
            if labels is None:
                kind = os.path.basename(name).rsplit("_", 1)[0]
                if re.search(r"\b%s\b" % re.escape(kind), group_of.get(key, "")):
                    places.append(name)
            elif any(test(label) for test in tests for label in labels):
                places.append(name)
        shown[key] = places[:4]
    return shown


def page(code, english, values, notes, shown):
    rows = []
    for key, source in english:
        text = values.get(key)
        translated = "<br>".join(html.escape(t) for t in forms(text)) if text is not None else "<em>not translated: English is shown</em>"
        if isinstance(text, dict) and "gender" in text:
            translated += "<br><small>gender: %s</small>" % html.escape(text["gender"])
        pictures = "".join('<a href="%s/%s"><img src="%s/%s" alt="" loading="lazy"></a>' % ((code, s) * 2)
                           for s in shown.get(key, [])) or "<small>not on a shot: see the note</small>"
        rows.append("<tr id='%s'><td><code>%s</code></td><td>%s</td><td lang='%s'>%s</td><td><small>%s</small></td>"
                    "<td>%s</td><td class=box>&#9744;</td></tr>"
                    % (key, key, "<br>".join(html.escape(t) for t in forms(source)), code, translated,
                       "<br>".join(html.escape(n) for n in notes.get(key, [])), pictures))
    return """<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Tamu: the texts in %(code)s to review</title>
<style>body{font-family:sans-serif;margin:1em}table{border-collapse:collapse}td{border:1px solid #ccc;
padding:4px;vertical-align:top;white-space:pre-wrap}img{width:120px;margin:2px;border:1px solid #999}
td.box{font-size:150%%}</style></head><body>
<h1>Tamu: the %(count)d texts in %(code)s</h1>
<p>Each row: the text's key, its English, the translation as the game shows it, where it shows and how
much room it has, and shots of the screens that show it (click for the whole screen). Tick the box when
the row reads as a native teacher would write it; note a change in po/%(code)s.po (the entry whose
msgctxt is the key).</p>
<table><tr><th>key</th><th>English</th><th>%(code)s</th><th>note</th><th>where</th><th>ok</th></tr>
%(rows)s
</table></body></html>
""" % {"code": code, "count": len(rows), "rows": "\n".join(rows)}


def main():
    args = sys.argv[1:]
    strict = "--strict" in args
    args = [a for a in args if a != "--strict"]
    if len(args) < 2:
        sys.exit(__doc__)
    tamu, out = os.path.abspath(args[0]), os.path.abspath(args[1])
    codes = args[2:] or LANGUAGES
    stopped = []
    english = po_catalog.english_pairs()
    notes = po_notes.notes()
    for code in codes:
        screens = Screens(tamu, code, os.path.join(out, code))
        os.makedirs(screens.out, exist_ok=True)
        screens.menus()
        screens.parents()
        screens.crossword()
        screens.gallery()
        shown = where_each_shows(screens, [k for k, _ in english])
        path = os.path.join(out, "review_%s.html" % code)
        with open(path, "w", encoding="utf-8") as f:
            f.write(page(code, english, screens.values, notes, shown))
        seen = sum(1 for places in shown.values() if places)
        print("review_sheet: %s: %d of %d texts on %d shots" % (path, seen, len(english), len(screens.shots)))
        stopped += ["%s: %s" % (code, what) for what in screens.stopped]
    if strict and stopped:
        sys.exit("review_sheet: not every screen was reached: " + "; ".join(stopped))


if __name__ == "__main__":
    main()
