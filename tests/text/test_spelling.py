#!/usr/bin/python3
"""Every word of every dictionary the game shows (assets/strData*.xml) and of the menu entry's
and AppStream data's translations (po/package/<locale>.po), spelt as Debian's
hunspell dictionary of its language spells it. Words a dictionary lacks but are right are
listed in spelling_allowed.txt with the reason. Chinese has no hunspell dictionary.

    tests/text/test_spelling.py      (needs hunspell and hunspell-en-us, -en-gb, -es, -fr,
                                      -de-de, -pt-br; exits 77, skipped, without hunspell)
"""
import glob
import os
import plistlib
import re
import shutil
import subprocess
import sys
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ALLOWED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "spelling_allowed.txt")
sys.path.insert(0, os.path.join(ROOT, "tools", "text"))
import pofile  # noqa: E402

# The language of each dictionary file (by the code after "strData_") and its hunspell name.
HUNSPELL = {"en": "en_US", "en_GB": "en_GB", "es": "es_ES", "fr": "fr_FR", "de": "de_DE", "pt": "pt_BR"}
NO_DICTIONARY = {"zh"}

PLACEHOLDER = re.compile(r"\{[^}]*\}")
# A word: letters with inner apostrophes or hyphens ("l'intrus", "e-mail"); anything with a
# digit in it ("1.º", "2º") is a number, not a word.
WORD = re.compile(r"[^\W\d_]+(?:['’-][^\W\d_]+)*")
NUMBERISH = re.compile(r"\S*\d\S*")


def allowed_words():
    words = {}
    with open(ALLOWED, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                code, word = line.split()[:2]
                words.setdefault(code, set()).add(word)
    return words


def dictionary_files():
    """(language code, path) of every committed dictionary and package translation."""
    out = []
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "strData*.xml"))):
        name = os.path.basename(path)[len("strData"):-len(".xml")]
        out.append((name[1:] if name else "en", path))
    for path in sorted(glob.glob(os.path.join(ROOT, "po", "package", "*.po"))):
        out.append((os.path.basename(path)[:-3].split("_")[0], path))  # pt_BR.po: pt
    return out


def words_of(texts):
    words = []
    for text in texts:
        text = NUMBERISH.sub(" ", PLACEHOLDER.sub(" ", text))
        words += WORD.findall(text)
    return words


def unknown_words(words, dictionary):
    """The words hunspell does not know, asked one a line; a word written in capitals for
    a title ("O'Clock") counts if its small letters do."""
    def ask(batch):
        result = subprocess.run(["hunspell", "-i", "utf-8", "-d", dictionary, "-l"],
                                input="\n".join(batch) + "\n", capture_output=True, text=True, check=True)
        return set(result.stdout.split("\n")) - {""}

    unknown = ask(sorted(set(words)))
    # hunspell splits a line at characters its dictionary does not count as letters: ask
    # again for the whole of each word any of whose parts it did not know
    wrong = {w for w in set(words) if w in unknown or any(p in unknown for p in re.split(r"['’-]", w))}
    return wrong - {w for w in wrong if w.lower() not in ask(sorted({x.lower() for x in wrong}))}


def texts_of(path):
    if path.endswith(".po"):
        return [e.msgstr for e in pofile.read(path)[1:] if isinstance(e.msgstr, str)]
    with open(path, "rb") as f:
        # a noun's gender ("KEY#gender": m, f or n) is a mark for the game, not a word
        return [v for k, v in plistlib.load(f).items() if isinstance(v, str) and not k.endswith("#gender")]


@unittest.skipUnless(shutil.which("hunspell"), "hunspell is not installed")
class Spelling(unittest.TestCase):
    def test_every_word_is_spelt_right(self):
        allowed = allowed_words()
        checked = set()
        for code, path in dictionary_files():
            if code in NO_DICTIONARY:
                continue
            with self.subTest(dictionary=os.path.basename(path)):
                self.assertIn(code, HUNSPELL, "no hunspell dictionary is named for " + path)
                ok = allowed.get("*", set()) | allowed.get(code.split("_")[0], set()) | allowed.get(code, set())
                words = [w for w in words_of(texts_of(path)) if w not in ok]
                wrong = unknown_words(words, HUNSPELL[code])
                self.assertFalse(wrong, "%s: words %s does not know (mend them, or list a right "
                                 "word in %s): %s" % (os.path.basename(path), HUNSPELL[code], ALLOWED,
                                                      ", ".join(sorted(wrong))))
                checked.add(code)
        self.assertTrue({"en", "es", "fr", "de", "pt"} <= checked)

    def test_a_misspelling_is_found(self):
        self.assertEqual(unknown_words(words_of(["Combien de fruits ?", "Combein de {} ?"]), "fr_FR"),
                         {"Combein"})
        self.assertEqual(unknown_words(words_of(["O'Clock, Half Past", "Hlaf Past"]), "en_US"), {"Hlaf"})

    def test_the_allowed_list_names_real_words_only(self):
        # an allowed word that is misspelt everywhere would hide a real fault: every one
        # must still be found in some dictionary file
        shown = set()
        for code, path in dictionary_files():
            shown |= set(words_of(texts_of(path)))
        stale = {w for words in allowed_words().values() for w in words} - shown
        self.assertFalse(stale, "allowed words no text uses any more (take them off): %s"
                         % ", ".join(sorted(stale)))


if __name__ == "__main__":
    if not shutil.which("hunspell"):
        print("hunspell is not installed: skipped")
        sys.exit(77)
    unittest.main()
