#!/usr/bin/env bash
# Installs the game as a user would and plays the installed copy, away from any source:
#  1. a fresh clone of the committed tree is built and installed into a temporary prefix
#     (cmake --install); the copy runs from / with a headless script and its shots, and a
#     copy of the program elsewhere finds the same assets through XDG_DATA_DIRS;
#  2. the Debian package of that build (cpack) is checked by lintian, desktop-file-validate
#     and appstreamcli, unpacked with dpkg-deb -x into a scratch root and played from there.
# The clone and its build are removed before anything is played.
#   tests/package/package_check.sh [OUT_DIR]   (default build/package: the .deb, shots, logs)
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
OUT=$(mkdir -p "${1:-build/package}" && cd "${1:-build/package}" && pwd)
SCRIPT=$ROOT/tests/package/play_installed.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$OUT"/*

echo "package check: building a fresh clone"
git clone --quiet --no-hardlinks "$ROOT" "$work/src"
# The flags a Debian package build uses (hardening: fortified functions, read-only
# relocations bound at load, stack protector).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CFLAGS="$(dpkg-buildflags --get CFLAGS)" CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS)"
export CPPFLAGS="$(dpkg-buildflags --get CPPFLAGS)" LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
CXXFLAGS="$CXXFLAGS $CPPFLAGS"
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAMU_TESTS=OFF -DTAMU_BENCHMARKS=OFF >/dev/null
cmake --build "$work/build" -j "$(nproc)" >/dev/null
cmake --install "$work/build" --prefix "$work/prefix" >/dev/null

# The package of the same program, in Debian's layout (games/, fonts-liberation's fonts).
cmake -DTAMU_DEBIAN_LAYOUT=ON "$work/build" >/dev/null
(cd "$work/build" && cpack -G DEB >/dev/null)
cp "$work"/build/tamu_*.deb "$OUT/"
deb=$(ls "$OUT"/tamu_*.deb)
rm -rf "$work/src" "$work/build"

# Plays the script with the given program from /, shots into $2; fails on a missing asset,
# a failed command or a blank shot.
play() {
  local program=$1 shots=$2
  shift 2
  mkdir -p "$shots" "$work/home"
  sed "s|^shot |shot $shots/|" "$SCRIPT" > "$work/script.txt"
  (cd / && env -u TAMU_ASSETS HOME="$work/home" "$@" "$program" --headless --seed 7 --script "$work/script.txt") \
    > "$shots/dump.jsonl" 2> "$shots/log.txt" || { cat "$shots/log.txt"; echo "package check: $program failed"; exit 1; }
  if grep -E "missing|assets:" "$shots/log.txt"; then echo "package check: $program lacks assets"; exit 1; fi
  grep -q '"class":"GameLayer"' "$shots/dump.jsonl" || { echo "package check: $program did not reach a question"; exit 1; }
  for shot in title question; do
    mean=$(convert "$shots/$shot.png" -colorspace Gray -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m > 0.1) }' || { echo "package check: $shots/$shot.png looks blank"; exit 1; }
  done
}

echo "package check: the installed copy, run from /"
for f in bin/tamu share/tamu/strData.xml share/applications/org.tamu.Tamu.desktop \
         share/metainfo/org.tamu.Tamu.metainfo.xml share/man/man6/tamu.6.gz \
         share/icons/hicolor/16x16/apps/tamu.png share/icons/hicolor/scalable/apps/tamu.svg; do
  [ -e "$work/prefix/$f" ] || { echo "package check: $f was not installed"; exit 1; }
done
play "$work/prefix/bin/tamu" "$OUT/installed" XDG_DATA_DIRS=/nonexistent
mkdir -p "$work/elsewhere"
cp "$work/prefix/bin/tamu" "$work/elsewhere/"
play "$work/elsewhere/tamu" "$OUT/xdg" XDG_DATA_DIRS="/nonexistent:$work/prefix/share"

echo "package check: $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Section Depends | tee "$OUT/control.txt"
grep -q '^Section: games$' "$OUT/control.txt"
grep -q '^Depends:.*libsdl2-2.0-0' "$OUT/control.txt" || { echo "package check: no library dependencies"; exit 1; }
# No errors; the warnings kept are listed (with their reasons) in tests/package/lintian-kept.txt.
lintian --tag-display-limit 0 "$deb" > "$OUT/lintian.txt" 2>&1 || true
cat "$OUT/lintian.txt"
if grep -q '^E:' "$OUT/lintian.txt"; then echo "package check: lintian found errors"; exit 1; fi
unexpected=$(grep -E '^W:' "$OUT/lintian.txt" | awk '{print $3}' | sort -u |
             grep -vxF -f <(grep -v '^#' "$ROOT/tests/package/lintian-kept.txt" | awk 'NF {print $1}') || true)
[ -z "$unexpected" ] || { echo "package check: new lintian warnings: $unexpected"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
# The package links its fonts to fonts-liberation's (a dependency): put this machine's
# copy of that package's faces into the scratch root, as installing it would.
dpkg -L fonts-liberation | grep 'LiberationSans-\(Regular\|Bold\)\.ttf$' | xargs -I{} cp --parents {} "$work/root/"
desktop-file-validate "$work/root/usr/share/applications/org.tamu.Tamu.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.tamu.Tamu.metainfo.xml"

echo "package check: the unpacked package, run from /"
play "$work/root/usr/games/tamu" "$OUT/deb" XDG_DATA_DIRS=/nonexistent
# Every face the package carries or links is there, and the unpacked package makes a
# worksheet in Chinese with the Chinese face embedded.
for font in "$work"/root/usr/share/tamu/fonts/*.ttf; do
  [ -e "$font" ] || { echo "package check: ${font#$work/root} is a broken link"; exit 1; }
done
(cd / && env -u TAMU_ASSETS HOME="$work/home" XDG_DATA_DIRS=/nonexistent "$work/root/usr/games/tamu" \
   --worksheet skills:9 --seed 7 --language zh --out "$OUT/worksheet-zh.pdf" >/dev/null) ||
  { echo "package check: the unpacked package made no worksheet"; exit 1; }
pdffonts "$OUT/worksheet-zh.pdf" 2>/dev/null | grep -q NotoSansCJK ||
  { echo "package check: the unpacked package's worksheet lacks the Chinese face"; exit 1; }
echo "package check: passed (package, shots and logs in $OUT)"
