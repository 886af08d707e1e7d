"""Spanish texts (Spain and Latin America alike: neutral words a teacher of infantil and
primer ciclo would use; tú to the child, usted-free plain words to the grown-ups)."""
from texts import TIMES, DIVIDE

NAME = "Español"

GRADE_1_TITLES = [
    "Cuenta la fruta", "Suma y resta", "¿Cuál es distinto?", "Mayor y menor",
    "Contar a saltos", "Repaso 1", "Series de frutas", "Números que faltan",
    "Mayor o menor", "Puzles de dibujos", "Redondear a 10", "Repaso 2",
    "Cuadros de frutas", "¿Verdadero o falso?", "Cuenta los cubos", "Busca la regla",
    "Suma los bloques", "Repaso 3", "El número del medio", "Suma las cajas",
    "Resta los bloques", "Sumas cruzadas", "Frutas y números", "Repaso 4",
    "Compara frutas", "¿Cuánto tiempo?", "Sumas largas",
]

GRADE_2_TITLES = [
    "Cuenta caramelos", "Multiplicar", "Compara " + TIMES + " y " + DIVIDE, "La línea más larga",
    "Dividir", "Repaso 1", "La fruta más pesada", "Series de " + TIMES, "Rodea la figura",
    "Restos", "Días de la semana", "Repaso 2", "El mayor producto",
    TIMES + " y " + DIVIDE + " ocultos", "Busca el múltiplo", "Área de figuras",
    "De compras", "Repaso 3", "¿Es igual?", "Productos cruzados", "Precio de uno",
    "Años de animales", "Tres vistas", "Repaso 4", "Cuentas mezcladas",
    "¿Qué sigue?", "Cuenta triángulos",
]

# The skills section.
SKILLS_TITLES = [
    "Contar hasta 100",
    "¿Más o menos?",
    "Suma hasta 10",
    "Forma el 10",
    "Decenas y unidades",
    "Repaso 1",
    "¿Par o impar?",
    "En punto y media",
    "Cuenta monedas",
    "Lados y vértices",
    "Problemas",
    "Repaso 2",
    "Cálculos hasta 20",
    "¿Cuánto mide?",
    "Pictogramas",
    "Centenas",
    "Comparar números",
    "Repaso 3",
    "Filas y columnas",
    "De 5 en 5 minutos",
    "Mitades y cuartos",
    "¡El cambio!",
    "Acertijos",
    "Repaso 4",
    "Recta numérica",
    "Gráficos de barras",
    "10 más, 10 menos",
]

# Number words from zero; the game reads them from two up.
NUMBER_WORDS = [
    "cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez", "once", "doce", "trece", "catorce", "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve",
]

WEEKDAYS = ["lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"]

ANIMALS = ["Rata", "Buey", "Tigre", "Conejo", "Dragón", "Serpiente",
           "Caballo", "Cabra", "Mono", "Gallo", "Perro", "Cerdo"]

AGREEMENT = """¡Hola, familias!

Tamu es un juego para practicar matemáticas, para niñas y niños de cinco a ocho años. Aquí explicamos, con palabras sencillas, lo que hace y lo que no hace.

Los datos de su hijo o hija
El juego no recoge datos personales. Nunca pide un nombre, un correo electrónico, una foto ni un lugar, y no nos envía nada sobre el niño ni a nosotros ni a nadie.

Sin chat
No hay chat ni mensajes, ni ninguna forma de conocer o hablar con otros jugadores.

El progreso
Las estrellas, las mejores puntuaciones y los puntos de los puzles se guardan solo en este dispositivo. No se guarda nada en internet. Si borra el juego, también se borra su progreso.

Botones de valoración
Los botones de valoración abren la página del juego en la tienda de aplicaciones, donde puede darle estrellas si quiere. Esa página está fuera del juego; quizá quiera ayudar allí a su hijo.

Anuncios
El juego no tiene anuncios propios. Algunas versiones de la aplicación pueden mostrar un anuncio entre rondas; si la suya lo hace, viene de la aplicación que contiene el juego, y la página de esa aplicación en la tienda lo explica.

Sonido
El botón de música de la pantalla de inicio activa o apaga toda la música y los sonidos.

¡Gracias por jugar y aprender juntos! ¡Que se diviertan con los números!"""

TEXTS = {
    "question_title_count": "¿Cuántas frutas hay?",
    "question_title_maxnum": "¿Cuál es el mayor?",
    "question_title_minnum": "¿Cuál es el menor?",
    "question_title_estimate": "Redondea a la decena.",
    "question_title_ballnum": "¡Suma todos los números!",
    "question_title_sweetcount": "¿Cuántos caramelos?",
    "question_title_counttriangle": "¿Cuántos triángulos?",
    "question_title_countcube": "¿Cuántos cubos hay?",
    "question_title_fruitseq": "¿Qué fruta se esconde bajo el ?",
    "question_title_patrernchart": "¿Qué dibujo falta?",
    "question_title_patrernfruit": "¿Qué fila falta?",
    "question_title_bigseq": "¿Cuál es el mayor?",
    "question_title_divtxt": "resto",
    "question_title_multxt": TIMES + " ? = ¿cuál es?",
    "question_title_clock": "¿Cuánto tiempo ha pasado?",
    "question_title_thisday": "Hoy es" + " " * 18,
    "question_title_dayafter": "días después es…",
    "question_title_myyear": "\u2192" + " " * 20,
    "question_title_quyear": "\u2192 ?" + " " * 18,
    "question_title_shunxu": "Los animales:",
    "question_title_ge": " piezas",
    "question_title_money": "¿Cuánto es?",
    "question_title_zhouchang": "Perímetro = ?",
    "question_title_area": "Área = ?",
    "question_title_whoweight": "¿Qué fruta pesa más?",
    "question_title_threeview": "¿Son correctas las tres vistas?",
    "question_title_view1": "Frente",
    "question_title_view2": "Lado",
    "question_title_view3": "Arriba",
    "question_title_select": "¿Cuál es distinto?",
    "question_title_longline": "¿Qué línea es más larga?",
    "word_start": "Jugar",
    "word_quit": "Salir",
    "word_subtitle": "Juega con números",
    "word_who_is_playing": "¿Quién juega?",
    "word_puzzles": "Puzles",
    "word_grade1": "1.º curso",
    "word_grade3": "Destrezas",
    "word_grade2": "2.º curso",
    "word_header_map": "Mapa de puzles",
    "word_level_unplayable": "Este puzle está roto. ¡Prueba otro!",
    "word_best_score": "Mejor puntuación:",
    "word_practise": "Practicar",
    "word_practice": "Práctica",
    "word_calm_stars": "con calma",
    "word_chapter": "Capítulo",
    "word_time": "Tiempo",
    "word_mistakes": "Errores",
    "word_score": "Puntos",
    "word_first_try": "A la primera",
    "word_best": "Récord",
    "word_stars": "Estrellas",
    "word_headline_0": "¡Terminaste!",
    "word_headline_1": "¡Buen intento!",
    "word_headline_2": "¡Muy bien!",
    "word_headline_3": "¡Genial!",
    "word_try_again": "¡Inténtalo otra vez!",
    "word_again": "Otra vez",
    "word_next": "Seguir",
    "word_tip_title": "¿Atascado? ¡Usa una pista!",
    "word_tip_cost": "Cuesta 2 puntos",
    "word_no_points": "No tienes puntos para una pista.",
    "word_rate_for_points": "¡Valora Tamu y gana 50 puntos!",
    "word_level": "Nivel",
    "word_level_complete": "¡Nivel superado!",
    "word_accuracy": "Aciertos",
    "word_points": "Puntos",
    "word_total": "Total",
    "word_rate_question": "¿Te gusta Tamu?",
    "word_rate_please": "¡Valóranos, por favor!",
    "word_later": "Luego",
    "word_rate": "Valorar",
    "word_agreement_title": "Acuerdo de usuario",
    "word_got_it": "¡Listo!",
    "word_gate_hold": "Mantén apretado el botón azul.",
    "word_gate_hold_button": "Mantener",
    "word_gate_ok": "Aceptar",
    "word_gate_question": "¿Cuánto es {1} por {2}?",
    "word_gate_rest": "Inténtelo otra vez en un minuto.",
    "word_gate_title": "Para adultos",
    "skill_make_ten": "¡Forma el 10!",
    "skill_odd_or_even": "¿Par o impar?",
    "skill_which_even": "¿Qué número es par?",
    "skill_which_odd": "¿Qué número es impar?",
    "skill_how_many_in_all": "¿Cuántos hay en total?",
    "skill_word_odd": "impar",
    "skill_word_even": "par",
    "skill_graph_how_many": "¿Cuántas {} hay?",
    "skill_graph_more": "¿Cuántas {} más que {}?",
    "skill_graph_together": "¿Cuántas {} y {} en total?",
    "skill_how_many_sides": "¿Cuántos lados?",
    "skill_how_many_corners": "¿Cuántos vértices?",
    "skill_what_next": "¿Qué número sigue?",
    "skill_which_more": "¿Dónde hay más?",
    "skill_which_fewer": "¿Dónde hay menos?",
    "skill_word_same": "igual",
    "skill_which_bigger": "¿Qué número es mayor?",
    "skill_which_smaller": "¿Qué número es menor?",
    "skill_which_sign": "¿Qué signo falta?",
    "skill_which_solid": "¿Cuál es un cuerpo?",
    "skill_which_flat": "¿Cuál es plana?",
    "skill_which_has_sides": "¿Qué figura tiene {} lados?",
    "skill_which_halves": "¿Cuál muestra mitades?",
    "skill_which_thirds": "¿Cuál muestra tercios?",
    "skill_which_quarters": "¿Cuál muestra cuartos?",
    "skill_equal_parts": "{} partes iguales",
    "word_parents_title": "Rincón de familias",
    "word_parents_report": "Informe",
    "word_parents_edit": "Editar",
    "word_parents_add": "Añadir un niño",
    "word_parents_no_name": "(sin nombre)",
    "word_parents_profile": "Perfil",
    "word_parents_name": "Nombre",
    "word_parents_space": "espacio",
    "word_parents_avatar": "Animal",
    "word_parents_sound": "Sonido",
    "word_parents_voice": "Voz",
    "word_parents_calm": "Con calma",
    "word_parents_slow_voice": "Voz lenta",
    "word_parents_on": "sí",
    "word_parents_off": "no",
    "word_parents_export": "Exportar respuestas",
    "word_parents_exported": "Guardado:",
    "word_parents_export_failed": "No se pudo guardar el archivo.",
    "word_parents_delete": "Borrar",
    "word_parents_delete_again": "Toque otra vez para borrar",
    "word_parents_delete_warning": "Al borrar se olvidan también todas las respuestas de este niño.",
    "word_parents_report_title": "Informe",
    "word_parents_days": "Jugó {1} de los últimos {2} días",
    "word_parents_stars": "Estrellas por capítulo",
    "word_parents_kinds": "Aciertos y tiempo, últimos 30 días",
    "word_parents_no_answers": "Aún no hay respuestas en los últimos 30 días.",
    "word_parents_missed": "Fallos más frecuentes",
    "word_parents_language": "Idioma",
    # the skills' clock, place value, money, length and story questions
    "question_title_skill_clock": "¿Qué hora es?",
    "question_title_skill_number": "¿Qué número es?",
    "question_title_skill_ten_more": "¿Cuánto es 10 más?",
    "question_title_skill_ten_less": "¿Cuánto es 10 menos?",
    "question_title_skill_hundred_more": "¿Cuánto es 100 más?",
    "question_title_skill_hundred_less": "¿Cuánto es 100 menos?",
    "question_title_skill_coins": "¿Cuánto dinero hay?",
    "question_title_skill_change": "¿Cuánto te devuelven?",
    "question_title_skill_pay": "Pagas",
    "question_title_skill_costs": "Cuesta",
    "question_title_skill_ruler": "¿Cuánto mide el lápiz?",
    "question_title_skill_hop": "¿Cuánto mide el salto?",
    "question_title_story_add_result": "Hay {a} {fruit} en un bol. Pones {b} más. ¿Cuántas hay ahora?",
    "question_title_story_take_result": "Hay {a} {fruit} en un bol. Te comes {b}. ¿Cuántas quedan?",
    "question_title_story_add_change": "Hay {a} {fruit} en un bol. Pones algunas más. Ahora hay {c}. ¿Cuántas pusiste?",
    "question_title_story_take_change": "Hay {a} {fruit} en un bol. Te comes algunas. Quedan {c}. ¿Cuántas te comiste?",
    "question_title_story_add_start": "Hay {fruit} en un bol. Pones {b} más. Ahora hay {c}. ¿Cuántas había al principio?",
    "question_title_story_take_start": "Hay {fruit} en un bol. Te comes {b}. Quedan {c}. ¿Cuántas había al principio?",
    "question_title_story_compare": "Sam tiene {a} {fruit}. Mía tiene {c} {fruit}. ¿Cuántas más tiene Mía?",
    "question_title_fruits0": "manzanas",
    "question_title_fruits1": "bananas",
    "question_title_fruits4": "naranjas",
    "question_title_fruits5": "peras",
    "question_title_fruits6": "fresas",
    "word_price": "{} €",
}
