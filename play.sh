#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it in a window.
# Without a display it says so and shows how to play headless.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMU_TESTS=OFF >/dev/null
cmake --build build --target tamu
exec build/src/tamu "$@"
