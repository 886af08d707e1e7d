#!/usr/bin/python3
"""Turns the Python dictionaries tools/text/lang_<code>.py into the translators' files
po/<code>.po, and writes the template po/tamu.pot from texts.py. The same files always
give the same bytes.

A language module has TEXTS (key -> text) and lists that make keys (the chapter titles,
weekdays, animals, number words), AGREEMENT and NAME (the language's own name, kept in the
PO header as X-Language-Name); the module's docstring, how the language speaks to the child
and to the grown-ups, becomes the translators' comment of the header. A text is a string or a counted text (a dict of plural
categories, "=N" and "gender"; see po_catalog.py for how it maps to PO entries).

Usage: lang_to_po.py [--lang-dir DIR] [--po-dir DIR] [--replace]
  --replace  deletes each lang_<code>.py once its PO file is written (the PO files are the
             source from then on)
"""
import argparse
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import po_catalog  # noqa: E402
import po_notes  # noqa: E402

# Keys built from the lists every language file has, in the order of texts.py.
LISTED = [
    ("question_title_%d_%d", "GRADE_1_TITLES", 1), ("question_title_%d_%d", "GRADE_2_TITLES", 2),
    ("question_title_%d_%d", "SKILLS_TITLES", 3),
    ("question_title_day%d", "WEEKDAYS", None), ("question_title_sx%d", "ANIMALS", None),
]


def language_texts(module):
    """key -> text of one language module: its TEXTS plus the keys its lists make."""
    values = dict(module.TEXTS)
    for pattern, name, grade in LISTED:
        for i, text in enumerate(getattr(module, name, []), start=1):
            values[pattern % ((grade, i) if grade else i)] = text
    for n, word in enumerate(getattr(module, "NUMBER_WORDS", [])):
        if n >= 2:  # as English: the words from two up
            values["word_number_%d" % n] = word
    if hasattr(module, "AGREEMENT"):
        values["agreement"] = module.AGREEMENT
    return values


def load_module(path):
    location = importlib.util.spec_from_file_location(os.path.splitext(os.path.basename(path))[0], path)
    module = importlib.util.module_from_spec(location)
    location.loader.exec_module(module)
    return module


def convert(lang_dir, po_dir, replace=False, pairs=None, notes=None):
    """Writes po_dir/tamu.pot and a PO file per lang_<code>.py of lang_dir; their codes.
    The English (key, text) pairs and the notes are those of texts.py unless given."""
    os.makedirs(po_dir, exist_ok=True)
    pairs = pairs if pairs is not None else po_catalog.english_pairs()
    notes = notes if notes is not None else po_notes.notes()
    po_catalog.write_template(pairs, notes, os.path.join(po_dir, "tamu.pot"))
    english = dict(pairs)
    written = []
    for code in po_catalog.LANGUAGES:
        path = os.path.join(lang_dir, "lang_%s.py" % code)
        if not os.path.exists(path):
            continue
        module = load_module(path)
        values = language_texts(module)
        unknown = [key for key in values if key not in english]
        if unknown:
            sys.exit("lang_to_po: %s has keys English does not: %s" % (code, ", ".join(unknown)))
        guide = " ".join((module.__doc__ or "").split())  # the file's note on how it speaks
        po_catalog.write_language(code, pairs, values, getattr(module, "NAME", code), notes,
                                  os.path.join(po_dir, "%s.po" % code), [guide] if guide else [])
        written.append(code)
        if replace:
            os.remove(path)
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lang-dir", default=HERE)
    parser.add_argument("--po-dir", default=po_catalog.PO_DIR)
    parser.add_argument("--replace", action="store_true")
    args = parser.parse_args()
    codes = convert(args.lang_dir, args.po_dir, args.replace)
    print("lang_to_po: wrote tamu.pot and %s in %s" % (", ".join(codes) or "no language", args.po_dir))


if __name__ == "__main__":
    main()
