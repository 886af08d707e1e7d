"""German texts (as a Kita / Grundschule teacher says them: du to the child, Sie to the
grown-ups)."""
from texts import TIMES, DIVIDE

NAME = "Deutsch"

GRADE_1_TITLES = [
    "Zähl das Obst", "Plus und minus", "Was passt nicht?", "Größte, kleinste",
    "Zählen in Schritten", "Wiederholung 1", "Obst-Muster", "Fehlende Zahlen",
    "Größer oder kleiner", "Bilderrätsel", "Auf Zehner runden", "Wiederholung 2",
    "Obst-Quadrate", "Richtig oder falsch?", "Zähl die Würfel", "Finde die Regel",
    "Klötze addieren", "Wiederholung 3", "Die Zahl dazwischen", "Kisten addieren",
    "Klötze abziehen", "Kreuzrechnen", "Obst-Zahlen", "Wiederholung 4",
    "Obst vergleichen", "Wie viel Zeit?", "Lange Rechnungen",
]

GRADE_2_TITLES = [
    "Zähl die Bonbons", "Malnehmen", TIMES + " und " + DIVIDE + " vergleichen", "Die längere Linie",
    "Teilen", "Wiederholung 1", "Das schwerste Obst", "Mal-Muster", "Rund um die Form",
    "Reste", "Wochentage", "Wiederholung 2", "Das größte Produkt",
    "Verstecktes " + TIMES + " und " + DIVIDE, "Finde das Vielfache", "Flächen",
    "Einkaufen", "Wiederholung 3", "Ist es gleich?", "Kreuz-Malrechnen", "Preis eines Bonbons",
    "Tierjahre", "Drei Ansichten", "Wiederholung 4", "Gemischtes",
    "Was kommt dann?", "Zähl die Dreiecke",
]

# The skills section.
SKILLS_TITLES = [
    "Zählen bis 100",
    "Mehr oder weniger?",
    "Plus bis 10",
    "Zehner voll",
    "Zehner und Einer",
    "Wiederholung 1",
    "Gerade, ungerade?",
    "Volle und halbe",
    "Münzen zählen",
    "Seiten und Ecken",
    "Sachaufgaben",
    "Wiederholung 2",
    "Rechnen bis 20",
    "Wie lang?",
    "Bilddiagramme",
    "Hunderter",
    "Zahlen vergleichen",
    "Wiederholung 3",
    "Reihen, Spalten",
    "Fünf Minuten",
    "Halbe, Viertel",
    "Wechselgeld!",
    "Knobelaufgaben",
    "Wiederholung 4",
    "Zahlenstrahl",
    "Säulendiagramme",
    "10 mehr, 10 weniger",
]

# Number words from zero; the game reads them from two up.
NUMBER_WORDS = [
    "null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn", "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn",
]

WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]

ANIMALS = ["Ratte", "Büffel", "Tiger", "Hase", "Drache", "Schlange",
           "Pferd", "Ziege", "Affe", "Hahn", "Hund", "Schwein"]

AGREEMENT = """Hallo, liebe Eltern!

Tamu ist ein Mathe-Übungsspiel für Kinder von fünf bis acht Jahren. Hier steht in einfachen Worten, was es tut und was nicht.

Die Daten Ihres Kindes
Das Spiel sammelt keine persönlichen Daten. Es fragt nie nach einem Namen, einer E-Mail-Adresse, einem Foto oder einem Ort, und es schickt nichts über Ihr Kind an uns oder an andere.

Kein Chat
Es gibt keinen Chat, keine Nachrichten und keine Möglichkeit, andere Spieler zu treffen oder mit ihnen zu sprechen.

Fortschritt
Sterne, Bestwerte und Rätselpunkte werden nur auf diesem Gerät gespeichert. Nichts wird im Internet gespeichert. Wenn Sie das Spiel löschen, wird auch sein Fortschritt gelöscht.

Bewertungsknöpfe
Die Bewertungsknöpfe öffnen die Seite des Spiels im App-Store, wo Sie ihm Sterne geben können, wenn Sie möchten. Diese Seite liegt außerhalb des Spiels; vielleicht möchten Sie Ihrem Kind dort helfen.

Werbung
Das Spiel hat keine eigene Werbung. Manche Versionen der App zeigen vielleicht zwischen zwei Runden Werbung; wenn Ihre das tut, kommt sie von der App, die das Spiel enthält, und deren Seite im Store erklärt das.

Ton
Der Musikknopf auf dem Startbildschirm schaltet alle Musik und Töne ein oder aus.

Danke, dass Sie zusammen spielen und lernen. Viel Spaß mit Zahlen!"""

TEXTS = {
    "question_title_count": "Wie viele Früchte?",
    "question_title_maxnum": "Welche ist am größten?",
    "question_title_minnum": "Welche ist am kleinsten?",
    "question_title_estimate": "Runde auf den Zehner.",
    "question_title_ballnum": "Zähl alle Zahlen zusammen!",
    "question_title_sweetcount": "Wie viele Bonbons?",
    "question_title_counttriangle": "Wie viele Dreiecke?",
    "question_title_countcube": "Wie viele Würfel?",
    "question_title_fruitseq": "Welches Obst ist unter dem ?",
    "question_title_patrernchart": "Welches Bild fehlt?",
    "question_title_patrernfruit": "Welche Reihe fehlt?",
    "question_title_bigseq": "Welche ist am größten?",
    "question_title_divtxt": "Rest",
    "question_title_multxt": TIMES + " ? = welche?",
    "question_title_clock": "Wie viel Zeit ist vergangen?",
    "question_title_thisday": "Heute ist" + " " * 18,
    "question_title_dayafter": "Tage später ist?",
    "question_title_myyear": "\u2192" + " " * 20,
    "question_title_quyear": "\u2192 ?" + " " * 18,
    "question_title_shunxu": "Tierjahre:",
    "question_title_ge": " Stück",
    "question_title_money": "Wie viel?",
    "question_title_zhouchang": "Umfang = ?",
    "question_title_area": "Fläche = ?",
    "question_title_whoweight": "Was wiegt am meisten?",
    "question_title_threeview": "Stimmen die drei Ansichten?",
    "question_title_view1": "Vorne",
    "question_title_view2": "Seite",
    "question_title_view3": "Oben",
    "question_title_select": "Was passt nicht dazu?",
    "question_title_longline": "Welche Linie ist länger?",
    "word_start": "Los!",
    "word_quit": "Beenden",
    "word_subtitle": "Mathe-Spaß",
    "word_who_is_playing": "Wer spielt?",
    "word_puzzles": "Rätsel",
    "word_grade1": "Klasse 1",
    "word_grade3": "Können",
    "word_grade2": "Klasse 2",
    "word_header_map": "Rätselkarte",
    "word_level_unplayable": "Dieses Rätsel ist kaputt. Probier ein anderes!",
    "word_best_score": "Bestwert:",
    "word_practise": "Üben",
    "word_practice": "Übung",
    "word_calm_stars": "in Ruhe",
    "word_chapter": "Kapitel",
    "word_time": "Zeit",
    "word_mistakes": "Fehler",
    "word_score": "Punkte",
    "word_first_try": "Beim 1. Mal",
    "word_best": "Bestwert",
    "word_stars": "Sterne",
    "word_headline_0": "Geschafft!",
    "word_headline_1": "Gut versucht!",
    "word_headline_2": "Gut gemacht!",
    "word_headline_3": "Super!",
    "word_try_again": "Versuch es noch mal!",
    "word_again": "Nochmal",
    "word_next": "Weiter",
    "word_tip_title": "Hängst du? Nimm einen Tipp!",
    "word_tip_cost": "Er kostet 2 Punkte",
    "word_no_points": "Zu wenig Punkte für einen Tipp.",
    "word_rate_for_points": "Bewerte Tamu: 50 Punkte!",
    "word_level": "Level",
    "word_level_complete": "Level geschafft!",
    "word_accuracy": "Treffer",
    "word_points": "Punkte",
    "word_total": "Gesamt",
    "word_rate_question": "Magst du Tamu?",
    "word_rate_please": "Bitte bewerte uns!",
    "word_later": "Später",
    "word_rate": "Bewerten",
    "word_agreement_title": "Nutzungsbedingungen",
    "word_got_it": "Klar!",
    "word_gate_hold": "Halten Sie den blauen Knopf gedrückt.",
    "word_gate_hold_button": "Halten",
    "word_gate_ok": "OK",
    "word_gate_question": "Wie viel ist {1} mal {2}?",
    "word_gate_rest": "Bitte in einer Minute noch einmal.",
    "word_gate_title": "Für Erwachsene",
    "skill_make_ten": "Mach 10!",
    "skill_odd_or_even": "Gerade oder ungerade?",
    "skill_which_even": "Welche Zahl ist gerade?",
    "skill_which_odd": "Welche Zahl ist ungerade?",
    "skill_how_many_in_all": "Wie viele zusammen?",
    "skill_word_odd": "ungerade",
    "skill_word_even": "gerade",
    "skill_graph_how_many": "Wie viele {}?",
    "skill_graph_more": "Wie viele {} mehr als {}?",
    "skill_graph_together": "Wie viele {} und {} zusammen?",
    "skill_how_many_sides": "Wie viele Seiten?",
    "skill_how_many_corners": "Wie viele Ecken?",
    "skill_what_next": "Was kommt als Nächstes?",
    "skill_which_more": "Wovon gibt es mehr?",
    "skill_which_fewer": "Wovon gibt es weniger?",
    "skill_word_same": "gleich viele",
    "skill_which_bigger": "Welche Zahl ist größer?",
    "skill_which_smaller": "Welche Zahl ist kleiner?",
    "skill_which_sign": "Welches Zeichen fehlt?",
    "skill_which_solid": "Welcher ist ein Körper?",
    "skill_which_flat": "Welche ist flach?",
    "skill_which_has_sides": "Welche Form hat {} Seiten?",
    "skill_which_halves": "Wo sind es Hälften?",
    "skill_which_thirds": "Wo sind es Drittel?",
    "skill_which_quarters": "Wo sind es Viertel?",
    "skill_equal_parts": "{} gleiche Teile",
    "word_parents_title": "Elternecke",
    "word_parents_report": "Bericht",
    "word_parents_edit": "Ändern",
    "word_parents_add": "Kind hinzufügen",
    "word_parents_no_name": "(ohne Namen)",
    "word_parents_profile": "Profil",
    "word_parents_name": "Name",
    "word_parents_space": "Leerzeichen",
    "word_parents_avatar": "Tier",
    "word_parents_sound": "Ton",
    "word_parents_voice": "Stimme",
    "word_parents_calm": "In Ruhe",
    "word_parents_slow_voice": "Langsam",
    "word_parents_on": "an",
    "word_parents_off": "aus",
    "word_parents_export": "Antworten exportieren",
    "word_parents_exported": "Gespeichert:",
    "word_parents_export_failed": "Die Datei ließ sich nicht speichern.",
    "word_parents_delete": "Löschen",
    "word_parents_delete_again": "Zum Löschen noch einmal tippen",
    "word_parents_delete_warning": "Beim Löschen gehen auch alle Antworten dieses Kindes verloren.",
    "word_parents_report_title": "Bericht",
    "word_parents_days": "Gespielt an {1} der letzten {2} Tage",
    "word_parents_stars": "Sterne pro Kapitel",
    "word_parents_kinds": "Richtige Antworten und Zeit, letzte 30 Tage",
    "word_parents_no_answers": "Noch keine Antworten in den letzten 30 Tagen.",
    "word_parents_missed": "Am häufigsten falsch",
    "word_parents_language": "Sprache",
    # the skills' clock, place value, money, length and story questions
    "question_title_skill_clock": "Wie spät ist es?",
    "question_title_skill_number": "Welche Zahl ist das?",
    "question_title_skill_ten_more": "Was ist 10 mehr?",
    "question_title_skill_ten_less": "Was ist 10 weniger?",
    "question_title_skill_hundred_more": "Was ist 100 mehr?",
    "question_title_skill_hundred_less": "Was ist 100 weniger?",
    "question_title_skill_coins": "Wie viel Geld ist das?",
    "question_title_skill_change": "Wie viel Rückgeld?",
    "question_title_skill_pay": "Du zahlst",
    "question_title_skill_costs": "Es kostet",
    "question_title_skill_ruler": "Wie lang ist der Stift?",
    "question_title_skill_hop": "Wie weit ist der Sprung?",
    "question_title_story_add_result": "{a} {fruit} liegen in einer Schale. Du legst {b} dazu. Wie viele sind es jetzt?",
    "question_title_story_take_result": "{a} {fruit} liegen in einer Schale. Du isst {b}. Wie viele sind noch da?",
    "question_title_story_add_change": "{a} {fruit} liegen in einer Schale. Du legst welche dazu. Jetzt sind es {c}. Wie viele hast du dazugelegt?",
    "question_title_story_take_change": "{a} {fruit} liegen in einer Schale. Du isst welche. {c} sind noch da. Wie viele hast du gegessen?",
    "question_title_story_add_start": "In einer Schale liegen {fruit}. Du legst {b} dazu. Jetzt sind es {c}. Wie viele waren es am Anfang?",
    "question_title_story_take_start": "In einer Schale liegen {fruit}. Du isst {b}. {c} sind noch da. Wie viele waren es am Anfang?",
    "question_title_story_compare": "Sam hat {a} {fruit}. Mia hat {c} {fruit}. Wie viele hat Mia mehr?",
    "question_title_fruits0": "Äpfel",
    "question_title_fruits1": "Bananen",
    "question_title_fruits4": "Orangen",
    "question_title_fruits5": "Birnen",
    "question_title_fruits6": "Erdbeeren",
    "word_price": "{} €",
}
