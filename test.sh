#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: unit and scenario
# tests, the host bridge against a real Java VM, the game in a window, the installed game
# and its Debian package, the web build in Chromium, the same tests again under
# AddressSanitizer + LeakSanitizer + UBSan, and the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
JOBS=$(nproc)

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

echo "== the game in a real window (virtual display)"
tests/window/window_check.sh build
tests/window/keys_check.sh build

echo "== installed from a fresh clone, and the Debian package (lintian, desktop and AppStream data)"
tests/package/package_check.sh build/package

echo "== web build in a real Chromium"
tests/web/run_web_tests.sh

echo "== sanitizers (address, leak, undefined behaviour)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAMU_SANITIZE=ON -DTAMU_BENCHMARKS=OFF -DTAMU_JNI_TESTS=OFF >/dev/null
cmake --build build-asan -j "$JOBS" --target tamu_tests
# The JVM is not built for sanitizers; the bridge's JNI tests run in the plain build above.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-asan/tests/tamu_tests --gtest_brief=1
# A short soak under the sanitizers too: random play of both modes, no report allowed.
cmake --build build-asan -j "$JOBS" --target tamu_soak
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-asan/tests/tamu_soak --seed 20261224 --sessions 4 --actions 500 --require GameLayer

if [ -x tests/fuzz/run_fuzz.sh ]; then
  echo "== fuzzing"
  tests/fuzz/run_fuzz.sh
fi
echo "All tests passed."
