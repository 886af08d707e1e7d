"""French texts (as a maternelle / CP-CE1 teacher says them: tu to the child, vous to the
grown-ups)."""
from texts import TIMES, DIVIDE

NAME = "Français"

GRADE_1_TITLES = [
    "Compte les fruits", "Ajoute et enlève", "L'intrus", "Grand et petit",
    "Compter par bonds", "Révision 1", "Suites de fruits", "Nombres cachés",
    "Plus ou moins", "Énigmes en images", "Arrondir à la dizaine", "Révision 2",
    "Carrés de fruits", "Vrai ou faux ?", "Compte les cubes", "Trouve la règle",
    "Ajoute les blocs", "Révision 3", "Entre deux nombres", "Ajoute les boîtes",
    "Enlève des blocs", "Additions croisées", "Fruits et nombres", "Révision 4",
    "Compare les fruits", "Combien de temps ?", "Longues additions",
]

GRADE_2_TITLES = [
    "Compte les bonbons", "Multiplier", "Compare " + TIMES + " et " + DIVIDE, "La plus longue ligne",
    "Diviser", "Révision 1", "Le fruit le plus lourd", "Suites de " + TIMES, "Le tour de la forme",
    "Les restes", "Jours de la semaine", "Révision 2", "Le produit géant",
    TIMES + " et " + DIVIDE + " cachés", "Trouve le multiple", "Aire des formes",
    "Faire les courses", "Révision 3", "Est-ce égal ?", "Produits croisés", "Prix d'un bonbon",
    "Années animaux", "Trois vues", "Révision 4", "Calculs mélangés",
    "Et ensuite ?", "Compte les triangles",
]

# The skills section.
SKILLS_TITLES = [
    "Compter jusqu'à 100",
    "Plus ou moins ?",
    "Calculs jusqu'à 10",
    "Faire 10",
    "Dizaines, unités",
    "Révision 1",
    "Pair ou impair\xa0?",
    "Heures et demies",
    "Compte les pièces",
    "Côtés et sommets",
    "Petits problèmes",
    "Révision 2",
    "Calculs jusqu'à 20",
    "Quelle longueur\xa0?",
    "Pictogrammes",
    "Les centaines",
    "<, = ou > ?",
    "Révision 3",
    "Lignes et colonnes",
    "Par 5 minutes",
    "Moitiés, quarts",
    "La monnaie\xa0!",
    "Problèmes malins",
    "Révision 4",
    "La droite graduée",
    "Diagrammes",
    "10 de plus, de moins",
]

# Number words from zero; the game reads them from two up.
NUMBER_WORDS = [
    "zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf",
]

WEEKDAYS = ["lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"]

ANIMALS = ["Rat", "Buffle", "Tigre", "Lapin", "Dragon", "Serpent",
           "Cheval", "Chèvre", "Singe", "Coq", "Chien", "Cochon"]

AGREEMENT = """Bonjour les grands !

Tamu est un jeu pour s'entraîner en maths, pour les enfants de cinq à huit ans. Voici, en mots simples, ce qu'il fait et ce qu'il ne fait pas.

Les données de votre enfant
Le jeu ne collecte aucune donnée personnelle. Il ne demande jamais de nom, d'adresse e-mail, de photo ni de lieu, et il n'envoie rien sur votre enfant, ni à nous ni à personne.

Pas de discussion
Il n'y a ni chat, ni messages, ni moyen de rencontrer d'autres joueurs ou de leur parler.

Les progrès
Les étoiles, les meilleurs scores et les points des énigmes sont gardés seulement sur cet appareil. Rien n'est enregistré en ligne. Si vous supprimez le jeu, ses progrès sont supprimés aussi.

Boutons de note
Les boutons de note ouvrent la page du jeu dans la boutique d'applications, où vous pouvez lui donner des étoiles si vous le souhaitez. Cette page est hors du jeu : vous voudrez peut-être y aider votre enfant.

Publicités
Le jeu n'a pas de publicités à lui. Certaines versions de l'application peuvent montrer une publicité entre deux parties ; si c'est le cas de la vôtre, elle vient de l'application qui contient le jeu, et la page de cette application dans la boutique l'explique.

Son
Le bouton de musique de l'écran d'accueil allume ou coupe toute la musique et tous les sons.

Merci de jouer et d'apprendre ensemble. Amusez-vous bien avec les nombres !"""

TEXTS = {
    "question_title_count": "Combien de fruits ?",
    "question_title_maxnum": "Lequel est le plus grand ?",
    "question_title_minnum": "Lequel est le plus petit ?",
    "question_title_estimate": "Arrondis à la dizaine.",
    "question_title_ballnum": "Additionne tout !",
    "question_title_sweetcount": "Combien de bonbons ?",
    "question_title_counttriangle": "Combien de triangles ?",
    "question_title_countcube": "Combien de cubes ?",
    "question_title_fruitseq": "Quel fruit se cache sous le ?",
    "question_title_patrernchart": "Quelle image manque ?",
    "question_title_patrernfruit": "Quelle ligne manque ?",
    "question_title_bigseq": "Lequel est le plus grand ?",
    "question_title_divtxt": "reste",
    "question_title_multxt": TIMES + " ? = lequel ?",
    "question_title_clock": "Combien de temps a passé ?",
    "question_title_thisday": "Aujourd'hui" + " " * 18,
    "question_title_dayafter": "jours après ?",
    "question_title_myyear": "\u2192" + " " * 20,
    "question_title_quyear": "\u2192 ?" + " " * 18,
    "question_title_shunxu": "Animaux :",
    "question_title_ge": " pièces",
    "question_title_money": "Ça coûte ?",
    "question_title_zhouchang": "Périmètre = ?",
    "question_title_area": "Aire = ?",
    "question_title_whoweight": "Quel fruit est le plus lourd ?",
    "question_title_threeview": "Les trois vues sont-elles justes ?",
    "question_title_view1": "Face",
    "question_title_view2": "Côté",
    "question_title_view3": "Dessus",
    "question_title_select": "Lequel est différent ?",
    "question_title_longline": "Quelle ligne est la plus longue ?",
    "word_start": "Jouer",
    "word_quit": "Quitter",
    "word_subtitle": "Maths en jeu",
    "word_who_is_playing": "Qui joue ?",
    "word_puzzles": "Énigmes",
    "word_grade1": "CP",
    "word_grade3": "Savoir-faire",
    "word_grade2": "CE1",
    "word_header_map": "Carte des énigmes",
    "word_level_unplayable": "Oups, cette énigme est cassée. Essaie une autre !",
    "word_best_score": "Meilleur score :",
    "word_practise": "S'entraîner",
    "word_practice": "Entraînement",
    "word_calm_stars": "au calme",
    "word_chapter": "Chapitre",
    "word_time": "Temps",
    "word_mistakes": "Erreurs",
    "word_score": "Score",
    "word_first_try": "Du 1er coup",
    "word_best": "Record",
    "word_stars": "Étoiles",
    "word_headline_0": "C'est fini !",
    "word_headline_1": "Bien essayé !",
    "word_headline_2": "Bravo !",
    "word_headline_3": "Super !",
    "word_try_again": "Essaie encore !",
    "word_again": "Rejouer",
    "word_next": "Suivant",
    "word_tip_title": "Bloqué ? Prends un indice !",
    "word_tip_cost": "Il coûte 2 points",
    "word_no_points": "Pas assez de points pour un indice.",
    "word_rate_for_points": "Note Tamu et gagne 50 points !",
    "word_level": "Niveau",
    "word_level_complete": "Niveau réussi !",
    "word_accuracy": "Précision",
    "word_points": "Points",
    "word_total": "Total",
    "word_rate_question": "Tu aimes Tamu ?",
    "word_rate_please": "Donne-nous une note !",
    "word_later": "Plus tard",
    "word_rate": "Noter",
    "word_agreement_title": "Conditions d'utilisation",
    "word_got_it": "Compris !",
    "word_gate_hold": "Appuyez longuement sur le bouton bleu.",
    "word_gate_hold_button": "Maintenir",
    "word_gate_ok": "OK",
    "word_gate_question": "Combien font {1} fois {2} ?",
    "word_gate_rest": "Réessayez dans une minute.",
    "word_gate_title": "Pour les adultes",
    "skill_make_ten": "Fais 10 !",
    "skill_odd_or_even": "Pair ou impair ?",
    "skill_which_even": "Quel nombre est pair ?",
    "skill_which_odd": "Quel nombre est impair ?",
    "skill_how_many_in_all": "Combien en tout ?",
    "skill_word_odd": "impair",
    "skill_word_even": "pair",
    "skill_graph_how_many": "Combien de {} ?",
    "skill_graph_more": "Combien de {} de plus que de {} ?",
    "skill_graph_together": "Combien de {} et de {} en tout ?",
    "skill_how_many_sides": "Combien de côtés ?",
    "skill_how_many_corners": "Combien de sommets ?",
    "skill_what_next": "Qu'est-ce qui vient après ?",
    "skill_which_more": "Où y en a-t-il le plus ?",
    "skill_which_fewer": "Où y en a-t-il le moins ?",
    "skill_word_same": "autant",
    "skill_which_bigger": "Quel nombre est le plus grand ?",
    "skill_which_smaller": "Quel nombre est le plus petit ?",
    "skill_which_sign": "Quel signe manque ?",
    "skill_which_solid": "Lequel est un solide ?",
    "skill_which_flat": "Laquelle est plate ?",
    "skill_which_has_sides": "Quelle forme a {} côtés ?",
    "skill_which_halves": "Où sont les moitiés ?",
    "skill_which_thirds": "Où sont les tiers ?",
    "skill_which_quarters": "Où sont les quarts ?",
    "skill_equal_parts": "{} parts égales",
    "word_parents_title": "Coin des parents",
    "word_parents_report": "Bilan",
    "word_parents_edit": "Modifier",
    "word_parents_add": "Ajouter un enfant",
    "word_parents_no_name": "(sans nom)",
    "word_parents_profile": "Profil",
    "word_parents_name": "Prénom",
    "word_parents_space": "espace",
    "word_parents_avatar": "Animal",
    "word_parents_sound": "Son",
    "word_parents_voice": "Voix",
    "word_parents_calm": "Au calme",
    "word_parents_slow_voice": "Voix lente",
    "word_parents_on": "oui",
    "word_parents_off": "non",
    "word_parents_export": "Exporter les réponses",
    "word_parents_exported": "Enregistré :",
    "word_parents_export_failed": "Impossible d'enregistrer le fichier.",
    "word_parents_delete": "Supprimer",
    "word_parents_delete_again": "Touchez encore pour supprimer",
    "word_parents_delete_warning": "Supprimer efface aussi toutes les réponses de cet enfant.",
    "word_parents_report_title": "Bilan",
    "word_parents_days": "A joué {1} des {2} derniers jours",
    "word_parents_stars": "Étoiles par chapitre",
    "word_parents_kinds": "Bonnes réponses et temps, 30 derniers jours",
    "word_parents_no_answers": "Pas encore de réponses ces 30 derniers jours.",
    "word_parents_missed": "Erreurs les plus fréquentes",
    "word_parents_language": "Langue",
    # the skills' clock, place value, money, length and story questions
    "question_title_skill_clock": "Quelle heure est-il ?",
    "question_title_skill_number": "Quel est ce nombre ?",
    "question_title_skill_ten_more": "10 de plus, ça fait ?",
    "question_title_skill_ten_less": "10 de moins, ça fait ?",
    "question_title_skill_hundred_more": "100 de plus, ça fait ?",
    "question_title_skill_hundred_less": "100 de moins, ça fait ?",
    "question_title_skill_coins": "Combien d'argent y a-t-il ?",
    "question_title_skill_change": "Combien te rend-on ?",
    "question_title_skill_pay": "Tu paies",
    "question_title_skill_costs": "Ça coûte",
    "question_title_skill_ruler": "Quelle est sa longueur ?",
    "question_title_skill_hop": "Combien mesure le saut ?",
    "question_title_story_add_result": "Il y a {a} {fruit} dans un bol. Tu en ajoutes {b}. Combien y en a-t-il ?",
    "question_title_story_take_result": "Il y a {a} {fruit} dans un bol. Tu en manges {b}. Combien en reste-t-il ?",
    "question_title_story_add_change": "Il y a {a} {fruit} dans un bol. Tu en ajoutes. Il y en a {c}. Combien en as-tu ajouté ?",
    "question_title_story_take_change": "Il y a {a} {fruit} dans un bol. Tu en manges. Il en reste {c}. Combien en as-tu mangé ?",
    "question_title_story_add_start": "Il y a des {fruit} dans un bol. Tu en ajoutes {b}. Il y en a {c}. Combien y en avait-il ?",
    "question_title_story_take_start": "Il y a des {fruit} dans un bol. Tu en manges {b}. Il en reste {c}. Combien y en avait-il ?",
    "question_title_story_compare": "Sam a {a} {fruit}. Mia a {c} {fruit}. Combien Mia en a-t-elle de plus ?",
    "question_title_fruits0": "pommes",
    "question_title_fruits1": "bananes",
    "question_title_fruits4": "oranges",
    "question_title_fruits5": "poires",
    "question_title_fruits6": "fraises",
    "word_price": "{} €",
}
