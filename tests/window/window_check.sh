#!/usr/bin/env bash
# Opens the game in a real window on a virtual display: the window is titled "Tamu" and
# carries the game's icon, the title screen is drawn in it, F11 switches to the full
# screen (the portrait screen letter-boxed in it) and back, and a window resized and
# moved opens the same way on the next start (and one kept from a gone, larger screen
# opens on this one, fitting it). The first start moves the folder of earlier versions
# (~/.local/share/Tamu/tamu) to the XDG places: the progress to $XDG_DATA_HOME/tamu, the
# window and the device's settings to $XDG_CONFIG_HOME/tamu.
# Usage: window_check.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
assets="$(pwd)/assets"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export XDG_DATA_HOME="$out/data"  # the progress goes here
export XDG_CONFIG_HOME="$out/config"  # window.txt and the device's settings go here
# What an earlier version left: one folder holding everything.
old="$XDG_DATA_HOME/Tamu/tamu"
mkdir -p "$old"
printf 'tamu-settings 1\ni 1_3_StarNum 2\ns device_language =en\nend 2\n' > "$old/settings.txt"
printf 'tamu-window 1\nx 10\ny 10\nwidth 540\nheight 960\nfullscreen 0\n' > "$old/window.txt"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$build" "$assets" "$out" <<'INNER'
set -euo pipefail
build=$1 assets=$2 out=$3
fail() { echo "window check: $*"; cat "$out/log" 2>/dev/null; kill "$pid" 2>/dev/null || true; exit 1; }
# A window manager, as on a desktop: full screen and window placement are its work.
openbox --sm-disable > "$out/wm.log" 2>&1 &
for i in $(seq 1 25); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.2; done
sleep 1  # the manager names itself before it takes windows: a window mapped then stays hidden

start() {
  SDL_AUDIODRIVER=dummy "$build/src/tamu" --assets "$assets" > "$out/log" 2>&1 &
  pid=$!
  window=""
  for i in $(seq 1 50); do
    window=$(xdotool search --name '^Tamu$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || fail "no window titled 'Tamu'"
}
check_moved() {
  [ ! -e "$XDG_DATA_HOME/Tamu" ] || fail "the old folder is still there: $(ls -R "$XDG_DATA_HOME/Tamu")"
  grep -q '^i 1_3_StarNum 2$' "$XDG_DATA_HOME/tamu/settings.txt" || fail "the progress did not move"
  grep -q '^s device_language =en$' "$XDG_CONFIG_HOME/tamu/settings.txt" || fail "the device's settings did not move"
  if grep -q device_language "$XDG_DATA_HOME/tamu/settings.txt"; then fail "the device's settings stayed with the progress"; fi
}
stop() {
  kill -TERM "$pid"  # SDL turns it into a quit request: the game saves and ends
  wait "$pid" 2>/dev/null || true
}
geometry() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                           /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'; }
wait_geometry() {  # waits (bounded) until the window's size is $1 x $2
  for i in $(seq 1 25); do
    read -r x y w h < <(geometry)
    [ "$w" = "$1" ] && [ "$h" = "$2" ] && return 0
    sleep 0.2
  done
  fail "the window is ${w}x${h}, not $1x$2"
}

start
# Bounded wait until the first frames are on screen; the title screen is bright sky and
# grass, so a mostly black picture means nothing was drawn.
for i in $(seq 1 50); do
  import -window root "$out/screen.png"
  m=$(convert "$out/screen.png" -colorspace Gray -format '%[fx:mean]' info:)
  awk -v m="$m" 'BEGIN { exit !(m > 0.25) }' && break
  sleep 0.2
done
awk -v m="$m" 'BEGIN { exit !(m > 0.25) }' || fail "the window looks empty (mean $m)"
# (grep reads xprop's whole answer: a pipe cut short would fail under pipefail)
for i in $(seq 1 25); do
  icon=$(xprop -id "$window" _NET_WM_ICON)
  grep -q 'Icon (64 x 64)' <<<"$icon" && break
  sleep 0.2
done
grep -q 'Icon (64 x 64)' <<<"$icon" || fail "the window has no 64 x 64 icon"
wait_geometry 540 960

xdotool windowfocus --sync "$window" key F11
wait_geometry 1280 1024
# The portrait screen letter-boxed in the wide one: dark bars at the sides (waited for,
# bounded: the first frame at the new size follows the resize).
for i in $(seq 1 25); do
  import -window root "$out/full.png"
  bar=$(convert "$out/full.png" -crop 150x1024+0+0 -colorspace Gray -format '%[fx:mean]' info:)
  awk -v m="$bar" 'BEGIN { exit !(m < 0.05) }' && break
  sleep 0.2
done
awk -v m="$bar" 'BEGIN { exit !(m < 0.05) }' || fail "no letter-box bar at the full screen's left (mean $bar)"
m=$(convert "$out/full.png" -colorspace Gray -format '%[fx:mean]' info:)
awk -v m="$m" 'BEGIN { exit !(m > 0.2) }' || fail "the full screen looks empty (mean $m)"
xdotool windowfocus --sync "$window" key F11
wait_geometry 540 960

xdotool windowsize "$window" 600 900
wait_geometry 600 900
xdotool windowmove "$window" 100 50
sleep 0.5
read -r left_x left_y w h < <(geometry)
stop
grep -q '^width 600$' "$XDG_CONFIG_HOME/tamu/window.txt" || fail "the window's size was not kept: $(cat "$XDG_CONFIG_HOME/tamu/window.txt")"
check_moved

start
wait_geometry 600 900
read -r x y w h < <(geometry)
[ "$x $y" = "$left_x $left_y" ] || fail "the window opened at $x,$y, not where it was left ($left_x,$left_y)"
stop

# Kept from a larger screen that is gone: the window opens on this one, and fits it.
printf 'tamu-window 1\nx 5000\ny 5000\nwidth 3000\nheight 4000\nfullscreen 0\n' > "$XDG_CONFIG_HOME/tamu/window.txt"
start
sleep 0.5
read -r x y w h < <(geometry)
[ "$w" -le 1280 ] && [ "$h" -le 1024 ] && [ "$x" -lt 1280 ] && [ "$y" -lt 1024 ] ||
  fail "a window from a gone screen opened at $x,$y size ${w}x$h"
stop
INNER
echo "window check: a window titled 'Tamu' with its icon, full screen on F11, reopened as it was left, the old folder moved"
