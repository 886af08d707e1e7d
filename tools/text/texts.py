"""Every text of the game's string dictionary, grouped by the screen or question class
that reads it. make_strdata.py writes assets/strData.xml and tools/text/keys.txt from
these groups.

The English is American (with dollars and cents); lang_en_GB.py holds the few texts that
British English writes otherwise (with pounds and pence).

The readers are children of five to eight, so words are short and friendly. Some prompts
carry leading or trailing spaces on purpose: the question lays a number or a name in the
gap, and a centred label with trailing spaces shows its words further to the left.
"""

# --- chapter titles -----------------------------------------------------------------
# Shown in the chapter list (size 33) and as "< title >" at size 60 in the chapter intro.

GRADE_1_TITLES = [
    "Count the Fruit",      # CountQuestion
    "Add and Take Away",    # AddSubQuestion
    "Spot the Odd One",     # SelectQuestion
    "Biggest, Smallest",    # BigSmallNumQuestion
    "Counting in Steps",    # SequenceQuestion
    "Review 1",
    "Fruit Patterns",       # FruitSequenceQuestion
    "Missing Numbers",      # GraphAddSubeQuestion
    "Bigger or Smaller",    # CompareQuestion
    "Picture Puzzles",      # PatternChartQuestion
    "Round to Tens",        # EstimateQuestion
    "Review 2",
    "Fruit Squares",        # PatternFruitQuestion
    "True or False?",       # EquationQuestion
    "Count the Cubes",      # CountCubeQuestion
    "Find the Rule",        # LawQuestion
    "Add the Blocks",       # BlockAddSubQuestion, adding
    "Review 3",
    "Number in Between",    # SmallBigQuestion
    "Add the Boxes",        # NumberBallQuestion
    "Take Away Blocks",     # BlockAddSubQuestion, taking away
    "Crossed Sums",         # TwoEquationQuestion
    "Fruit Numbers",        # FruitAlgebraQuestion
    "Review 4",
    "Compare Fruits",       # FruitEquQuestion
    "How Much Time?",       # TimeQuestion
    "Long Sums",            # LongAddSubQuestion
]

GRADE_2_TITLES = [
    "Count the Sweets",     # NumberofSweetQuestion
    "Multiply",             # MuldivQuestion, multiplying
    "Compare \u00d7 and \u00f7",  # CompareMultDivQuestion
    "The Longer Line",      # LongLineQuestion
    "Divide",               # MuldivQuestion, dividing
    "Review 1",
    "Heaviest Fruit",       # WhoWeightQuestion
    "Times Patterns",       # SequenceMultDivQuestion
    "Around the Shape",     # PeriQuestion
    "Remainders",           # ModQuestion
    "Days of the Week",     # WhatDayQuestion
    "Review 2",
    "Biggest Product",      # SeqWhichBigQuestion
    "Hidden \u00d7 and \u00f7",   # GraphMultDivQuestion
    "Find the Multiple",    # WhichIsMultQuestion
    "Area of Shapes",       # AreaQuestion
    "Go Shopping",          # BuySugerQuestion
    "Review 3",
    "Is It Equal?",         # EquationYesNoQuestion
    "Crossed Times",        # TwoEquationMulDivQuestion
    "Price of a Sweet",     # SugerDaiQuestion
    "Animal Years",         # WhatYearQuestion
    "Three Views",          # ThreeViewQuestion
    "Review 4",
    "Mixed Sums",           # AddSubMulDivQuestion
    "What Comes Next?",     # BigSeqQuestion
    "Count Triangles",      # NumberTriangleQuestion
]

# The skills section, stored as grade 3.
SKILLS_TITLES = [
    "Count to 100",         # SkillCountQuestion, by ones and by tens
    "More or Fewer?",       # SkillCompareQuestion, groups and numbers to 10
    "Add Within 10",        # SkillMakeTenQuestion, within 5, then within 10
    "Make Ten",             # SkillMakeTenQuestion, partners of ten
    "Story Sums",           # SkillStoryQuestion, the result unknown
    "Review 1",
    "Tens and Ones",        # SkillPlaceValueQuestion, tens and ones
    "Sums to 20",           # SkillSumsToTwentyQuestion, strategies within 20
    "Sides and Corners",    # SkillShapeQuestion, shapes
    "O'Clock, Half Past",   # SkillClockQuestion, whole and half hours
    "How Long?",            # SkillLengthQuestion, rulers
    "Review 2",
    "Picture Graphs",       # SkillGraphQuestion, picture graphs
    "Story Puzzles",        # SkillStoryQuestion, any part unknown
    "Halves, Quarters",     # SkillShapeQuestion, equal parts
    "Ten More, Ten Less",   # SkillPlaceValueQuestion, ten and a hundred more and less
    "Hundreds",             # SkillPlaceValueQuestion, hundreds and expanded form
    "Review 3",
    "Compare Numbers",      # SkillCompareQuestion, <, = and >
    "Odd or Even?",         # SkillOddEvenQuestion, odd and even
    "Rows and Columns",     # SkillOddEvenQuestion, arrays
    "Five Minutes",         # SkillClockQuestion, five-minute steps
    "Count the Coins",      # SkillMoneyQuestion, coins to a price
    "Review 4",
    "Change Please!",       # SkillMoneyQuestion, making change
    "Number Line",          # SkillLengthQuestion, the number line
    "Bar Graphs",           # SkillGraphQuestion, bar graphs
]

# Numbers in words, as the parental gate writes its multiplications.
NUMBER_WORDS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
                "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                "eighteen", "nineteen"]

TIMES = "\u00d7"
DIVIDE = "\u00f7"

WEEKDAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]

# The twelve-year animal cycle; the first one belongs to 2008.
ANIMALS = ["Rat", "Ox", "Tiger", "Rabbit", "Dragon", "Snake",
           "Horse", "Goat", "Monkey", "Rooster", "Dog", "Pig"]

AGREEMENT = """Hello, grown-ups!

Tamu is a math practice game for children from five to eight. Here is, in plain words, what it does and does not do.

Your child's data
The game collects no personal data. It never asks for a name, an e-mail address, a photo or a place, and it sends nothing about your child to us or to anyone else.

No chat
There is no chat, no messages and no way to meet or talk to other players.

Progress
Stars, best scores and puzzle points are kept only on this device. Nothing is stored online. If you delete the game, its progress is deleted too.

Rating buttons
The rating buttons open the game's page in the app store, where you can give it stars if you like. That page is outside the game, so you may want to help your child there.

Ads
The game has no ads of its own. Some versions of the app may show an ad between rounds; if yours does, it comes from the app that holds the game, and that app's store page explains it.

Sound
The music button on the title screen turns all music and sounds on or off.

Thank you for playing and learning together. Have fun with numbers!"""


# Words laid on the pictures by the screens: key -> text.
WORDS = [
    # title screen
    ("word_start", "Start"),
    ("word_quit", "Quit"),
    ("word_subtitle", "Math Fun"),
    # the profile picker after the title
    ("word_who_is_playing", "Who is playing?"),
    # grade selection, chapter list and level map
    ("word_puzzles", "Puzzles"),
    ("word_grade1", "Grade 1"),
    ("word_grade2", "Grade 2"),
    ("word_grade3", "Skills"),
    ("word_header_map", "Puzzle Map"),
    ("word_level_unplayable", "Sorry, this puzzle is broken. Try another one!"),
    ("word_best_score", "Best score:"),
    ("word_practise", "Practice"),
    # the practice round's intro
    ("word_practice", "Practice"),
    ("word_calm_stars", "calm"),
    # chapter intro
    ("word_chapter", "Chapter"),
    # quiz result dialog
    ("word_time", "Time"),
    ("word_mistakes", "Mistakes"),
    ("word_score", "Score"),
    ("word_first_try", "First try"),
    ("word_best", "Best"),
    ("word_stars", "Stars"),
    ("word_headline_0", "You finished!"),
    ("word_headline_1", "Good try!"),
    ("word_headline_2", "Well done!"),
    ("word_headline_3", "Great job!"),
    ("word_try_again", "Try again!"),
    ("word_again", "Again"),
    ("word_next", "Next"),
    # crossword play screen and its result dialog
    ("word_tip_title", "Stuck? Use a tip!"),
    ("word_tip_cost", "It costs 2 points"),
    ("word_no_points", "Not enough points for a tip."),
    ("word_rate_for_points", "Rate Tamu and get 50 points!"),
    ("word_level", "Level"),
    ("word_level_complete", "Level complete!"),
    ("word_accuracy", "Accuracy"),
    ("word_points", "Points"),
    ("word_total", "Total"),
    # rating prompt and user agreement
    ("word_rate_question", "Do you like Tamu?"),
    ("word_rate_please", "Please rate us!"),
    ("word_later", "Later"),
    ("word_rate", "Rate"),
    ("word_agreement_title", "User Agreement"),
    ("word_got_it", "Got it!"),
    # the parental gate (read by a grown-up)
    ("word_gate_title", "For grown-ups"),
    ("word_gate_hold", "Press and hold the blue button."),
    ("word_gate_hold_button", "Hold"),
    ("word_gate_question", "What is {1} times {2}?"),
    ("word_gate_ok", "OK"),
    ("word_gate_rest", "Please try again in a minute."),
    # the parents' corner (read by a grown-up)
    ("word_parents_title", "Parents' corner"),
    ("word_parents_language", "Language"),
    # the voice row below it (shown only where the device has a voice for the language):
    # "Voice" (word_parents_voice), then a button naming whose voice speaks, about 320 wide
    ("word_parents_voice_game", "The game's"),
    ("word_parents_voice_device", "This device's"),
    ("word_parents_report", "Report"),
    ("word_parents_edit", "Edit"),
    ("word_parents_add", "Add a child"),
    ("word_parents_no_name", "(no name)"),
    ("word_parents_profile", "Profile"),
    ("word_parents_name", "Name"),
    ("word_parents_space", "space"),
    ("word_parents_avatar", "Animal"),
    ("word_parents_sound", "Sound"),
    ("word_parents_voice", "Voice"),
    ("word_parents_calm", "Calm"),
    ("word_parents_slow_voice", "Slow voice"),
    ("word_parents_captions", "Captions"),
    ("word_parents_motion", "Less motion"),
    ("word_parents_on", "on"),
    ("word_parents_off", "off"),
    ("word_parents_switch_access", "Switch access"),
    ("word_parents_one_switch", "one switch, every {} s"),
    ("word_parents_two_switches", "two switches"),
    ("word_parents_export", "Export answers"),
    ("word_parents_exported", "Saved:"),
    ("word_parents_export_failed", "Could not save the file."),
    ("word_parents_exporting", "Saving the answers..."),
    ("word_parents_delete", "Delete"),
    ("word_parents_delete_again", "Tap again to delete"),
    ("word_parents_delete_warning", "Deleting also forgets every answer of this child."),
    ("word_parents_report_title", "Report"),
    ("word_parents_days", {"=0": "Not played in the last {2} days", "other": "Played on {1} of the last {2} days"}),
    ("word_parents_stars", "Stars per chapter"),
    ("word_parents_kinds", "Right answers and time, last 30 days"),
    ("word_parents_no_answers", "No answers in the last 30 days yet."),
    ("word_parents_missed", "Missed most often"),
    ("word_parents_skills_title", "What my child can do"),
    ("word_parents_skills_rule", "Mastered: {1} of the last {2} questions right at the first try. Tap a skill to practice it."),
    ("word_skill_mastered", "Mastered"),
    ("word_skill_practising", "Practicing"),
    ("word_skill_not_started", "Not started"),
    ("word_skill_england_year", "England: Year {}"),
] + [("word_number_%d" % n, name) for n, name in enumerate(NUMBER_WORDS) if n >= 2]


# The skills' prompts; each is also a voice clip of the same name.
SKILL_PROMPTS = [
    ("question_title_skill_clock", "What time is it?"),
    ("question_title_skill_number", "What number is this?"),
    ("question_title_skill_ten_more", "What is 10 more?"),
    ("question_title_skill_ten_less", "What is 10 less?"),
    ("question_title_skill_hundred_more", "What is 100 more?"),
    ("question_title_skill_hundred_less", "What is 100 less?"),
    ("question_title_skill_coins", "How much money is this?"),
    ("question_title_skill_change", "How much change?"),
    ("question_title_skill_pay", "You pay"),
    ("question_title_skill_costs", "It costs"),
    ("question_title_skill_ruler", "How long is the pencil?"),
    ("question_title_skill_hop", "How long is the jump?"),
]


# The fruit the skills draw (the stories, the graphs, the rows to compare), by the index of
# the fruit pictures: shapes a child tells apart at a glance. Counted texts (make_strdata.py).
SKILL_FRUITS = {
    "question_title_fruits0": {"other": "apples", "one": "apple"},
    "question_title_fruits1": {"other": "bananas", "one": "banana"},
    "question_title_fruits4": {"other": "oranges", "one": "orange"},
    "question_title_fruits5": {"other": "pears", "one": "pear"},
    "question_title_fruits6": {"other": "strawberries", "one": "strawberry"},
}

# The skills' stories, one sentence a text (each counted text by its one number): "{}" is
# the sentence's number, "{fruit}" the fruit in the form of that number ("1 apple", "5
# apples"), "{acc}" the number as the object of the verb (German says "einen Apfel"; every
# language marks the same places); SkillStoryQuestion joins the sentences of each story.
SKILL_STORIES = [
    ("question_title_story_in_bowl", {"one": "{} {fruit} is in a bowl.", "other": "{} {fruit} are in a bowl."}),
    ("question_title_story_some_in_bowl", "Some {fruit} are in a bowl."),
    ("question_title_story_put_in", "You put in {acc} more {fruit}."),
    ("question_title_story_eat", "You eat {acc} {fruit}."),
    ("question_title_story_put_some", "You put in some more."),
    ("question_title_story_eat_some", "You eat some."),
    ("question_title_story_now_there", {"one": "Now there is {}.", "other": "Now there are {}."}),
    ("question_title_story_left", {"one": "{} is left.", "other": "{} are left."}),
    ("question_title_story_sam_has", "Sam has {acc} {fruit}."),
    ("question_title_story_mia_has", "Mia has {acc} {fruit}."),
    ("question_title_story_ask_now", "How many are there now?"),
    ("question_title_story_ask_left", "How many are left?"),
    ("question_title_story_ask_put_in", "How many did you put in?"),
    ("question_title_story_ask_eaten", "How many did you eat?"),
    ("question_title_story_ask_first", "How many were there at first?"),
    ("question_title_story_ask_more", "How many more does Mia have?"),
] + [(key, text) for key, text in SKILL_FRUITS.items()]


def _titles():
    pairs = []
    for grade, titles in ((1, GRADE_1_TITLES), (2, GRADE_2_TITLES), (3, SKILLS_TITLES)):
        for chapter, title in enumerate(titles, start=1):
            pairs.append(("question_title_%d_%d" % (grade, chapter), title))
    return pairs


# Skills section: making ten, odd and even, arrays, graphs and shapes. The game puts a
# number or a word in each "{}", in order; the graphs' prompts name fruits in the plural
# ("question_title_fruits<i>", by the fruit pictures' index, as the stories do).
SKILL_TEXTS_B = [
    ("SkillMakeTenQuestion", [("skill_make_ten", "Make ten!")]),
    ("SkillOddEvenQuestion", [
        ("skill_odd_or_even", "Odd or even?"),
        ("skill_which_even", "Which number is even?"),
        ("skill_which_odd", "Which number is odd?"),
        ("skill_how_many_in_all", "How many in all?"),
        ("skill_word_odd", "odd"),
        ("skill_word_even", "even"),
    ]),
    ("SkillGraphQuestion: each {} is a fruit in the plural", [
        ("skill_graph_how_many", "How many {}?"),
        ("skill_graph_more", "How many more {} than {}?"),
        ("skill_graph_together", "How many {} and {} in all?"),
    ]),
    ("SkillCountQuestion, SkillCompareQuestion", [
        ("skill_what_next", "What comes next?"),
        ("skill_which_more", "Which has more?"),
        ("skill_which_fewer", "Which has fewer?"),
        ("skill_word_same", "the same"),
        ("skill_which_bigger", "Which number is bigger?"),
        ("skill_which_smaller", "Which number is smaller?"),
        ("skill_which_sign", "Which sign is missing?"),
    ]),
    ("SkillShapeQuestion", [
        ("skill_how_many_sides", "How many sides?"),
        ("skill_how_many_corners", "How many corners?"),
        ("skill_which_has_sides", {"one": "Which shape has {} side?", "other": "Which shape has {} sides?"}),
        ("skill_which_halves", "Which shows halves?"),
        ("skill_which_thirds", "Which shows thirds?"),
        ("skill_which_quarters", "Which shows quarters?"),
        ("skill_equal_parts", {"one": "{} equal part", "other": "{} equal parts"}),
    ]),
    ("SkillFlatSolidQuestion", [
        ("skill_which_solid", "Which one is solid?"),
        ("skill_which_flat", "Which one is flat?"),
    ]),
]


# (comment naming the reader, [(key, value), ...]); the order is the order of the files.
WORKSHEET_TEXTS = [
    ("worksheet_name", "Name"),
    ("worksheet_date", "Date"),
    ("worksheet_answers", "Answers"),
    # the parents' corner: the worksheet's screen; {} is 10 or 20
    ("worksheet_print", "Print a worksheet"),
    ("worksheet_of_chapter", "A chapter"),
    ("worksheet_of_missed", "What was missed"),
    ("worksheet_questions", {"one": "{} question", "other": "{} questions"}),
    ("worksheet_key", "Answer key"),
    ("worksheet_save", "Save as PDF"),
    ("worksheet_nothing_missed", "Nothing missed lately in this section."),
]

# The names a screen reader gives the buttons that show only a picture (the browser's
# buttons beside the canvas); {} is the answer's place, 1-4.
SCREEN_READER_TEXTS = [
    ("a11y_back", "Back"),
    ("a11y_music_on", "Music on"),
    ("a11y_music_off", "Music off"),
    ("a11y_voice_on", "Voice on"),
    ("a11y_voice_off", "Voice off"),
    ("a11y_say_again", "Hear it again"),
    ("a11y_answer", "Answer {}"),
    # a crossword blank not yet filled; {} is its equation, the blank itself as "?"
    ("a11y_blank", "Empty box: {}"),
    ("a11y_tip", "Hint"),  # the crossword's tip button
    ("a11y_home", "Home"),  # the result dialogs' button back to the title screen
    ("a11y_share", "Share"),
    ("a11y_count", "Tap to count"),  # a thing a child counts by touching, not yet counted
    ("a11y_pad_ok", "OK"),
    ("a11y_pad_erase", "Rub out"),
]

GROUPS = [
    ("Chapter list and chapter intro: chapter titles", _titles()),
    ("Signs: EquationYesNoQuestion, SeqWhichBigQuestion, MuldivQuestion, ModQuestion, "
     "CompareMultDivQuestion, GraphMultDivQuestion, TwoEquationMulDivQuestion, AddSubMulDivQuestion", [
        ("question_title_mul", TIMES),
        ("question_title_div", DIVIDE),
    ]),
    ("CountQuestion", [("question_title_count", "How many fruits?")]),
    ("BigSmallNumQuestion", [
        ("question_title_maxnum", "Which is the biggest?"),
        ("question_title_minnum", "Which is the smallest?"),
    ]),
    ("EstimateQuestion", [
        ("question_title_estimate", "Round to the nearest ten."),
        ("symbol_approxi", "\u2248"),
    ]),
    ("NumberBallQuestion", [("question_title_ballnum", "Add up all the numbers!")]),
    ("NumberofSweetQuestion", [("question_title_sweetcount", "How many sweets?")]),
    ("NumberTriangleQuestion", [("question_title_counttriangle", "How many triangles?")]),
    ("CountCubeQuestion", [("question_title_countcube", "How many cubes?")]),
    ("FruitSequenceQuestion", [("question_title_fruitseq", "Which fruit is hiding under the ?")]),
    ("PatternChartQuestion", [("question_title_patrernchart", "Which picture is missing?")]),
    ("PatternFruitQuestion", [("question_title_patrernfruit", "Which row is missing?")]),
    ("SeqWhichBigQuestion", [("question_title_bigseq", "Which is the biggest?")]),
    ("ModQuestion", [("question_title_divtxt", "remainder")]),
    ("WhichIsMultQuestion", [("question_title_multxt", TIMES + " ? = which one?")]),
    ("TimeQuestion", [("question_title_clock", "How much time passed?")]),
    ("WhatDayQuestion", [
        # "Today is" ends left of the weekday drawn at x 360; see the spaces note above.
        ("question_title_thisday", "Today is" + " " * 18),
        ("question_title_dayafter", "days later it is?"),
    ] + [("question_title_day%d" % (i + 1), name) for i, name in enumerate(WEEKDAYS)]),
    ("WhatYearQuestion", [
        # The year is drawn left of the arrow and the animal right of it: "2015 -> Goat".
        ("question_title_myyear", "\u2192" + " " * 20),
        ("question_title_quyear", "\u2192 ?" + " " * 18),
        ("question_title_shunxu", "Animal years:"),
    ] + [("question_title_sx%d" % (i + 1), name) for i, name in enumerate(ANIMALS)]),
    ("BuySugerQuestion", [
        ("question_title_ge", {"one": " piece", "other": " pieces", "gender": "n"}),
        ("question_title_money", "How much?"),
    ]),
    ("PeriQuestion, AreaQuestion", [
        ("question_title_zhouchang", "Perimeter = ?"),
        ("question_title_area", "Area = ?"),
        ("question_title_pai", "\u03c0"),
    ]),
    ("WhoWeightQuestion", [("question_title_whoweight", "Which fruit is the heaviest?")]),
    ("ThreeViewQuestion", [
        ("question_title_threeview", "Are the three views right?"),
        ("question_title_view1", "Front"),
        ("question_title_view2", "Side"),
        ("question_title_view3", "Top"),
    ]),
    ("Crossword cells: division and multiplication signs", [
        ("symbol_div", DIVIDE),
        ("symbol_mul", TIMES),
    ]),
    ("User agreement dialog", [("agreement", AGREEMENT)]),
    ("SelectQuestion, LongLineQuestion: the questions asked on their pictures", [
        ("question_title_select", "Which one is different?"),
        ("question_title_longline", "Which line is longer?"),
    ]),
    ("Skills: SkillClockQuestion, SkillPlaceValueQuestion, SkillMoneyQuestion, SkillLengthQuestion", SKILL_PROMPTS),
    ("Skills: SkillStoryQuestion", SKILL_STORIES),
    ("Words on buttons, captions and banners (the pictures carry none)", WORDS),
    ("Printed worksheets: the header's lines and the answer key's title", WORKSHEET_TEXTS),
    ("The screen reader's names of picture buttons (app/AccessibleNames.cpp)", SCREEN_READER_TEXTS),
] + SKILL_TEXTS_B
