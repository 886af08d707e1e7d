#!/usr/bin/env bash
# Remakes assets/kora/dicData0.xml ... dicData3.xml: builds the puzzle generator in its
# own build folder and runs it. The files depend only on the generator's fixed seed.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-tools"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMU_TESTS=OFF -DTAMU_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target tamu_puzzlegen >/dev/null
mkdir -p "${TAMU_ASSETS:-$root/assets}/kora"
"$build/tools/puzzles/tamu_puzzlegen" "${TAMU_ASSETS:-$root/assets}/kora"
