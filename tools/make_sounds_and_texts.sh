#!/bin/bash
# Rebuilds the generated sounds (assets/*.mp3), the translators' files (po/) and the string
# dictionaries made from them (assets/strData*.xml)
# and the Chinese face cut down to their characters (assets/fonts/NotoSansSC-Bold.otf).
set -euo pipefail
tools="$(cd "$(dirname "$0")" && pwd)"
"$tools/sound/make_sounds.sh" "$tools/../assets"
/usr/bin/python3 "$tools/text/update_po.py"  # the translators' files follow texts.py (msgmerge)
/usr/bin/python3 "$tools/text/make_strdata.py" "$tools/../assets"
/usr/bin/python3 "$tools/voice/make_voice.py" --texts  # what each clip says (the captions), from the dictionaries
/usr/bin/python3 "$tools/text/subset_cjk_font.py" "$tools/../assets"  # after the dictionaries and the clips' texts
/usr/bin/python3 "$tools/text/print_cjk_font.py" "$tools/../assets"  # after the subset: its printing copy
/usr/bin/python3 "$tools/text/make_package_texts.py"  # the menu entry and the AppStream data, translated
