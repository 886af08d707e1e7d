#!/usr/bin/env bash
# The desktop's own voice with a real speech-dispatcher: a PulseAudio of the test's own with
# a null sink (in a runtime folder of its own, so no one's desktop sound is touched), the
# server started by the game's first call as on a desktop, and the null sink's monitor
# recorded to show that real sound was made. Exit 77 (skipped) without the packages.
#   tests/speech/speechd_test.sh build/tests/tamu_tests
set -euo pipefail
TESTS=${1:?the test program}
for tool in pulseaudio parec speech-dispatcher; do
  command -v "$tool" >/dev/null || { echo "speechd_test: $tool is not installed: skipped"; exit 77; }
done
[ -e /usr/lib/x86_64-linux-gnu/libspeechd.so.2 ] || ls /usr/lib/*/libspeechd.so.2 >/dev/null 2>&1 ||
  { echo "speechd_test: libspeechd is not installed: skipped"; exit 77; }

HERE=$(mktemp -d)
export XDG_RUNTIME_DIR=$HERE/run HOME=$HERE/home
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
PULSE=""
RECORD=""
finish() {
  # Only what this script started: the recorder, the sound server and the speech server
  # spawned in this runtime folder.
  [ -n "$RECORD" ] && kill "$RECORD" 2>/dev/null || true
  SPD_PID=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
  [ -f "$SPD_PID" ] && kill "$(cat "$SPD_PID")" 2>/dev/null || true
  [ -n "$PULSE" ] && kill "$PULSE" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$HERE"
}
trap finish EXIT

pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
  -L module-native-protocol-unix -L "module-null-sink sink_name=tamu_null" >"$HERE/pulse.log" 2>&1 &
PULSE=$!
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "speechd_test: PulseAudio did not start"; cat "$HERE/pulse.log"; exit 1; }
parec -d tamu_null.monitor --raw --format=s16le --channels=1 --rate=16000 >"$HERE/heard.raw" &
RECORD=$!

TAMU_SPEECHD_TEST=1 "$TESTS" --gtest_filter='RealSpeechDispatcher.*:SpeechDispatcherVoice.*'

kill "$RECORD" 2>/dev/null || true
wait "$RECORD" 2>/dev/null || true
RECORD=""
python3 - "$HERE/heard.raw" <<'PY'
import array, sys
samples = array.array('h', open(sys.argv[1], 'rb').read())
loud = max((abs(s) for s in samples), default=0)
print(f"speechd_test: {len(samples) / 16000:.1f} s recorded from the null sink, loudest sample {loud}")
sys.exit(0 if loud > 1000 else "speechd_test: the null sink heard nothing: the voice made no sound")
PY
