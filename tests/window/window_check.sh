#!/usr/bin/env bash
# Opens the game in a real window on a virtual display, checks the window's title and
# that the title screen is drawn in it, then closes it. Usage: window_check.sh BUILD_DIR
set -euo pipefail
build="${1:-build}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
xvfb-run -a -s "-screen 0 720x1100x24" bash -c "
  SDL_AUDIODRIVER=dummy '$build/src/tamu' --assets '$(pwd)/assets' > '$out/log' 2>&1 &
  pid=\$!
  for i in \$(seq 1 50); do
    xdotool search --name 'My Game' > '$out/window' 2>/dev/null && break
    sleep 0.2
  done
  # Wait (bounded) until the first frames are on screen.
  for i in \$(seq 1 50); do
    import -window root '$out/screen.png'
    m=\$(convert '$out/screen.png' -colorspace Gray -format '%[fx:mean]' info:)
    awk -v m=\"\$m\" 'BEGIN { exit !(m > 0.25) }' && break
    sleep 0.2
  done
  kill \$pid
  wait \$pid 2>/dev/null || true
"
[ -s "$out/window" ] || { echo "window check: no window titled 'My Game'"; cat "$out/log"; exit 1; }
# The title screen is bright sky and grass: a mostly black picture means nothing was drawn.
mean=$(convert "$out/screen.png" -colorspace Gray -format '%[fx:mean]' info:)
awk -v m="$mean" 'BEGIN { exit !(m > 0.25) }' || { echo "window check: the window looks empty (mean $mean)"; exit 1; }
echo "window check: the title screen opened in a window titled 'My Game'"
