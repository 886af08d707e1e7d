"""British English: the texts it writes otherwise than the American English of texts.py.
The game lays them over English when the system's English locale is Britain's (en_GB),
as it then counts in pounds and pence. The voice says these texts alike in both (the
clips are American English), so a text here must not change what is heard."""
import texts

AGREEMENT = (texts.AGREEMENT.replace("a math practice game", "a maths practice game")
             .replace("Ads\nThe game has no ads of its own", "Adverts\nThe game has no adverts of its own")
             .replace("may show an ad between", "may show an advert between"))

TEXTS = {
    "word_subtitle": "Maths Fun",
    "word_practise": "Practise",
    "word_skill_practising": "Practising",
    "word_parents_skills_rule": "Mastered: {1} of the last {2} questions right at the first try. Tap a skill to practise it.",
    "agreement": AGREEMENT,
}
