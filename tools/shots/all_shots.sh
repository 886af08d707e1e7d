#!/bin/bash
# Every screen of the game as PNG files, to look at: the question gallery (one picture per
# question kind), the quiz chapter flow and the menus and crossword.
#   tools/shots/all_shots.sh [BUILD_DIR] [OUT_DIR]     (defaults: build, BUILD_DIR/shots/now)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-build}"
out="${2:-$build/shots/now}"
mkdir -p "$out"
"$build/src/tamu" --headless --gallery "$out/gallery" 2>&1 | tail -1
/usr/bin/python3 "$here/quiz_shots.py" "$build/src/tamu" "$out"
/usr/bin/python3 "$here/screens.py" "$build/src/tamu" "$out"
echo "shots in $out"
