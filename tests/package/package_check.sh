#!/usr/bin/env bash
# Installs the game as a user would and plays the installed copy, away from any source:
#  1. a fresh clone of the committed tree is built and installed into a temporary prefix
#     by the README's own commands (the "Installing" section, run as they are written,
#     the install into a folder as its comment offers); the build folder's program plays
#     a headless script in Chinese and in English, for shots to compare with;
#  2. the Debian package of that build (the README's cpack command) is checked by lintian,
#     desktop-file-validate and appstreamcli;
#  3. the copy in the prefix plays from / (and a copy of the program elsewhere finds the
#     same assets through XDG_DATA_DIRS); the package is installed (as root, when no tamu
#     package is installed already: with apt, then purged again; else unpacked with
#     dpkg-deb -x), its dependencies all installed already, and that copy plays in
#     Chinese and English, its shots the same as the build folder's.
# The clone and its build are removed before the installed copies play.
#   tests/package/package_check.sh [OUT_DIR]   (default build/package: the .deb, shots, logs)
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
OUT=$(mkdir -p "${1:-build/package}" && cd "${1:-build/package}" && pwd)
SCRIPT=$ROOT/tests/package/play_installed.txt
work=$(mktemp -d)
installed_package=""
cleanup() {
  if [ -n "$installed_package" ] && dpkg-query -W tamu >/dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 tamu >/dev/null ||
      echo "package check: could not remove the tamu package again"
  fi
  rm -rf "$work"
}
trap cleanup EXIT
rm -rf "${OUT:?}"/*
fail() { echo "package check: $*"; exit 1; }

# The command lines of the sh blocks in the README's "Installing" section, comments cut.
readme_commands() {
  awk '/^## /{section = ($0 == "## Installing")} section && /^```/{block = !block; next}
       section && block {sub(/[ \t]+#.*$/, ""); if (NF) print}' "$ROOT/README.md"
}
mapfile -t recipe < <(readme_commands)
[ "${#recipe[@]}" -ge 4 ] || fail "no install recipe found in README.md"

echo "package check: building a fresh clone by the README's recipe"
git clone --quiet --no-hardlinks "$ROOT" "$work/src"
# The flags a Debian package build uses (hardening: fortified functions, read-only
# relocations bound at load, stack protector).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CFLAGS="$(dpkg-buildflags --get CFLAGS)" CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS)"
export CPPFLAGS="$(dpkg-buildflags --get CPPFLAGS)" LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
CXXFLAGS="$CXXFLAGS $CPPFLAGS"
package_install=""
for command in "${recipe[@]}"; do
  case "$command" in
    "sudo cmake --install build") command="cmake --install build --prefix $work/prefix" ;;
    "sudo apt install "*) package_install=${command#sudo apt install }; continue ;;  # step 3
  esac
  echo "  \$ $command"
  (cd "$work/src" && bash -c "$command") > "$work/recipe.log" 2>&1 || { cat "$work/recipe.log"; fail "'$command' failed"; }
done
[ -x "$work/prefix/bin/tamu" ] || fail "the recipe installed no program"
[ -n "$package_install" ] || fail "the README does not say how to install the package"

# Plays the script with the given program from / in the language of $LANG, shots into
# $2; fails on a missing asset, a failed command or a blank shot.
play() {
  local program=$1 shots=$2
  shift 2
  mkdir -p "$shots" "$work/home"
  sed "s|^shot |shot $shots/|" "$SCRIPT" > "$work/script.txt"
  (cd / && env -u TAMU_ASSETS -u LANGUAGE -u LC_ALL -u LC_MESSAGES HOME="$work/home" "$@" \
     "$program" --headless --seed 7 --script "$work/script.txt") \
    > "$shots/dump.jsonl" 2> "$shots/log.txt" || { cat "$shots/log.txt"; fail "$program failed"; }
  if grep -E "missing|assets:|font" "$shots/log.txt"; then fail "$program lacks assets"; fi
  grep -q '"class":"GameLayer"' "$shots/dump.jsonl" || fail "$program did not reach a question"
  for shot in title question; do
    mean=$(convert "$shots/$shot.png" -colorspace Gray -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m > 0.1) }' || fail "$shots/$shot.png looks blank"
  done
}
# The installed copy must draw what the build folder's program drew, pixel for pixel.
same_shots() {
  local got=$1 want=$2 shot differing
  for shot in title question; do
    differing=$(compare -metric AE "$got/$shot.png" "$want/$shot.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "$got/$shot.png differs from the build's in $differing pixels (see $want)"
  done
}

echo "package check: the build folder's program, in Chinese and English"
play "$work/src/build/src/tamu" "$OUT/build-zh" LANG=zh_CN.UTF-8
play "$work/src/build/src/tamu" "$OUT/build-en" LANG=en_GB.UTF-8

deb=$(cd "$work/src" && ls $package_install)
cp "$work/src/$deb" "$OUT/"
deb="$OUT/$(basename "$deb")"
rm -rf "$work/src"

echo "package check: the copy installed into a folder, run from /"
for f in bin/tamu share/tamu/strData.xml share/tamu/fonts/NotoSansSC-Bold.otf \
         share/applications/org.tamu.Tamu.desktop share/metainfo/org.tamu.Tamu.metainfo.xml \
         share/man/man6/tamu.6.gz share/doc/tamu/copyright share/doc/tamu/changelog.gz \
         share/icons/hicolor/16x16/apps/tamu.png share/icons/hicolor/scalable/apps/tamu.svg; do
  [ -e "$work/prefix/$f" ] || fail "$f was not installed"
done
play "$work/prefix/bin/tamu" "$OUT/installed" XDG_DATA_DIRS=/nonexistent
mkdir -p "$work/elsewhere"
cp "$work/prefix/bin/tamu" "$work/elsewhere/"
play "$work/elsewhere/tamu" "$OUT/xdg" XDG_DATA_DIRS="/nonexistent:$work/prefix/share"

echo "package check: $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Section Depends Homepage | tee "$OUT/control.txt"
grep -q '^Section: games$' "$OUT/control.txt"
grep -q '^Depends:.*libsdl2-2.0-0' "$OUT/control.txt" || fail "no library dependencies"
dpkg-deb --field "$deb" Recommends | grep -q speech-dispatcher || fail "speech-dispatcher (the desktop's own voice) is not recommended"
# Counted texts take their plural forms from the system's ICU.
grep -q '^Depends:.*libicu' "$OUT/control.txt" || fail "no dependency on ICU (the plural rules)"
# The engine decodes its pictures and writes its shots itself.
if grep -q '^Depends:.*libsdl2-image' "$OUT/control.txt"; then fail "the program links SDL_image"; fi
# No errors; the warnings kept are listed (with their reasons) in tests/package/lintian-kept.txt.
lintian --tag-display-limit 0 "$deb" > "$OUT/lintian.txt" 2>&1 || true
cat "$OUT/lintian.txt"
if grep -q '^E:' "$OUT/lintian.txt"; then fail "lintian found errors"; fi
unexpected=$(grep -E '^W:' "$OUT/lintian.txt" | awk '{print $3}' | sort -u |
             grep -vxF -f <(grep -v '^#' "$ROOT/tests/package/lintian-kept.txt" | awk 'NF {print $1}') || true)
[ -z "$unexpected" ] || fail "new lintian warnings: $unexpected"

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/org.tamu.Tamu.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.tamu.Tamu.metainfo.xml"
# The licence: GPL-3 or later, said alike by the copyright file and the AppStream data,
# LICENSE the GPL-3's own text, and every font named with its own licence.
copyright=$work/root/usr/share/doc/tamu/copyright
metainfo=$work/root/usr/share/metainfo/org.tamu.Tamu.metainfo.xml
awk '/^Files: \*$/{f=1; next} f && /^License:/{print $2; exit}' "$copyright" | grep -qx 'GPL-3+' ||
  fail "the copyright file does not give the game's files GPL-3+"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "AppStream names another licence"
cmp -s "$ROOT/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the GPL-3's text"
for font in "$work"/root/usr/share/tamu/fonts/*; do
  grep -q "^Files:.* assets/fonts/$(basename "$font")" "$copyright" || fail "the copyright file does not name $(basename "$font")"
done
# No address that reaches nothing (the project has no web page yet).
if grep -rl 'example\.org' "$metainfo" "$OUT/control.txt" "$copyright"; then fail "an example.org address is in the package"; fi

# Every file is a real file or a link to one the package or a dependency provides.
while read -r link; do
  target=$(readlink "$work/root$link")
  [[ $target == /* ]] || target=$(realpath -m -s "$(dirname "$link")/$target")
  if [ ! -e "$work/root$target" ]; then
    owner=$(dpkg -S "$target" 2>/dev/null | cut -d: -f1) || fail "$link points at $target, which no package has"
    grep -q "$owner" "$OUT/control.txt" || fail "$link points at $target of $owner, which the package does not depend on"
  fi
done < <(cd "$work/root" && find . -type l | sed 's|^\.||')

# Every dependency is installed on this machine already, so installing fetches nothing.
printf 'Source: tamu\n' > "$work/control"
dpkg-checkbuilddeps -d "$(dpkg-deb --field "$deb" Depends)" "$work/control" || fail "the package's dependencies are not installed"

# Only one package check at a time installs the game on this machine.
exec 9> /tmp/tamu-package-check.lock
flock -w 1800 9 || fail "another package check holds /tmp/tamu-package-check.lock"
if [ "$(id -u)" = 0 ] && ! dpkg-query -W -f='${Status}' tamu 2>/dev/null | grep -q installed; then
  echo "package check: installing the package ($package_install)"
  # The README's command, without questions and waiting for another installer to finish.
  installed_package=tamu
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "$deb" > "$OUT/install.txt" 2>&1 || { cat "$OUT/install.txt"; fail "the package does not install"; }
  program=/usr/games/tamu
  [ "$(dpkg-query -S "$program" | cut -d: -f1)" = tamu ] || fail "$program is not the package's"
else
  echo "package check: the package unpacked (not root, or tamu is installed on this machine)"
  # The links to fonts-liberation's faces, as installing that dependency would fill them.
  dpkg -L fonts-liberation | grep 'LiberationSans-\(Regular\|Bold\)\.ttf$' | xargs -I{} cp --parents {} "$work/root/"
  program=$work/root/usr/games/tamu
fi
echo "package check: the package's program, run from /, in Chinese and English"
play "$program" "$OUT/deb-zh" LANG=zh_CN.UTF-8 XDG_DATA_DIRS=/nonexistent
play "$program" "$OUT/deb-en" LANG=en_GB.UTF-8 XDG_DATA_DIRS=/nonexistent
same_shots "$OUT/deb-zh" "$OUT/build-zh"
same_shots "$OUT/deb-en" "$OUT/build-en"
# The package's program makes a worksheet in Chinese with the Chinese face embedded.
(cd / && env -u TAMU_ASSETS HOME="$work/home" XDG_DATA_DIRS=/nonexistent "$program" \
   --worksheet skills:9 --seed 7 --language zh --out "$OUT/worksheet-zh.pdf" >/dev/null) ||
  fail "the package's program made no worksheet"
pdffonts "$OUT/worksheet-zh.pdf" 2>/dev/null | grep -q NotoSansCJK ||
  fail "the package's worksheet lacks the Chinese face"
echo "package check: passed (package, shots and logs in $OUT)"
