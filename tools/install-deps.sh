#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Tamu need. Packages
# that are already there are not fetched again; with everything in place it does nothing.
#   tools/install-deps.sh        everything (building, playing, every test, remaking assets)
#   tools/install-deps.sh play   only what building and playing the game needs
#   tools/install-deps.sh web    that and what building the web version needs
set -euo pipefail

PLAY_PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config python3
  # the game: window, text, sound; the bundled face comes from fonts-liberation
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-liberation
  # the pictures (and the window's icon), decoded straight into their textures; the shots
  libpng-dev libjpeg-dev
  # the answer history
  libsqlite3-dev
  # the printable worksheets (PDF)
  libhpdf-dev
  # ICU: the plural rules of counted texts (CLDR's); the tests also check the voice's
  # number words against its spelled-out numbers and each language's decimal sign and
  # money against its locale data
  libicu-dev
  # the desktop's own voice, a parents' choice (libspeechd is loaded when it is there)
  libspeechd-dev speech-dispatcher speech-dispatcher-espeak-ng
  # the host bridge speaks JNI: jni.h and, for its tests, a real JVM (FindJNI looks for
  # default-java)
  openjdk-17-jdk-headless default-jdk-headless
)
WEB_PACKAGES=(
  # the browser build (Emscripten)
  emscripten
  # SQLite's single-file source for the browser build, made from Debian's source package
  dpkg-dev tcl
  # the pictures made smaller for the download (a palette where it stays true, then
  # recompressed losslessly)
  pngquant optipng
)
TEST_PACKAGES=(
  # tests, benchmarks, fuzzing and sanitizers
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  # SDL_image: the reference the engine's picture reader is checked against, and the bare
  # SDL2 program the lightness report measures beside the game (the game does not use it)
  libsdl2-image-dev
  # remaking the assets: vector pictures, packing, MP3 encoding, the voices (flite for
  # English, espeak-ng for the other languages, the Unicode Han readings for Chinese as
  # pinyin, sox for trimming and levelling the clips)
  librsvg2-bin imagemagick lame flite espeak-ng unicode-data sox
  # the Chinese face, cut down to the characters the Chinese texts use
  fonts-noto-cjk python3-fonttools
  # hearing the voice clips in the speech test: a speech recogniser with its US English
  # model, and an MP3 decoder to feed it
  pocketsphinx pocketsphinx-en-us mpg123
  # the desktop's own voice tested with a real speech-dispatcher on a null sink of the
  # test's own (the sound server and its recorder)
  pulseaudio pulseaudio-utils
  # a real window on a virtual display, for checks without a screen
  xvfb xdotool x11-utils openbox
  # the browser test in a real browser
  chromium
  # reading the worksheets' PDFs back (pdftotext, pdffonts, pdftoppm) and checking them
  poppler-utils qpdf
  # the Debian package and the desktop files' checks
  lintian desktop-file-utils appstream
  # the translators' files (msgfmt, msgcat, msgmerge) and the spelling of every language
  gettext hunspell hunspell-en-us hunspell-en-gb hunspell-es hunspell-fr hunspell-de-de hunspell-pt-br
)

PACKAGES=("${PLAY_PACKAGES[@]}")
case "${1:-all}" in
  play) ;;
  web) PACKAGES+=("${WEB_PACKAGES[@]}") ;;
  *) PACKAGES+=("${WEB_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The browser build compiles SQLite in; its source is made once from Debian's package.
[ "${1:-all}" = "play" ] || "$(dirname "$0")/sqlite/make_amalgamation.sh"
