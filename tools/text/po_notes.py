"""The translator's comments of the PO files: where each text shows and how much room it has.

The screen comes from the group of texts.py the key is in; the room from the places
make_strdata.py checks the texts against (sizes and widths in the game's units, where the
screen is 720 wide), with the width the English takes there as a yardstick.
"""
import make_strdata
import texts

TITLE_NOTE = ("A chapter title: the chapter list draws it at size 33 in a room of 460; the "
              "chapter intro as \"< title >\" at size 60 in 700.")
ROOMS = {
    "question_title_divtxt": "Drawn between the sum and the answer box: \"108 ÷ 9 remainder ?\" at size 70 in 680.",
    "question_title_multxt": "Drawn after a number: \"9 × ? = which one?\" at size 70 in 640.",
    "question_title_thisday": "Drawn left of the weekday at size 35; keep the trailing spaces, the weekday sits in them.",
    "question_title_dayafter": "Drawn right of the number of days at size 35.",
    "question_title_myyear": "The arrow between a year and its animal: keep the spaces.",
    "question_title_quyear": "The arrow after a year and the question: keep the spaces.",
    "question_title_ge": "Drawn after a count beside a picture at size 40 (\"19 pieces\"); keep the leading space.",
    "question_title_money": "Drawn at size 50 after the price; it must end before 680.",
    "agreement": "The user agreement dialog, read by a grown-up; paragraphs are separated by blank lines, "
                 "a heading is a line of its own.",
}
for _d in range(1, 8):
    ROOMS["question_title_day%d" % _d] = "A weekday: drawn at size 50 after \"Today is\", and on a button at size 36 in 300."
for _s in range(1, 13):
    ROOMS["question_title_sx%d" % _s] = "An animal of the twelve-year cycle: drawn at size 50 after a year's arrow, and on a button at size 36 in 300."
for _v in range(1, 4):
    ROOMS["question_title_view%d" % _v] = "The caption of a view (front, side, top) at size 35 in a column of 230."


def _english_width(text, size, width):
    if width is None or not isinstance(text, str):
        return ""
    return " The English takes %d." % round(width(text.strip(), size))


def notes(width="measure"):
    """key -> translator's comments, for every key of texts.py; `width(text, size)` measures
    the English (by default with the Liberation Sans metrics, when they can be read)."""
    if width == "measure":
        width = make_strdata.load_width()
    out = {}
    for comment, pairs in texts.GROUPS:
        for key, english in pairs:
            lines = ["Where: " + comment + "."]
            short = key[len("question_title_"):] if key.startswith("question_title_") else None
            if key.startswith("question_title_") and key[len("question_title_"):][:1].isdigit():
                grade, chapter = key[len("question_title_"):].split("_")
                section = "Skills" if grade == "3" else "Grade " + grade
                lines.append("%s, chapter %s. " % (section, chapter) + TITLE_NOTE + _english_width(english, 33, width))
            elif short in make_strdata.PANEL_PROMPTS:
                size = make_strdata.PANEL_PROMPTS[short]
                lines.append("One line on the question panel at size %d in a room of %d."
                             % (size, make_strdata.PANEL_ROOM) + _english_width(english, size, width))
            if key in ROOMS:
                lines.append(ROOMS[key])
            sample = english if isinstance(english, str) else english.get("other", "")
            if "{" in sample:
                lines.append("Keep each {...}: the game puts a number or a word there.")
            if sample != sample.strip() and key not in ROOMS:
                lines.append("Keep the spaces at the start or the end: the screen lays a number in the gap.")
            out[key] = lines
    return out
