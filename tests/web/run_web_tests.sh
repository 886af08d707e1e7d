#!/usr/bin/env bash
# Builds the browser version and plays it in a headless Chromium (tests/web/web.test.mjs):
# the title screen, Start to the grade selection, and an offline restart from the
# service worker. Screenshots go to build-web/web-shots/.
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
tools/install-deps.sh
tools/web/build_web.sh
cd tests/web
command -v npm >/dev/null || { echo "run_web_tests: npm is missing (Node.js with npm)" >&2; exit 2; }
# The test driver only (Playwright's own browser download is not used: Debian's
# Chromium is); reinstalled when the lock file changes.
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
TAMU_SITE="$ROOT/build-web/site" node --test --test-reporter=spec web.test.mjs wrap.test.mjs
