#!/usr/bin/python3
"""Brings the translators' files up to date with the English of texts.py: writes
po/tamu.pot, then merges it into every po/<code>.po with gettext's msgmerge. A new text
comes in untranslated (the game shows its English until a translator writes it), a changed
English keeps the old translation marked fuzzy (also shown in English until the mark is
taken off), a text gone from texts.py is kept at the end of the file as obsolete (#~).

A language's own parts of a counted text ("KEY#gender", "KEY#=0" that English lacks) are
not in the template, so each language is merged with the template plus its own parts,
which keeps them for as long as their text is there.

Usage: update_po.py [--po-dir DIR]      (needs msgmerge, from Debian's gettext)
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import po_catalog  # noqa: E402
import po_notes  # noqa: E402
import pofile  # noqa: E402


def template_for(template, own):
    """The template's entries with the language's own parts placed after their text."""
    keys = {e.msgctxt for e in template if e.msgctxt}
    parts = {}
    for entry in own:
        if entry.msgctxt and not entry.obsolete and po_catalog.SUB_KEY in entry.msgctxt \
                and entry.msgctxt not in keys:
            base = entry.msgctxt.partition(po_catalog.SUB_KEY)[0]
            if base in keys:
                parts.setdefault(base, []).append(pofile.PoEntry(
                    msgctxt=entry.msgctxt, msgid=entry.msgid, comments=entry.comments, flags=[
                        f for f in entry.flags if f != "fuzzy"]))
    out = []
    for entry in template:
        out.append(entry)
        out += parts.get(entry.msgctxt, [])
    return out


def update(po_dir):
    if not shutil.which("msgmerge"):
        sys.exit("update_po: msgmerge is missing (Debian's gettext package)")
    template_path = os.path.join(po_dir, "tamu.pot")
    po_catalog.write_template(po_catalog.english_pairs(), po_notes.notes(), template_path)
    template = pofile.read(template_path)
    codes = []
    for code in po_catalog.LANGUAGES:
        path = os.path.join(po_dir, code + ".po")
        if not os.path.exists(path):
            continue
        with tempfile.TemporaryDirectory() as tmp:
            own_template = os.path.join(tmp, "tamu.pot")
            pofile.write(own_template, template_for(template, pofile.read(path)))
            subprocess.run(["msgmerge", "--quiet", "--no-wrap", "--no-location", "--previous",
                            "--update", "--backup=off", path, own_template], check=True)
        codes.append(code)
    return codes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--po-dir", default=po_catalog.PO_DIR)
    codes = update(parser.parse_args().po_dir)
    print("update_po: tamu.pot written, merged into %s" % (", ".join(codes) or "no language"))


if __name__ == "__main__":
    main()
