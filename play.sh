#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it in a window.
# Without a display it says so and shows how to play headless.
#   ./play.sh --web [PORT]   builds the web version and serves it on this machine
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  tools/install-deps.sh web
  tools/web/build_web.sh
  exec python3 tools/web/serve.py build-web/site "${2:-8080}"
fi
tools/install-deps.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMU_TESTS=OFF >/dev/null
cmake --build build --target tamu
exec build/src/tamu "$@"
