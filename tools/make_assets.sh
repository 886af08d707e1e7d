#!/bin/bash
# Remakes every generated asset into assets/ under the names the game loads.
# One step per line, each a script of its own; add a new kind of asset as a new step.
# The outputs are committed, so building the game needs none of these tools.
set -euo pipefail
tools="$(cd "$(dirname "$0")" && pwd)"
export TAMU_ASSETS="$(cd "$tools/.." && pwd)/assets"
# Frames wait here until a step packs them into a sprite sheet
export TAMU_FRAMES="$(mktemp -d)"
trap 'rm -rf "$TAMU_FRAMES"' EXIT
py=/usr/bin/python3
step() { echo "make_assets: ${*##*/}"; "$@"; }

step "$tools/art/fonts.sh"
step $py "$tools/art/title.py"         # title screen files
step $py "$tools/art/menus.py"         # grade selection, chapter list, loading logo
step $py "$tools/art/dialogs.py"       # rating prompt, user agreement
step $py "$tools/art/particles.py"     # xuehua2.plist and its texture
step $py "$tools/art/quiz_frame.py"    # res.plist, mbar.png, num.png
step $py "$tools/art/result_dialog.py" # resFinishDlg.plist
step $py "$tools/art/crossword.py"     # kora/res.plist, kora/res2.plist, kora/abg.jpg, level/*.png
step $py "$tools/art/bitmap_font.py"   # level/prim30.fnt and its page
step "$tools/make_sounds_and_texts.sh" # sounds, the strData dictionaries, the Chinese face
step $py "$tools/voice/make_voice.py"  # voice/<language>/*.mp3, the spoken clips (after the strData dictionaries)
step $py "$tools/art/speech_buttons.py"  # the voice switch and the board's speaker button
step $py "$tools/art/number_pad.py"     # the number pad's keys and the counted mark
step "$tools/puzzles/make_puzzles.sh"  # kora/dicData0.xml ... dicData3.xml
step $py "$tools/art/questions_counting.py"  # counting and comparing question frames
step $py "$tools/art/questions_arith.py"     # addition and subtraction question frames
step $py "$tools/art/questions_patterns.py"  # sequence and pattern question frames
step $py "$tools/art/questions_time_money.py"  # clock, sweets, items and shelf frames
step $py "$tools/art/questions_measure.py"   # measurement, shape and space question frames
step $py "$tools/art/questions_skills_b.py"  # making ten, odd and even, graph and shape frames
step $py "$tools/art/questions_skills.py"    # the skills' clocks, blocks, coins and rulers
# Packs resQuestion / resQuestion2 from the frame lists in question_sheets.py: keep it after
# every script that draws question frames
step $py "$tools/art/question_sheets.py"
step $py "$tools/art/avatars.py"       # the children's profile avatars
step $py "$tools/art/parents_button.py"  # the title's small button for grown-ups
step $py "$tools/art/icon.py"          # the game icon: SVG, hicolor PNGs, maskable web tiles
