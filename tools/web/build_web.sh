#!/usr/bin/env bash
# Builds the browser version of the game with Emscripten into build-web/ and gathers the
# files to put on a web server in build-web/site/ (index.html, tamu.js, tamu.wasm,
# tamu.data, the web app manifest, its icons and the service worker that keeps them
# for offline play).
#   tools/web/build_web.sh            then serve build-web/site over http(s)
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
BUILD=${TAMU_WEB_BUILD:-$ROOT/build-web}
WEB=$ROOT/platform/backend/web
# Debian's Emscripten runs its tools on the system Node and finds its modules there.
export NODE_PATH=/usr/share/nodejs

command -v emcmake >/dev/null || { echo "build_web: emscripten is missing (tools/install-deps.sh)" >&2; exit 2; }
"$ROOT/tools/sqlite/make_amalgamation.sh"  # SQLite is compiled in; made once from Debian's source
emcmake cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target tamu -j "$(nproc)"

SITE=$BUILD/site
rm -rf "$SITE"
mkdir -p "$SITE"
cp "$BUILD/src/tamu.html" "$SITE/index.html"
cp "$BUILD/src/tamu.js" "$BUILD/src/tamu.wasm" "$BUILD/src/tamu.data" "$WEB/manifest.webmanifest" "$SITE/"
# The home-screen icons: the logo centred on a square.
for size in 192 512; do
  convert "$ROOT/assets/myLogo.png" -background '#2a9df4' -gravity center -extent 400x400 \
    -resize "${size}x${size}" "$SITE/icon-$size.png"
done
# The worker's version is the content of what it caches, so a new build replaces the
# offline copy and an unchanged one keeps it.
VERSION=$(cd "$SITE" && cat index.html tamu.js tamu.wasm tamu.data manifest.webmanifest | sha256sum | cut -c1-16)
sed "s/@TAMU_VERSION@/$VERSION/" "$WEB/sw.js" > "$SITE/sw.js"
echo "build_web: site in $SITE (version $VERSION)"
