#!/bin/bash
# Rebuilds the generated sounds (assets/*.mp3) and the string dictionary (assets/strData.xml).
set -euo pipefail
tools="$(cd "$(dirname "$0")" && pwd)"
"$tools/sound/make_sounds.sh" "$tools/../assets"
/usr/bin/python3 "$tools/text/make_strdata.py" "$tools/../assets"
