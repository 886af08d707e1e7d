#!/usr/bin/python3
"""Packs the two question sheets from every frame the question scripts wrote.

"resQuestion" is loaded by the play screen in grade 1, "resQuestion2" in grade 2,
"resQuestion3" in the skills section (grade 3); every
frame a grade's questions name must be listed here under its sheet (a frame both grades
use is in both lists). A script that draws question pictures writes them with
question_frames.write (or frame(SHEET, name)) and appends their names to the lists below;
make_assets.sh runs this step after all of those scripts. A listed frame that no script
wrote stops the build, so a list never names a picture that is not there.
"""
import questions_skills
import questions_skills_b
from pipeline import pack

# Grade 1 questions
RES_QUESTION = []
RES_QUESTION += ["f%d.png" % i for i in range(10)]                        # fruits
RES_QUESTION += ["box%d.png" % i for i in range(4)]                       # number boxes
RES_QUESTION += ["cube%d.png" % i for i in range(1, 13)]                  # cube stacks
RES_QUESTION += ["selectDiff_q.png"]                                      # odd one out
RES_QUESTION += ["%d_%d.png" % (s, p) for s in range(1, 11) for p in range(4)]
RES_QUESTION += ["block_0.png", "block_1.png", "graphaddsub.png", "graphaddsub2.png"]  # sums
RES_QUESTION += ["chart%d_%d.png" % (c, k) for c in range(10) for k in range(4)]  # pattern charts
RES_QUESTION += ["chartqu.png", "quPic.png", "fruitGrid3.png", "law_bg.png"]   # patterns
RES_QUESTION += ["clock.png", "arrow.png"]                                 # clocks

# Grade 2 questions
RES_QUESTION2 = []
RES_QUESTION2 += ["f%d.png" % i for i in range(10)]                       # fruits
RES_QUESTION2 += ["box1.png", "box2.png"]                                 # number boxes
RES_QUESTION2 += ["t3.png"]                                               # the counting sweet
RES_QUESTION2 += ["t%d.png" % i for i in range(11) if i != 3]             # sweets and shop items
RES_QUESTION2 += ["guizi.png"]                                            # the sweet shelf
RES_QUESTION2 += ["triangle%d.png" % i for i in range(12)]                # line figures
RES_QUESTION2 += ["graphaddsub.png"]                                      # number diagram
RES_QUESTION2 += ["tri.png", "cfx.png", "zfx.png", "yuan.png", "triarea.png"]  # plane figures
RES_QUESTION2 += ["pan2.png", "st1_1.png", "st1_2.png", "st2_1.png", "st2_2.png"]  # lines on a grid
RES_QUESTION2 += ["tp1.png", "tp2.png", "tp3.png"]                         # balances
RES_QUESTION2 += ["sst%d.png" % i for i in range(12)]                     # solids of cubes
RES_QUESTION2 += ["sst%d_%d.png" % (i, v) for i in range(12) for v in (1, 2, 3)]  # their views

# Skills questions (grade 3): each class lists the frames it draws
RES_QUESTION3 = []
# making ten, odd and even, arrays, graphs and shapes (questions_skills_b.py)
RES_QUESTION3 += questions_skills_b.frame_names()
RES_QUESTION3 += questions_skills.frame_names()                           # clocks, blocks, coins, rulers

SHEETS = {"resQuestion": RES_QUESTION, "resQuestion2": RES_QUESTION2, "resQuestion3": RES_QUESTION3}


def main():
    for sheet, names in SHEETS.items():
        if len(set(names)) != len(names):
            raise SystemExit("question_sheets: %s lists a frame twice" % sheet)
        # Small pages: a chapter decodes only the pages its kinds of question use.
        pack(sheet, names, max_page=1024)


if __name__ == "__main__":
    main()
