#!/usr/bin/python3
"""Writes the string dictionary assets/strData.xml (an XML property list of text keys to
texts) and the key list tools/text/keys.txt from the groups in texts.py, and one dictionary
per other language, assets/strData_<code>.xml, from the translators' file po/<code>.po
(po_catalog.py reads it; tools/text/update_po.py brings it up to date with texts.py), and
the British English texts that differ from the American, assets/strData_en_GB.xml, from
tools/text/lang_en_GB.py.

A PO file may lag behind English while new keys are being added or changed: its dictionary
is written with the entries translated (an empty or fuzzy one is left out, the game falls
back to English for the rest, and the unit tests name the missing keys). A key it has that
English does not is an error.

Before writing it checks that every key the game reads is there exactly once with a
non-empty text, and, when the Liberation Sans metrics reader of tools/art is available,
that the texts fit the places the screens draw them in (Arial-compatible widths, bold to be
safe). Any failed check stops the script without writing. These are an early warning for
the Latin languages; the fit test (tests/scenario/TextFitTest.cpp, and tests/web/fit.test.mjs
in the browser) measures every screen with the game's own layout in every language.

A text whose words change with a number is a dict of its forms: CLDR plural categories
("zero", "one", "two", "few", "many", "other"; "other" is required), exact numbers written
"=0", "=1", and for a noun its "gender" ("m", "f" or "n"). It is written as the key with its
"other" form, which every reader can show, and one key "KEY#FORM" for each other form
("question_title_fruits0#one", "question_title_fruits0#gender"); the game picks the form by
the count (common/CountedText.h).

Usage: make_strdata.py [ASSETS_DIR]
"""
import os
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import po_catalog  # noqa: E402
import pofile  # noqa: E402
import texts  # noqa: E402

# Keys whose number part the game fills in itself, and the ranges it uses.
EXPECTED_KEYS = (
    ["question_title_%d_%d" % (g, c) for g in (1, 2) for c in range(1, 28)]
    + ["question_title_3_%d" % c for c in range(1, len(texts.SKILLS_TITLES) + 1)]
    + ["question_title_" + k for k in (
        "count", "maxnum", "minnum", "estimate", "ballnum", "sweetcount", "counttriangle",
        "countcube", "mul", "div", "fruitseq", "patrernchart", "patrernfruit", "bigseq",
        "divtxt", "multxt", "clock", "thisday", "dayafter", "myyear", "quyear", "shunxu",
        "ge", "money", "zhouchang", "area", "pai", "whoweight", "threeview")]
    + ["question_title_day%d" % d for d in range(1, 8)]
    + ["question_title_sx%d" % s for s in range(1, 13)]
    + ["question_title_view%d" % v for v in range(1, 4)]
    + ["symbol_approxi", "symbol_div", "symbol_mul", "agreement"]
    + ["question_title_select", "question_title_longline"]
    + [key for key, _ in texts.WORDS]
    + [key for _, pairs in texts.SKILL_TEXTS_B for key, _ in pairs]
    + [key for key, _ in texts.SKILL_PROMPTS]
    + [key for key, _ in texts.SKILL_STORIES]
    + [key for key, _ in texts.WORKSHEET_TEXTS]
    + [key for key, _ in texts.SCREEN_READER_TEXTS]
)

# Prompts drawn as one centred line on the question panel: key -> font size. The panel is
# about 680 wide and its labels are centred 20 right of its middle, so 640 is the room.
PANEL_PROMPTS = {
    "count": 45, "maxnum": 45, "minnum": 45, "estimate": 45, "ballnum": 45, "sweetcount": 45,
    "counttriangle": 42, "countcube": 35, "fruitseq": 35, "patrernchart": 45,
    "patrernfruit": 45, "bigseq": 50, "clock": 45, "whoweight": 42, "threeview": 35,
    "zhouchang": 50, "area": 50,
    "skill_clock": 50, "skill_number": 50, "skill_ten_more": 50, "skill_ten_less": 50,
    "skill_hundred_more": 50, "skill_hundred_less": 50, "skill_coins": 50, "skill_change": 45,
    "skill_ruler": 50, "skill_hop": 50,
}
PANEL_ROOM = 640


PLURAL_CATEGORIES = ("zero", "one", "two", "few", "many", "other")
GENDERS = ("m", "f", "n")


def form_problems(key, forms):
    """What is wrong with a counted text's dict of forms."""
    problems = []
    if "other" not in forms:
        problems.append("key %s has no \"other\" form" % key)
    for form, text in forms.items():
        if form == "gender":
            if text not in GENDERS:
                problems.append("key %s has the gender %r (m, f or n)" % (key, text))
        elif form not in PLURAL_CATEGORIES and not (form.startswith("=") and form[1:].isdigit()):
            problems.append("key %s has the form %r (a CLDR category or =N)" % (key, form))
        elif not isinstance(text, str) or not text.strip():
            problems.append("key %s has an empty %s form" % (key, form))
    return problems


def flatten(pairs):
    """(key, text) pairs with each counted text as its "other" form under the key and its
    other forms under "KEY#FORM"; the problems of the dicts."""
    flat, problems = [], []
    for key, value in pairs:
        if not isinstance(value, dict):
            flat.append((key, value))
            continue
        problems += form_problems(key, value)
        flat.append((key, value.get("other", "")))
        flat += [("%s#%s" % (key, form), text) for form, text in value.items() if form != "other"]
    return flat, problems


def check_keys(pairs):
    problems = []
    seen = set()
    for key, value in pairs:
        if key in seen:
            problems.append("key %s appears twice" % key)
        seen.add(key)
        if not value.strip():
            problems.append("key %s has an empty text" % key)
        if "%" in value:
            problems.append("key %s holds a '%%' but the game does not format its text" % key)
    for key in EXPECTED_KEYS:
        if key not in seen:
            problems.append("key %s is missing" % key)
    for key in seen - set(EXPECTED_KEYS):
        if "#" in key and key.split("#")[0] in seen:
            continue  # a form of a counted text
        problems.append("key %s is not read by the game" % key)
    return problems


def check_fit(values, width):
    """Layout checks against the positions the screens use (panel coordinates)."""
    problems = []

    def need(ok, what):
        if not ok:
            problems.append(what)

    def span(text, size, centre):
        """Left and right edge of the visible words of a centred label."""
        left = centre - width(text, size) / 2 + width(text[:len(text) - len(text.lstrip())], size)
        return left, left + width(text.strip(), size)

    for g, count in ((1, 27), (2, 27), (3, len(texts.SKILLS_TITLES))):
        for c in range(1, count + 1):
            title = values["question_title_%d_%d" % (g, c)]
            need(width("< %s >" % title, 60) <= 700, "title %d_%d too wide for the intro line" % (g, c))
            need(width(title, 33) <= 460, "title %d_%d runs into the stars of its row" % (g, c))

    for key, size in PANEL_PROMPTS.items():
        need(width(values["question_title_" + key], size) <= PANEL_ROOM, "prompt %s too wide" % key)

    need(width("108 %s 9 %s ?" % (values["question_title_div"], values["question_title_divtxt"]), 70) <= 680,
         "remainder line too wide")
    need(width("9 %s" % values["question_title_multxt"], 70) <= PANEL_ROOM, "multiple line too wide")

    days = [values["question_title_day%d" % d] for d in range(1, 8)]
    widest_day = max(width(d, 50) for d in days)
    need(span(values["question_title_thisday"], 35, 220)[1] <= 360 - widest_day / 2 - 6,
         "'this day' prompt runs into the weekday")
    need(span(values["question_title_dayafter"], 35, 380)[0] >= 180 + width("54", 60) / 2 + 6,
         "'days after' prompt runs into the number of days")
    need(all(width(d, 36) <= 300 for d in days), "a weekday is too wide for its button")

    animals = [values["question_title_sx%d" % s] for s in range(1, 13)]
    widest_animal = max(width(a, 50) for a in animals)
    left, right = span(values["question_title_myyear"], 35, 450)
    need(left >= 270 + width("2019", 50) / 2 + 3 and right <= 378 - 3 and 378 + widest_animal <= 690,
         "'my year' prompt does not fit between the year and the animal")
    left, right = span(values["question_title_quyear"], 35, 470)
    need(left >= 270 + width("2040", 60) / 2 + 3 and right <= 680, "'which year' prompt overlaps the year")
    need(span(values["question_title_shunxu"], 35, 140)[0] >= 0, "'animal order' prompt leaves the panel")
    need(all(width(a, 36) <= 300 for a in animals), "an animal name is too wide for its button")

    need(255 - width("19" + values["question_title_ge"], 40) / 2 >= 100 + 35 + 4,
         "counting word runs into the item picture")
    need(span(values["question_title_money"], 50, 500)[1] <= 680, "'how much' prompt leaves the panel")

    need(all(width(values["question_title_view%d" % v], 35) <= 230 for v in (1, 2, 3)),
         "a view caption is wider than its column")
    return problems


def load_width():
    try:
        sys.path.insert(0, os.path.join(HERE, "..", "art"))
        import fontmetrics
        fontmetrics.text_width("x", 10)
    except (ImportError, OSError, KeyError) as error:
        print("make_strdata: skipping the fit checks (%s)" % error)
        return None
    return lambda text, size: fontmetrics.text_width(text, size, "bold")


def plist(pairs):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key, value in pairs:
        lines.append("\t<key>%s</key>" % escape(key))
        lines.append("\t<string>%s</string>" % escape(value))
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def key_list():
    lines = ["# Every key of assets/strData.xml, grouped by what reads it.", ""]
    for comment, pairs in texts.GROUPS:
        lines.append("# " + comment)
        lines += [key for key, _ in pairs]  # a counted text's forms go with its key
        lines.append("")
    return "\n".join(lines)


LANGUAGES = ("es", "fr", "de", "pt", "zh")

def language_pairs(english_pairs, code):
    """The language's (key, text) pairs in the English order; problems for keys English lacks.
    Signs that are the same in every language (x, ÷, ≈, π) are taken from English."""
    try:
        read, _ = po_catalog.read_language(code)
    except (OSError, pofile.PoError) as error:
        return [], ["%s: cannot read its PO file: %s" % (code, error)]
    flat, problems = flatten(read.items())
    values = dict(flat)
    english = dict(english_pairs)
    problems = ["%s: %s" % (code, p) for p in problems]
    problems += ["%s: key %s is not in the English dictionary" % (code, key)
                for key in values if key.split("#")[0] not in english]
    for key, text in english_pairs:
        if key not in values and key in SHARED_SIGNS:
            values[key] = text
    # The language's own forms follow each of its keys (it may have fewer forms, or more,
    # than English).
    ordered = []
    for key, _ in english_pairs:
        if key in values and "#" not in key:
            ordered.append((key, values[key]))
            ordered += [(k, v) for k, v in flat if k.startswith(key + "#")]
    return ordered, problems


def variant_pairs(english_pairs, code):
    """A regional variant's (key, text) pairs, only the texts it writes otherwise, in the
    English order; problems for keys English lacks or texts that are the same."""
    values = __import__("lang_" + code).TEXTS
    english = dict(english_pairs)
    problems = ["%s: key %s is not in the English dictionary" % (code, key) for key in values if key not in english]
    problems += ["%s: key %s is written as in English" % (code, key)
                 for key in values if english.get(key) == values[key]]
    return [(key, values[key]) for key, _ in english_pairs if key in values], problems


VARIANTS = ("en_GB",)

SHARED_SIGNS = {"question_title_mul", "question_title_div", "symbol_approxi", "question_title_pai",
                "symbol_div", "symbol_mul"}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets")
    pairs, problems = flatten(pair for _, group in texts.GROUPS for pair in group)
    problems += check_keys(pairs)
    width = load_width()
    if width and not problems:
        problems = check_fit(dict(pairs), width)
    if problems:
        sys.exit("make_strdata: not written:\n  " + "\n  ".join(problems))
    languages = {}
    for code in LANGUAGES:
        language, problems = language_pairs(pairs, code)
        if width and code != "zh":  # the Latin metrics say nothing about Chinese glyphs
            problems += ["%s: %s" % (code, p) for p in check_fit(dict(pairs) | dict(language), width)]
        if problems:
            sys.exit("make_strdata: not written:\n  " + "\n  ".join(problems))
        missing = sum("#" not in k for k, _ in pairs) - sum("#" not in k for k, _ in language)
        if missing:
            print("make_strdata: %s lacks %d keys (English is used for them)" % (code, missing))
        languages[code] = language
    for code in VARIANTS:
        variant, problems = variant_pairs(pairs, code)
        if width:
            problems += ["%s: %s" % (code, p) for p in check_fit(dict(pairs) | dict(variant), width)]
        if problems:
            sys.exit("make_strdata: not written:\n  " + "\n  ".join(problems))
        languages[code] = variant
    os.makedirs(assets, exist_ok=True)
    with open(os.path.join(assets, "strData.xml"), "w", encoding="utf-8") as f:
        f.write(plist(pairs))
    for code, language in languages.items():
        with open(os.path.join(assets, "strData_%s.xml" % code), "w", encoding="utf-8") as f:
            f.write(plist(language))
    with open(os.path.join(HERE, "keys.txt"), "w", encoding="utf-8") as f:
        f.write(key_list())
    print("make_strdata: %d keys written" % len(pairs))


if __name__ == "__main__":
    main()
