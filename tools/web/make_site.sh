#!/usr/bin/env bash
# Gathers the files of a web build into the folder to put on a server: index.html,
# tamu.js, tamu.wasm, tamu.data, one voice file per language (voice-<code>.pack, fetched
# when that language is chosen), the web app manifest, its icons (plain and maskable),
# the iPhone's home-screen icon (apple-touch-icon.png), the worksheets' PDF writer
# (tamu_pdf.js and .wasm) and Chinese print face (fetched when a sheet is made) and the service worker with this
# version written in.
#   tools/web/make_site.sh BUILD_DIR SITE_DIR [STAMP]
# STAMP names the build in the page (<meta name="tamu-build">; default: the commit). The
# version is the content of the files, so a new build replaces the offline copy and an
# unchanged one keeps it (the worker's own code counts too).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$1 SITE=$2
STAMP=${3:-$(git -C "$ROOT" rev-parse --short HEAD 2>/dev/null || echo local)}
WEB=$ROOT/platform/backend/web
ICONS=$ROOT/assets/icons
[[ "$STAMP" =~ ^[A-Za-z0-9._-]+$ ]] || { echo "make_site: the stamp may hold letters, digits, . _ - only" >&2; exit 2; }

rm -rf "$SITE"
mkdir -p "$SITE"
# The tab's icon is written into the page: the browser fetches a linked one on its own,
# past the service worker and its copy, so a first visit would send it twice.
FAVICON="data:image/png;base64,$(base64 -w0 "$ICONS/tamu-32.png")"
sed -e "s/@TAMU_BUILD@/$STAMP/" -e "s|@TAMU_FAVICON@|$FAVICON|" "$BUILD/src/tamu.html" > "$SITE/index.html"
cp "$BUILD/src/tamu.js" "$BUILD/src/tamu.wasm" "$BUILD/src/tamu.data" "$WEB/manifest.webmanifest" "$SITE/"
for size in 192 512; do
  cp "$ICONS/tamu-$size.png" "$SITE/icon-$size.png"
  cp "$ICONS/tamu-maskable-$size.png" "$SITE/icon-maskable-$size.png"
done
cp "$ICONS/tamu-apple-touch-180.png" "$SITE/apple-touch-icon.png"
# The worksheets' PDF writer, loaded when a sheet is made, and the Chinese face a sheet
# prints with, fetched only when one is made in Chinese.
cp "$BUILD/src/tamu_pdf.js" "$BUILD/src/tamu_pdf.wasm" "$ROOT/assets/fonts/NotoSansSC-Bold-print.ttf" "$SITE/"
python3 "$ROOT/tools/web/pack_voices.py" "$ROOT/assets/voice" "$SITE" >/dev/null
# The same pixels in fewer bytes, as for the program's pictures (tools/web/stage_assets.sh).
if command -v optipng >/dev/null; then optipng -quiet -o2 "$SITE"/icon-*.png "$SITE/apple-touch-icon.png"; fi
# The files fetched only when needed (voices, the PDF writer, the print face) count too:
# the worker keeps them as they are fetched, so a new one must come with a new version.
VERSION=$(cd "$SITE" && cat index.html tamu.js tamu.wasm tamu.data voice-*.pack tamu_pdf.* *-print.ttf manifest.webmanifest icon-*.png apple-touch-icon.png "$WEB/sw.js" |
          sha256sum | cut -c1-16)
# The worker keeps these files, each checked against its SHA-256 (see sw.js).
FILES=$(cd "$SITE" && for f in index.html tamu.js tamu.wasm tamu.data manifest.webmanifest icon-*.png apple-touch-icon.png; do
          printf '"%s": "%s", ' "$f" "$(sha256sum "$f" | cut -c1-64)"; done)
sed -e "s/@TAMU_VERSION@/$VERSION/" -e "s/@TAMU_FILES@/{ ${FILES%, } }/" "$WEB/sw.js" > "$SITE/sw.js"
echo "make_site: site in $SITE (version $VERSION, build $STAMP)"
