#!/usr/bin/env bash
# Plays the tour on a build of another commit and on this tree's build, and compares the
# shots and dumps: a change that should leave the game as it was must print "tour: same".
#   tests/tour/compare_tour.sh [COMMIT]     (default HEAD; this tree is built in build/)
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
COMMIT=$(git rev-parse "${1:-HEAD}")
WORK=$(mktemp -d)
trap 'git -C "$ROOT" worktree remove --force "$WORK/tree" >/dev/null 2>&1 || true; rm -rf "$WORK"' EXIT

git worktree add --detach "$WORK/tree" "$COMMIT" >/dev/null
cmake -S "$WORK/tree" -B "$WORK/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMU_TESTS=OFF \
  -DTAMU_BENCHMARKS=OFF >/dev/null
cmake --build "$WORK/build" --target tamu -j "${JOBS:-8}" >/dev/null
cmake --build build --target tamu -j "${JOBS:-8}" >/dev/null

tests/tour/tour.py "$WORK/build/src/tamu" "$WORK/before"
tests/tour/tour.py build/src/tamu "$WORK/after"
if diff -r "$WORK/before" "$WORK/after"; then
  echo "tour: same as $COMMIT ($(ls "$WORK/after" | wc -l) files)"
else
  echo "tour: differs from $COMMIT" >&2
  exit 1
fi
