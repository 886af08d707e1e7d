"""Brazilian Portuguese texts (as a professora of educação infantil / 1º e 2º ano says
them: você to the child and to the grown-ups)."""
from texts import TIMES, DIVIDE

NAME = "Português"

GRADE_1_TITLES = [
    "Conte as frutas", "Somar e tirar", "Qual é diferente?", "Maior e menor",
    "Contar pulando", "Revisão 1", "Sequência de frutas", "Números que faltam",
    "Maior ou menor", "Quebra-cabeça", "Arredondar dezenas", "Revisão 2",
    "Quadrados de frutas", "Certo ou errado?", "Conte os cubos", "Ache a regra",
    "Some os blocos", "Revisão 3", "O número do meio", "Some as caixas",
    "Tire blocos", "Somas cruzadas", "Frutas e números", "Revisão 4",
    "Compare frutas", "Quanto tempo?", "Contas longas",
]

GRADE_2_TITLES = [
    "Conte as balas", "Multiplicar", "Compare " + TIMES + " e " + DIVIDE, "A linha mais longa",
    "Dividir", "Revisão 1", "A fruta mais pesada", "Sequências de " + TIMES, "Em volta da figura",
    "Restos", "Dias da semana", "Revisão 2", "O maior produto",
    TIMES + " e " + DIVIDE + " escondidos", "Ache o múltiplo", "Área das figuras",
    "Fazer compras", "Revisão 3", "É igual?", "Vezes cruzadas", "Preço de uma bala",
    "Anos dos animais", "Três vistas", "Revisão 4", "Contas misturadas",
    "O que vem depois?", "Conte triângulos",
]

# The skills section.
SKILLS_TITLES = [
    "Contar até 100",
    "Mais ou menos?",
    "Somar até 10",
    "Fazer 10",
    "Dezenas e unidades",
    "Revisão 1",
    "Par ou ímpar?",
    "Horas e meias",
    "Conte as moedas",
    "Lados e cantos",
    "Probleminhas",
    "Revisão 2",
    "Contas até 20",
    "Qual o tamanho?",
    "Pictogramas",
    "Centenas",
    "Comparar números",
    "Revisão 3",
    "Linhas e colunas",
    "De 5 em 5 minutos",
    "Metades e quartos",
    "O troco!",
    "Desafios",
    "Revisão 4",
    "Reta numérica",
    "Gráfico de barras",
    "10 a mais, a menos",
]

# Number words from zero; the game reads them from two up.
NUMBER_WORDS = [
    "zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove", "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove",
]

WEEKDAYS = ["segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira",
            "sábado", "domingo"]

ANIMALS = ["Rato", "Boi", "Tigre", "Coelho", "Dragão", "Cobra",
           "Cavalo", "Cabra", "Macaco", "Galo", "Cão", "Porco"]

AGREEMENT = """Olá, família!

Tamu é um jogo para praticar matemática, para crianças de cinco a oito anos. Aqui está, em palavras simples, o que ele faz e o que não faz.

Os dados da sua criança
O jogo não coleta dados pessoais. Ele nunca pede nome, e-mail, foto ou lugar, e não envia nada sobre a sua criança para nós nem para ninguém.

Sem bate-papo
Não há bate-papo, mensagens nem jeito de encontrar ou falar com outros jogadores.

Progresso
Estrelas, melhores pontuações e pontos dos quebra-cabeças ficam só neste aparelho. Nada é guardado na internet. Se você apagar o jogo, o progresso também é apagado.

Botões de avaliação
Os botões de avaliação abrem a página do jogo na loja de aplicativos, onde você pode dar estrelas se quiser. Essa página fica fora do jogo; talvez você queira ajudar sua criança lá.

Anúncios
O jogo não tem anúncios próprios. Algumas versões do aplicativo podem mostrar um anúncio entre as rodadas; se a sua mostrar, ele vem do aplicativo que contém o jogo, e a página desse aplicativo na loja explica isso.

Som
O botão de música na tela inicial liga ou desliga toda a música e todos os sons.

Obrigado por jogar e aprender junto. Divirtam-se com os números!"""

TEXTS = {
    "question_title_count": "Quantas frutas?",
    "question_title_maxnum": "Qual é o maior?",
    "question_title_minnum": "Qual é o menor?",
    "question_title_estimate": "Arredonde para a dezena.",
    "question_title_ballnum": "Some todos os números!",
    "question_title_sweetcount": "Quantas balas?",
    "question_title_counttriangle": "Quantos triângulos?",
    "question_title_countcube": "Quantos cubos?",
    "question_title_fruitseq": "Que fruta está embaixo do ?",
    "question_title_patrernchart": "Que figura está faltando?",
    "question_title_patrernfruit": "Que fileira está faltando?",
    "question_title_bigseq": "Qual é o maior?",
    "question_title_divtxt": "resto",
    "question_title_multxt": TIMES + " ? = qual é?",
    "question_title_clock": "Quanto tempo passou?",
    "question_title_thisday": "Hoje é" + " " * 18,
    "question_title_dayafter": "dias depois é…",
    "question_title_myyear": "\u2192" + " " * 20,
    "question_title_quyear": "\u2192 ?" + " " * 18,
    "question_title_shunxu": "Os animais:",
    "question_title_ge": " peças",
    "question_title_money": "Quanto custa?",
    "question_title_zhouchang": "Perímetro = ?",
    "question_title_area": "Área = ?",
    "question_title_whoweight": "Qual fruta é a mais pesada?",
    "question_title_threeview": "As três vistas estão certas?",
    "question_title_view1": "Frente",
    "question_title_view2": "Lado",
    "question_title_view3": "Cima",
    "question_title_select": "Qual é diferente?",
    "question_title_longline": "Qual linha é mais longa?",
    "word_start": "Jogar",
    "word_quit": "Sair",
    "word_subtitle": "Matemática divertida",
    "word_who_is_playing": "Quem vai jogar?",
    "word_puzzles": "Desafios",
    "word_grade1": "1º ano",
    "word_grade3": "Habilidades",
    "word_grade2": "2º ano",
    "word_header_map": "Mapa de desafios",
    "word_level_unplayable": "Ops, este desafio está quebrado. Tente outro!",
    "word_best_score": "Recorde:",
    "word_practise": "Praticar",
    "word_practice": "Prática",
    "word_calm_stars": "com calma",
    "word_chapter": "Capítulo",
    "word_time": "Tempo",
    "word_mistakes": "Erros",
    "word_score": "Pontos",
    "word_first_try": "De primeira",
    "word_best": "Recorde",
    "word_stars": "Estrelas",
    "word_headline_0": "Você terminou!",
    "word_headline_1": "Boa tentativa!",
    "word_headline_2": "Muito bem!",
    "word_headline_3": "Mandou bem!",
    "word_try_again": "Tente de novo!",
    "word_again": "De novo",
    "word_next": "Próximo",
    "word_tip_title": "Travou? Use uma dica!",
    "word_tip_cost": "Custa 2 pontos",
    "word_no_points": "Faltam pontos para uma dica.",
    "word_rate_for_points": "Avalie Tamu e ganhe 50 pontos!",
    "word_level": "Fase",
    "word_level_complete": "Fase completa!",
    "word_accuracy": "Acertos",
    "word_points": "Pontos",
    "word_total": "Total",
    "word_rate_question": "Você gosta de Tamu?",
    "word_rate_please": "Avalie a gente!",
    "word_later": "Depois",
    "word_rate": "Avaliar",
    "word_agreement_title": "Termos de uso",
    "word_got_it": "Entendi!",
    "word_gate_hold": "Mantenha o botão azul pressionado.",
    "word_gate_hold_button": "Segurar",
    "word_gate_ok": "OK",
    "word_gate_question": "Quanto é {1} vezes {2}?",
    "word_gate_rest": "Tente de novo daqui a um minuto.",
    "word_gate_title": "Para adultos",
    "skill_make_ten": "Faça 10!",
    "skill_odd_or_even": "Par ou ímpar?",
    "skill_which_even": "Qual número é par?",
    "skill_which_odd": "Qual número é ímpar?",
    "skill_how_many_in_all": "Quantos ao todo?",
    "skill_word_odd": "ímpar",
    "skill_word_even": "par",
    "skill_graph_how_many": "Qual é o total de {}?",
    "skill_graph_more": "Quanto a mais de {} que de {}?",
    "skill_graph_together": "Qual é o total de {} e {}?",
    "skill_how_many_sides": "Quantos lados?",
    "skill_how_many_corners": "Quantos cantos?",
    "skill_what_next": "O que vem depois?",
    "skill_which_more": "Onde tem mais?",
    "skill_which_fewer": "Onde tem menos?",
    "skill_word_same": "igual",
    "skill_which_bigger": "Qual número é maior?",
    "skill_which_smaller": "Qual número é menor?",
    "skill_which_sign": "Qual sinal está faltando?",
    "skill_which_solid": "Qual é um sólido?",
    "skill_which_flat": "Qual é plana?",
    "skill_which_has_sides": "Qual figura tem {} lados?",
    "skill_which_halves": "Qual mostra metades?",
    "skill_which_thirds": "Qual mostra terços?",
    "skill_which_quarters": "Qual mostra quartos?",
    "skill_equal_parts": "{} partes iguais",
    "word_parents_title": "Cantinho da família",
    "word_parents_report": "Relatório",
    "word_parents_edit": "Editar",
    "word_parents_add": "Adicionar criança",
    "word_parents_no_name": "(sem nome)",
    "word_parents_profile": "Perfil",
    "word_parents_name": "Nome",
    "word_parents_space": "espaço",
    "word_parents_avatar": "Bichinho",
    "word_parents_sound": "Som",
    "word_parents_voice": "Voz",
    "word_parents_calm": "Com calma",
    "word_parents_slow_voice": "Voz lenta",
    "word_parents_on": "sim",
    "word_parents_off": "não",
    "word_parents_export": "Exportar respostas",
    "word_parents_exported": "Salvo:",
    "word_parents_export_failed": "Não foi possível salvar o arquivo.",
    "word_parents_delete": "Apagar",
    "word_parents_delete_again": "Toque de novo para apagar",
    "word_parents_delete_warning": "Apagar também esquece todas as respostas desta criança.",
    "word_parents_report_title": "Relatório",
    "word_parents_days": "Jogou em {1} dos últimos {2} dias",
    "word_parents_stars": "Estrelas por capítulo",
    "word_parents_kinds": "Acertos e tempo, últimos 30 dias",
    "word_parents_no_answers": "Ainda não há respostas nos últimos 30 dias.",
    "word_parents_missed": "Erros mais frequentes",
    "word_parents_language": "Idioma",
    # the skills' clock, place value, money, length and story questions
    "question_title_skill_clock": "Que horas são?",
    "question_title_skill_number": "Que número é este?",
    "question_title_skill_ten_more": "Quanto é 10 a mais?",
    "question_title_skill_ten_less": "Quanto é 10 a menos?",
    "question_title_skill_hundred_more": "Quanto é 100 a mais?",
    "question_title_skill_hundred_less": "Quanto é 100 a menos?",
    "question_title_skill_coins": "Quanto dinheiro tem aqui?",
    "question_title_skill_change": "Quanto é o troco?",
    "question_title_skill_pay": "Você paga",
    "question_title_skill_costs": "Custa",
    "question_title_skill_ruler": "Quanto mede o lápis?",
    "question_title_skill_hop": "Qual o tamanho do pulo?",
    "question_title_story_add_result": "Há {a} {fruit} numa tigela. Você põe mais {b}. Quantas há agora?",
    "question_title_story_take_result": "Há {a} {fruit} numa tigela. Você come {b}. Quantas sobram?",
    "question_title_story_add_change": "Há {a} {fruit} numa tigela. Você põe mais algumas. Agora há {c}. Quantas você pôs?",
    "question_title_story_take_change": "Há {a} {fruit} numa tigela. Você come algumas. Sobram {c}. Quantas você comeu?",
    "question_title_story_add_start": "Há {fruit} numa tigela. Você põe mais {b}. Agora há {c}. Quantas havia no começo?",
    "question_title_story_take_start": "Há {fruit} numa tigela. Você come {b}. Sobram {c}. Quantas havia no começo?",
    "question_title_story_compare": "Sam tem {a} {fruit}. Mia tem {c} {fruit}. Quantas Mia tem a mais?",
    "question_title_fruits0": "maçãs",
    "question_title_fruits1": "bananas",
    "question_title_fruits4": "laranjas",
    "question_title_fruits5": "peras",
    "question_title_fruits6": "morangos",
    "word_price": "R$ {}",
}
