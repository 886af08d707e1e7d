#!/usr/bin/python3
"""The menu entry and the AppStream data in every language: the committed files are what
their English and translations in po/package/ make, each language has every text, and
Debian's own validators accept them.

    tests/text/test_package_texts.py    (needs gettext, desktop-file-utils and appstream)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "text"))
import make_package_texts as package  # noqa: E402

DESKTOP = os.path.join(ROOT, "packaging", package.DESKTOP)
METAINFO = os.path.join(ROOT, "packaging", package.METAINFO)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


class PackageTexts(unittest.TestCase):
    def test_the_committed_files_are_what_the_translations_make(self):
        with tempfile.TemporaryDirectory() as tmp:
            work = os.path.join(tmp, "package")
            shutil.copytree(package.SOURCE, work)
            stale = [os.path.relpath(p, ROOT) for p, _ in package.stale_files(work)]
        self.assertFalse(stale, "run tools/text/make_package_texts.py")

    def test_every_language_has_every_text(self):
        desktop, metainfo = read(DESKTOP), read(METAINFO)
        english_paragraphs = len(re.findall(r"<p>", metainfo))
        for locale in package.locales():
            with self.subTest(locale=locale):
                for key in ("Name", "GenericName", "Comment", "Keywords"):
                    self.assertRegex(desktop, r"\n%s\[%s\]=." % (key, locale))
                for tag in ("name", "summary", "developer_name"):
                    self.assertIn('<%s xml:lang="%s">' % (tag, locale), metainfo)
                self.assertEqual(metainfo.count('<p xml:lang="%s">' % locale), english_paragraphs)
                self.assertEqual(metainfo.count('<keyword xml:lang="%s">' % locale),
                                 len(re.findall(r"<keyword>", metainfo)))

    def test_debians_validators_accept_them(self):
        result = subprocess.run(["desktop-file-validate", DESKTOP], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout), (0, ""), result.stdout + result.stderr)
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "org.tamu.Tamu.metainfo.xml")
            with open(path, "w", encoding="utf-8") as f:  # as the build fills the template in
                f.write(read(METAINFO).replace("@PROJECT_VERSION@", "1.0").replace("@TAMU_RELEASE_DATE@", "2026-12-24"))
            result = subprocess.run(["appstreamcli", "validate", "--no-net", path], capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_gettext_accepts_the_translations(self):
        for locale in package.locales():
            with self.subTest(locale=locale):
                path = os.path.join(package.SOURCE, locale + ".po")
                result = subprocess.run(["msgfmt", "--check", "--statistics", "-o", "/dev/null", path],
                                        capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertNotRegex(result.stderr, "untranslated|fuzzy")


if __name__ == "__main__":
    for tool in ("xgettext", "msgfmt", "desktop-file-validate", "appstreamcli"):
        if not shutil.which(tool):
            print("%s is not installed: skipped" % tool)
            sys.exit(77)
    unittest.main()
