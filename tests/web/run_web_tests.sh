#!/usr/bin/env bash
# Builds the browser version and plays it in a headless Chromium: the title screen, Start
# to the grade selection and an offline restart (web.test.mjs), line breaking
# (wrap.test.mjs), every text fitting its room in every language as on the desktop
# (fit.test.mjs), the page as the phone's app: back key, quit, icons, updates
# (app.test.mjs), and a whole quiz chapter and a crossword level played from the scene,
# compared step by step with the native program headless (play.test.mjs), and the
# parents' corner: through the gate, a name typed on the keyboard, the answers downloaded
# as CSV, names in every alphabet and a composed Chinese name through the page's hidden text
# input (parents.test.mjs), a 20-question worksheet made and downloaded as a PDF read back
# with pdftotext and qpdf (worksheet.test.mjs), a German first visit: only its voice is fetched, a chapter
# is said in German, and the voice is kept offline (voice.test.mjs), and keyboard play: the
# focus ring, Tab and Enter into a chapter, a digit answering (keys.test.mjs), the browser's
# own voice: not offered without voices, and a chapter said by it through speech-dispatcher
# on a null sink, in the words of its clips (device_voice.test.mjs), and the plural
# categories of counts against the desktop's table (plural.test.mjs). Screenshots go to
# build-web/web-shots/.
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
tools/install-deps.sh
tools/web/build_web.sh
# A first visit downloads at most 5 MB (compressed, as a server sends it), in any language.
tools/web/site_size.sh build-web/site 5000000
cd tests/web
command -v npm >/dev/null || { echo "run_web_tests: npm is missing (Node.js with npm)" >&2; exit 2; }
# The test driver only (Playwright's own browser download is not used: Debian's
# Chromium is); reinstalled when the lock file changes.
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
# The play test plays every step again with the native program, headless.
NATIVE=${TAMU_NATIVE:-$ROOT/build/src/tamu}
if [ ! -x "$NATIVE" ]; then
  cmake -S "$ROOT" -B "$ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$ROOT/build" --target tamu
fi
TAMU_SITE="$ROOT/build-web/site" TAMU_NATIVE="$NATIVE" node --test --test-reporter=spec --test-concurrency=1 \
  web.test.mjs wrap.test.mjs fit.test.mjs app.test.mjs play.test.mjs parents.test.mjs worksheet.test.mjs voice.test.mjs keys.test.mjs a11y.test.mjs \
  pad.test.mjs device_voice.test.mjs plural.test.mjs
