"""Writing one question picture into the sheets of the grades that show it.

The quiz play screen loads one question sheet per grade ("resQuestion" for grade 1,
"resQuestion2" for grade 2, "resQuestion3" for the skills), so a picture both grades use is a frame of both sheets.
"""
import json
import os
import shutil

from pipeline import frame

GRADE_1 = "resQuestion"
GRADE_2 = "resQuestion2"
SKILLS = "resQuestion3"  # the skills section, grade 3


def write(svg, name, sheets=(GRADE_1,)):
    """Renders the picture once and places it among the waiting frames of every sheet named."""
    first = frame(sheets[0], name)
    svg.write_png(first)
    for sheet in sheets[1:]:
        shutil.copyfile(first, frame(sheet, name))
    return first


def frame_exists(sheet, name):
    return os.path.exists(frame(sheet, name))


DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")


def load_data(name):
    """A file of data/: the descriptions the pictures are drawn from (the unit tests read them too)."""
    with open(os.path.join(DATA, name), encoding="utf-8") as src:
        return json.load(src)
