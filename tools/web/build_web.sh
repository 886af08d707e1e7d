#!/usr/bin/env bash
# Builds the browser version of the game with Emscripten into build-web/ and gathers the
# files to put on a web server in build-web/site/ (tools/web/make_site.sh: the page, the
# program, its data, the web app manifest and icons, and the service worker that keeps
# them for offline play).
#   tools/web/build_web.sh            then serve build-web/site over http(s)
#   ./play.sh --web                   builds and serves it on this machine
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
BUILD=${TAMU_WEB_BUILD:-$ROOT/build-web}
WEB=$ROOT/platform/backend/web
# Debian's Emscripten runs its tools on the system Node and finds its modules there.
export NODE_PATH=/usr/share/nodejs

command -v emcmake >/dev/null || { echo "build_web: emscripten is missing (tools/install-deps.sh)" >&2; exit 2; }
"$ROOT/tools/sqlite/make_amalgamation.sh"  # SQLite is compiled in; made once from Debian's source
"$ROOT/tools/web/fetch_pdf_sources.sh"      # so are libharu and zlib, for the worksheets
"$ROOT/tools/web/stage_assets.sh" "$BUILD"   # the assets with their pictures recompressed
# Built for size (-Os): the program is a quarter of a first visit, and its frames cost far
# less than the browser's drawing.
emcmake cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DTAMU_WEB_ASSETS="$BUILD/assets" -DTAMU_WEB_ASSETS_STAMP="$BUILD/assets.stamp" >/dev/null
cmake --build "$BUILD" --target tamu tamu_pdf -j "$(nproc)"

"$ROOT/tools/web/make_site.sh" "$BUILD" "$BUILD/site"
