#!/usr/bin/env bash
# Builds the fuzz targets with clang in their own build folder and runs each for a
# bounded time (FUZZ_SECONDS, default 40 each). A finding stops the
# script with its input saved in the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${TAMU_FUZZ_BUILD:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-40}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTAMU_FUZZ=ON -DTAMU_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fuzz_calculate fuzz_readers fuzz_puzzles fuzz_history

run() {
  local target=$1 seeds=$2
  # New inputs go to a scratch corpus; the committed seeds are only read.
  local corpus
  corpus="$(mktemp -d)"
  (cd "$build" && "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
     -rss_limit_mb=2048 -print_final_stats=1 "$corpus" "$seeds")
  rm -rf "$corpus"
}

run fuzz_calculate "$root/tests/fuzz/corpus/calculate"
run fuzz_readers "$root/tests/fuzz/corpus/readers"
run fuzz_puzzles "$root/tests/fuzz/corpus/puzzles"
run fuzz_history "$root/tests/fuzz/corpus/history"
