"""Reading and writing gettext PO files (the subset the translators' files use), with the
Python standard library only.

An entry is a `PoEntry`: translator's comments (`#.`), flags (`#,`), a context, the
English text (and its plural), and the translation: one string, or a list of strings for
a plural entry, in the order of the file's Plural-Forms. Files are written as
`msgcat --no-wrap` writes them, so a PO tool that rewrites a file leaves the same bytes.
"""
from dataclasses import dataclass, field


@dataclass
class PoEntry:
    msgid: str
    msgstr: object = ""          # str, or a list of str when msgid_plural is set
    msgctxt: str = None
    msgid_plural: str = None
    comments: list = field(default_factory=list)   # "#." lines, without the "#. "
    translator_comments: list = field(default_factory=list)  # "# " lines, the translators' own
    flags: list = field(default_factory=list)      # "#," flags, e.g. "fuzzy"
    obsolete: bool = False

    @property
    def translated(self):
        """Whether a translator has written it (and not left it marked fuzzy)."""
        if "fuzzy" in self.flags:
            return False
        forms = self.msgstr if isinstance(self.msgstr, list) else [self.msgstr]
        return all(forms)


class PoError(ValueError):
    pass


_ESCAPES = {"\\": "\\\\", '"': '\\"', "\n": "\\n", "\t": "\\t", "\r": "\\r"}
_UNESCAPES = {"\\": "\\", '"': '"', "n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b",
              "f": "\f", "v": "\v"}


def _quote(text):
    return '"' + "".join(_ESCAPES.get(c, c) for c in text) + '"'


def _unquote(line, where):
    line = line.strip()
    if len(line) < 2 or line[0] != '"' or line[-1] != '"':
        raise PoError("%s: expected a quoted string, found %r" % (where, line))
    out, i, body = [], 0, line[1:-1]
    while i < len(body):
        c = body[i]
        if c == "\\":
            if i + 1 >= len(body) or body[i + 1] not in _UNESCAPES:
                raise PoError("%s: unknown escape in %r" % (where, line))
            out.append(_UNESCAPES[body[i + 1]])
            i += 2
        elif c == '"':
            raise PoError("%s: unescaped quote in %r" % (where, line))
        else:
            out.append(c)
            i += 1
    return "".join(out)


def _field(keyword, text):
    """A keyword and its string, split after each newline as gettext writes them."""
    pieces = text.split("\n")
    lines = [piece + "\n" for piece in pieces[:-1]] + ([pieces[-1]] if pieces[-1] else [])
    if len(lines) <= 1:
        return ["%s %s" % (keyword, _quote(text))]
    return ["%s \"\"" % keyword] + [_quote(line) for line in lines]


def format_entry(entry):
    lines = ["# " + c if c else "#" for c in entry.translator_comments]
    lines += ["#. " + c if c else "#." for c in entry.comments]
    if entry.flags:
        lines.append("#, " + ", ".join(entry.flags))
    body = []
    if entry.msgctxt is not None:
        body += _field("msgctxt", entry.msgctxt)
    body += _field("msgid", entry.msgid)
    if entry.msgid_plural is not None:
        body += _field("msgid_plural", entry.msgid_plural)
        for i, form in enumerate(entry.msgstr):
            body += _field("msgstr[%d]" % i, form)
    else:
        body += _field("msgstr", entry.msgstr)
    if entry.obsolete:
        body = ["#~ " + line for line in body]
    return "\n".join(lines + body) + "\n"


def header_entry(fields):
    """The file's first entry: msgid "" with the header fields (name, value) in order."""
    return PoEntry(msgid="", msgstr="".join("%s: %s\n" % pair for pair in fields))


def write(path, entries):
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(entries))


def dumps(entries):
    return "\n".join(format_entry(e) for e in entries)


def header_fields(entry):
    """(name, value) pairs of a header entry's msgstr."""
    fields = []
    for line in entry.msgstr.split("\n"):
        if line.strip():
            name, _, value = line.partition(":")
            fields.append((name.strip(), value.strip()))
    return fields


def read(path):
    with open(path, encoding="utf-8") as f:
        return loads(f.read(), path)


def loads(text, name="<po>"):
    """Every entry of a PO file's text, the header first; raises PoError naming the line."""
    entries = []
    entry, keyword = None, None
    comments, flags, own = [], [], []

    def finish():
        nonlocal entry
        if entry is not None:
            if entry.msgid_plural is not None:
                if not isinstance(entry.msgstr, list) or not entry.msgstr:
                    raise PoError("%s: plural entry %r has no msgstr[0]" % (name, entry.msgid))
            entries.append(entry)
        entry = None

    for number, raw in enumerate(text.split("\n"), start=1):
        where = "%s:%d" % (name, number)
        line = raw.strip()
        obsolete = line.startswith("#~")
        if obsolete:
            line = line[2:].strip()
        if not line:
            continue
        if line.startswith("#"):
            if keyword is not None:
                finish()
                keyword = None
            if line.startswith("#."):
                comments.append(line[2:].strip())
            elif line.startswith("#,"):
                flags += [f.strip() for f in line[2:].split(",") if f.strip()]
            elif line == "#" or line.startswith("# "):
                own.append(line[2:])
            continue  # other comments (#: references, #| previous texts) are not kept
        if line.startswith('"'):
            if keyword is None:
                raise PoError("%s: a string continues no keyword" % where)
            _append(entry, keyword, _unquote(line, where))
            continue
        word, _, rest = line.partition(" ")
        if word == "msgctxt" or (word == "msgid" and keyword not in ("msgctxt",)):
            finish()
            entry = PoEntry(msgid="", comments=comments, flags=flags, obsolete=obsolete,
                            translator_comments=own)
            comments, flags, own = [], [], []
        elif entry is None:
            raise PoError("%s: %s before any msgid" % (where, word))
        if word == "msgctxt":
            entry.msgctxt = ""
        elif word == "msgid_plural":
            entry.msgid_plural = ""
            entry.msgstr = []
        elif word.startswith("msgstr["):
            index = word[len("msgstr["):-1]
            if not word.endswith("]") or not index.isdigit() or int(index) != len(entry.msgstr):
                raise PoError("%s: %s out of order" % (where, word))
            entry.msgstr.append("")
        elif word == "msgstr":
            if entry.msgid_plural is not None:
                raise PoError("%s: a plural entry needs msgstr[N]" % where)
        elif word != "msgid":
            raise PoError("%s: unknown keyword %r" % (where, word))
        keyword = word
        _append(entry, word, _unquote(rest, where))
    finish()
    return entries


def _append(entry, keyword, text):
    if keyword == "msgctxt":
        entry.msgctxt += text
    elif keyword == "msgid":
        entry.msgid += text
    elif keyword == "msgid_plural":
        entry.msgid_plural += text
    elif keyword == "msgstr":
        entry.msgstr += text
    else:
        entry.msgstr[-1] += text
