#!/usr/bin/python3
"""Writes the menu entry (packaging/org.tamu.Tamu.desktop) and the AppStream data
(packaging/org.tamu.Tamu.metainfo.xml.in) in every language, from their English in
po/package/ and the translations po/package/<locale>.po, with gettext's own tools: the
template po/package/tamu-package.pot is extracted with xgettext, merged into each PO file
with msgmerge, and msgfmt --desktop / --xml writes the translated files (Debian's desktop
and AppStream tools read Name[fr]=... and xml:lang="fr"). The outputs are committed.

Usage: make_package_texts.py [--check]   (--check: only say whether the outputs are current)
Needs xgettext, msgmerge and msgfmt (Debian's gettext).
"""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOURCE = os.path.join(ROOT, "po", "package")
DESKTOP = "org.tamu.Tamu.desktop"
METAINFO = "org.tamu.Tamu.metainfo.xml.in"   # still a template: the build fills in the version
EDIT_NOTE = {
    DESKTOP: "# Written by tools/text/make_package_texts.py from po/package/: edit the English there.\n",
    METAINFO: "<!-- Written by tools/text/make_package_texts.py from po/package/: edit the English there. -->\n",
}


def locales(source=SOURCE):
    with open(os.path.join(source, "LINGUAS"), encoding="utf-8") as f:
        return [w for line in f if not line.startswith("#") for w in line.split()]


def make(work):
    """In the copy `work` of po/package/: writes the template, merges it into the PO files,
    and returns the two translated files' texts by name."""
    def run(*command):
        subprocess.run(command, check=True, cwd=work)

    run("xgettext", "--no-wrap", "--no-location", "--package-name=Tamu", "--omit-header",
        "-o", "tamu-package.pot", DESKTOP + ".in", METAINFO)
    for locale in locales(work):
        run("msgmerge", "--quiet", "--no-wrap", "--no-location", "--previous", "--update", "--backup=off",
            locale + ".po", "tamu-package.pot")
    run("msgfmt", "--desktop", "--template=" + DESKTOP + ".in", "-d", ".", "-o", "out.desktop")
    run("msgfmt", "--xml", "--template=" + METAINFO, "-d", ".", "-o", "out.xml")
    outputs = {}
    for name, made in ((DESKTOP, "out.desktop"), (METAINFO, "out.xml")):
        with open(os.path.join(work, made), encoding="utf-8") as f:
            text = f.read()
        if name == METAINFO:  # the note goes after the XML declaration
            first, _, rest = text.partition("\n")
            outputs[name] = first + "\n" + EDIT_NOTE[name] + rest
        else:
            outputs[name] = EDIT_NOTE[name] + text
    return outputs


def stale_files(work):
    """(path, text) of every committed file that differs from what the sources make."""
    outputs = make(work)
    stale = []
    for name in sorted(os.listdir(work)):
        if name.endswith((".po", ".pot")):
            with open(os.path.join(work, name), encoding="utf-8") as f:
                outputs[os.path.join("po", "package", name)] = f.read()
    for name, text in outputs.items():
        path = os.path.join(ROOT, name if os.sep in name else os.path.join("packaging", name))
        try:
            with open(path, encoding="utf-8") as f:
                same = f.read() == text
        except FileNotFoundError:
            same = False
        if not same:
            stale.append((path, text))
    return stale


def main():
    check = "--check" in sys.argv[1:]
    with tempfile.TemporaryDirectory() as tmp:
        work = os.path.join(tmp, "package")
        shutil.copytree(SOURCE, work)
        stale = stale_files(work)
    if check:
        if stale:
            sys.exit("make_package_texts: behind their sources: %s (run tools/text/make_package_texts.py)"
                     % ", ".join(os.path.relpath(p, ROOT) for p, _ in stale))
    else:
        for path, text in stale:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    print("make_package_texts: %s" % ("up to date" if not stale else ("stale: " if check else "written: ")
                                      + ", ".join(os.path.relpath(p, ROOT) for p, _ in stale)))


if __name__ == "__main__":
    main()
