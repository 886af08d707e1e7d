"""The translators' files: how the game's texts become gettext PO entries and back.

Each text is one entry whose context (msgctxt) is its key and whose msgid is the English
of texts.py. A counted text (a dict of CLDR plural categories, see texts.py) is a plural
entry: msgid the English "one", msgid_plural the English "other", msgstr[i] the forms in
the order of the language's Plural-Forms. The parts of such a dict that Plural-Forms has
no place for (exact numbers "=0", a noun's "gender", a category the header's rule does not
have) are entries of their own, with the context "KEY#=0", "KEY#gender".

po/tamu.pot is written from texts.py; po/<code>.po holds one language. The header keeps
the one fact of a language that is not a text: its own name (X-Language-Name), which the
game's language button shows.
"""
import os
from dataclasses import dataclass

import pofile
import texts
from pofile import PoEntry

HERE = os.path.dirname(os.path.abspath(__file__))
PO_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "po"))
TEMPLATE = os.path.join(PO_DIR, "tamu.pot")

SUB_KEY = "#"          # "KEY#=0", "KEY#gender"
GENDER_MSGID = "m, f or n"


@dataclass(frozen=True)
class Language:
    code: str
    locale: str          # the PO header's Language
    team: str            # the language in English, for Language-Team
    plural_forms: str    # gettext's header rule
    categories: tuple    # the CLDR category of msgstr[0], msgstr[1], ...


# Plural-Forms as gettext writes them for these languages; each index is the CLDR category
# that numbers a question can show fall into (CLDR's "many" of es/fr/pt is for millions).
LANGUAGES = {
    "es": Language("es", "es", "Spanish", "nplurals=2; plural=(n != 1);", ("one", "other")),
    "fr": Language("fr", "fr", "French", "nplurals=2; plural=(n > 1);", ("one", "other")),
    "de": Language("de", "de", "German", "nplurals=2; plural=(n != 1);", ("one", "other")),
    "pt": Language("pt", "pt_BR", "Brazilian Portuguese", "nplurals=2; plural=(n > 1);", ("one", "other")),
    "zh": Language("zh", "zh_CN", "Chinese (simplified)", "nplurals=1; plural=0;", ("other",)),
}
ENGLISH = Language("en", "en", "English", "nplurals=2; plural=(n != 1);", ("one", "other"))


def english_pairs():
    """(key, English) of every text of texts.py, in the order of its groups."""
    return [pair for _, group in texts.GROUPS for pair in group]


def po_path(code):
    return os.path.join(PO_DIR, code + ".po")


def header(language, name=None, guide=None):
    fields = [
        ("Project-Id-Version", "Tamu"),
        ("Report-Msgid-Bugs-To", "The Tamu developers"),
        ("PO-Revision-Date", "2027-01-01 00:00+0000" if name else "YEAR-MO-DA HO:MI+ZONE"),
        ("Last-Translator", "The Tamu developers" if name else "FULL NAME <EMAIL@ADDRESS>"),
        ("Language-Team", language.team if name else "LANGUAGE <LL@li.org>"),
        ("Language", language.locale if name else ""),
        ("MIME-Version", "1.0"),
        ("Content-Type", "text/plain; charset=UTF-8"),
        ("Content-Transfer-Encoding", "8bit"),
        ("Plural-Forms", language.plural_forms if name else "nplurals=INTEGER; plural=EXPRESSION;"),
    ]
    if name:
        fields.append(("X-Language-Name", name))
    entry = pofile.header_entry(fields)
    entry.comments = ["The texts of Tamu, a maths practice game for children of five to eight.",
                      "The context of each entry is the text's key; notes say where it shows."]
    entry.translator_comments = guide or []
    return entry


def _flags(english):
    texts = english.values() if isinstance(english, dict) else [english]
    return ["python-brace-format"] if any("{" in t for t in texts if isinstance(t, str)) else []


def _forms_of(english):
    """msgid and msgid_plural of a counted English text."""
    return english.get("one", english["other"]), english["other"]


def entries_for(english_pairs, translations, language, notes):
    """PO entries of one language (translations None: the template), in the English order.

    english_pairs: [(key, str or dict)]; translations: key -> str or dict; notes: key ->
    list of translator's comments."""
    entries = []
    for key, english in english_pairs:
        text = None if translations is None else translations.get(key)
        if isinstance(text, dict) and not isinstance(english, dict):
            raise ValueError("%s: %s has forms for numbers but its English in texts.py is one "
                             "text: give the English its forms too (\"one\" and \"other\")"
                             % (language.code, key))
        note = notes.get(key, [])
        if not isinstance(english, dict):
            entries.append(PoEntry(msgctxt=key, msgid=english, msgstr=text or "", comments=note,
                                   flags=_flags(english)))
            continue
        one, other = _forms_of(english)
        forms = text if isinstance(text, dict) else ({"other": text} if text else {})
        categories = language.categories
        msgstr = [forms.get(c, forms.get("other", "")) for c in categories]
        entries.append(PoEntry(msgctxt=key, msgid=one, msgid_plural=other, msgstr=msgstr,
                               comments=note + ["A counted text: one form for each plural form of "
                                                "the language (see Plural-Forms)."],
                               flags=_flags(english)))
        extras = [k for k in english if k.startswith("=") and k not in categories]
        extras += [k for k in forms if k not in categories and k not in extras and k != "other"
                   and not (k == "one" and forms[k] == forms.get("other"))]
        for part in sorted(extras, key=_part_order):
            entries.append(_part_entry(key, part, english, forms.get(part, "")))
    return entries


def _part_order(part):
    return (0, int(part[1:])) if part.startswith("=") and part[1:].isdigit() else (1, part)


def _part_entry(key, part, english, text):
    if part == "gender":
        return PoEntry(msgctxt=key + SUB_KEY + part, msgid=GENDER_MSGID, msgstr=text,
                       comments=["The grammatical gender of the noun \"%s\": m, f or n." % english["other"]])
    if part.startswith("="):
        note = "Said when the number is exactly %s." % part[1:]
    else:
        note = "The \"%s\" plural category of CLDR." % part
    return PoEntry(msgctxt=key + SUB_KEY + part, msgid=english.get(part, english["other"]), msgstr=text,
                   comments=[note], flags=_flags(english))


def translations_from(entries, language):
    """key -> str or dict of the translated entries of a PO file (the reverse of entries_for).
    Entries left empty or fuzzy are left out: the game shows English for them."""
    values = {}
    parts = {}
    for entry in entries:
        if entry.msgctxt is None or entry.obsolete or not entry.translated:
            continue
        key, _, part = entry.msgctxt.partition(SUB_KEY)
        if part:
            parts.setdefault(key, {})[part] = entry.msgstr
        elif entry.msgid_plural is not None:
            if len(entry.msgstr) != len(language.categories):
                raise pofile.PoError("%s: %s has %d forms but Plural-Forms says %d"
                                     % (language.code, key, len(entry.msgstr), len(language.categories)))
            values[key] = dict(zip(language.categories, entry.msgstr))
        else:
            values[key] = entry.msgstr
    for key, extra in parts.items():
        if key not in values:
            continue  # the counted text itself is not translated yet
        forms = values[key] if isinstance(values[key], dict) else {"other": values[key]}
        values[key] = dict(forms, **extra)
    for key, value in values.items():
        if isinstance(value, dict) and set(value) <= {"one", "other"} and len(set(value.values())) == 1:
            values[key] = value["other"]  # the same words for every number: one text
    return values


def read_language(code, path=None):
    """(translations, own name) of po/<code>.po."""
    language = LANGUAGES[code]
    entries = pofile.read(path or po_path(code))
    if not entries or entries[0].msgid != "" or entries[0].msgctxt is not None:
        raise pofile.PoError("%s: the file does not start with a header" % (path or po_path(code)))
    fields = dict(pofile.header_fields(entries[0]))
    if fields.get("Plural-Forms") != language.plural_forms:
        raise pofile.PoError("%s: Plural-Forms is %r, the game counts with %r"
                             % (code, fields.get("Plural-Forms"), language.plural_forms))
    return translations_from(entries[1:], language), fields.get("X-Language-Name", code)


def write_language(code, english_pairs, translations, name, notes, path=None, guide=None):
    """Writes po/<code>.po; `guide`: the lines of the translators' own comment of the header
    (how the language speaks to the child and to the grown-ups)."""
    language = LANGUAGES[code]
    pofile.write(path or po_path(code),
                 [header(language, name, guide)] + entries_for(english_pairs, translations, language, notes))


def write_template(english_pairs, notes, path=TEMPLATE):
    pofile.write(path, [header(ENGLISH)] + entries_for(english_pairs, None, ENGLISH, notes))
