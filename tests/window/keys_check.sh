#!/usr/bin/env bash
# Plays the game in a real window on a virtual display with the keyboard alone, as xdotool
# types it: the focus ring shows on the first key, a quiz chapter (keys_quiz.txt) and a
# crossword level (keys_crossword.txt) are played to their saved results, and with one
# switch the ring steps by itself. Each key file is first played by the script driver
# (headless), which must reach the same results, so a failure here is the window's.
# Usage: keys_check.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
assets="$(pwd)/assets"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

calm='tamu-settings 1\nb Torvi_Data_Existed 1\nb Calm_Mode 1\nend 2\n'
plain='tamu-settings 1\nb Torvi_Data_Existed 1\nend 1\n'
oneswitch='tamu-settings 1\nb Torvi_Data_Existed 1\ni Switch_Access 1\ni Switch_Step_Ms 1500\nend 3\n'

# What a played file leaves: the chapter's right answers in the history, the level opened.
right_answers() { sqlite3 "$1/history.db" "select count(*) from answer where mode <> 'crossword' and correct = 1"; }
kora_level() { sed -n 's/^i kora_passNum //p' "$1/settings.txt"; }
check_quiz() { [ "$(right_answers "$1")" -ge 10 ] || { echo "keys check ($2): the chapter was not played: $(right_answers "$1") right answers"; return 1; }; }
check_crossword() { [ "$(kora_level "$1")" = 2 ] || { echo "keys check ($2): level 2 did not open: $(cat "$1/settings.txt")"; return 1; }; }

# The driver first.
mkdir -p "$out/driver-quiz" "$out/driver-crossword"
printf "$calm" > "$out/driver-quiz/settings.txt"
printf "$plain" > "$out/driver-crossword/settings.txt"
"$build/src/tamu" --headless --assets "$assets" --data-dir "$out/driver-quiz" --script "$here/keys_quiz.txt" > /dev/null
"$build/src/tamu" --headless --assets "$assets" --data-dir "$out/driver-crossword" --script "$here/keys_crossword.txt" > /dev/null
check_quiz "$out/driver-quiz" driver
check_crossword "$out/driver-crossword" driver

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$build" "$assets" "$out" "$here" "$calm" "$plain" "$oneswitch" <<'INNER'
set -euo pipefail
build=$1 assets=$2 out=$3 here=$4 calm=$5 plain=$6 oneswitch=$7
fail() { echo "keys check: $*"; cat "$out/log" 2>/dev/null; kill "$pid" 2>/dev/null || true; exit 1; }
openbox --sm-disable > "$out/wm.log" 2>&1 &
for i in $(seq 1 25); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.2; done
sleep 1

# start NAME SETTINGS: a fresh child's game in a window, drawn.
start() {
  export XDG_DATA_HOME="$out/$1/data" XDG_CONFIG_HOME="$out/$1/config"
  data="$XDG_DATA_HOME/tamu"
  mkdir -p "$data" "$XDG_CONFIG_HOME/tamu"
  printf "$2" > "$data/settings.txt"
  SDL_AUDIODRIVER=dummy "$build/src/tamu" --assets "$assets" > "$out/log" 2>&1 &
  pid=$!
  window=""
  for i in $(seq 1 50); do
    window=$(xdotool search --name '^Tamu$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || fail "no window titled 'Tamu'"
  for i in $(seq 1 50); do
    import -window "$window" "$out/screen.png"
    m=$(convert "$out/screen.png" -colorspace Gray -format '%[fx:mean]' info:)
    awk -v m="$m" 'BEGIN { exit !(m > 0.25) }' && return 0
    sleep 0.2
  done
  fail "the window looks empty"
}
stop() {
  kill -TERM "$pid"  # the game saves and ends
  wait "$pid" 2>/dev/null || true
}
# The share of the window's top-right corner (where the title's parents' lock is) in the
# ring's yellow.
ring_share() {
  import -window "$window" "$out/ring.png"
  convert "$out/ring.png" -gravity NorthEast -crop 25%x12%+0+0 +repage -fuzz 6% -fill black +opaque 'rgb(255,214,0)' \
    -fill white -opaque 'rgb(255,214,0)' -colorspace Gray -format '%[fx:mean]' info:
}
# Types a key file's keys, waiting as it waits (real seconds).
replay() {
  while read -r cmd arg _; do
    case "$cmd" in
      key)
        case "$arg" in
          tab) k=Tab ;; shift+tab) k=shift+Tab ;; enter) k=Return ;; space) k=space ;; escape) k=Escape ;;
          up) k=Up ;; down) k=Down ;; left) k=Left ;; right) k=Right ;; [1-4]) k=$arg ;;
          *) fail "no xdotool key for '$arg'" ;;
        esac
        xdotool windowfocus --sync "$window" key "$k"
        sleep 0.05 ;;
      wait) sleep "$arg" ;;
    esac
  done < "$1"
}

start quiz "$calm"
before=$(ring_share)
xdotool windowfocus --sync "$window" key Tab
sleep 0.5
after=$(ring_share)
awk -v a="$before" -v b="$after" 'BEGIN { exit !(b > a + 0.03) }' || fail "no focus ring after Tab (yellow $before -> $after)"
xdotool windowfocus --sync "$window" mousemove --window "$window" 270 700 click 1  # a tap on the sky
sleep 0.5
gone=$(ring_share)
awk -v a="$before" -v g="$gone" 'BEGIN { exit !(g < a + 0.01) }' || fail "a click left the ring on (yellow $gone)"
stop
start quiz "$calm"
replay "$here/keys_quiz.txt"
stop
[ "$(sqlite3 "$data/history.db" "select count(*) from answer where mode <> 'crossword' and correct = 1")" -ge 10 ] ||
  fail "the chapter was not played with the keys"

start crossword "$plain"
replay "$here/keys_crossword.txt"
stop
grep -q '^i kora_passNum 2$' "$data/settings.txt" || fail "the crossword level was not played with the keys: $(cat "$data/settings.txt")"

# One switch: the ring is there without a key, and steps by itself.
start switch "$oneswitch"
first=$(ring_share)
sleep 1.7
second=$(ring_share)
awk -v a="$first" -v b="$second" 'BEGIN { exit !(a > b + 0.03) }' ||
  fail "with one switch the ring did not start on the lock and step on (yellow $first -> $second)"
stop
INNER
echo "keys check: the ring on a key and off on a click, a chapter and a crossword level played with keys alone (driver and window), one switch stepping by itself"
