#!/usr/bin/env bash
# How much smaller a language's voice would be in Opus than in the MP3 it ships as: each
# clip decoded from its MP3 and encoded again with opusenc at each bitrate given, the
# totals printed beside the MP3 total. (Encoding from the decoded MP3 adds a second loss:
# the sizes are what counts here, not the sound.) Needs lame and opus-tools.
#   tools/voice/opus_compare.sh [LANGUAGE] [KBPS ...]      (default: en 12 16 24)
set -euo pipefail
cd "$(dirname "$0")/../.."
language=${1:-en}
shift || true
rates=("$@")
[ ${#rates[@]} -gt 0 ] || rates=(12 16 24)
for tool in lame opusenc; do
  command -v "$tool" >/dev/null || { echo "opus_compare: $tool is missing (apt-get install lame opus-tools)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mp3=0
for clip in assets/voice/"$language"/*.mp3; do
  lame --quiet --decode "$clip" "$work/$(basename "$clip" .mp3).wav"
  mp3=$((mp3 + $(stat -c %s "$clip")))
done
echo "$language: $(ls "$work" | wc -l) clips, MP3 $mp3 bytes"
for rate in "${rates[@]}"; do
  total=0
  for wav in "$work"/*.wav; do
    opusenc --quiet --bitrate "$rate" --discard-comments "$wav" "$work/clip.opus"
    total=$((total + $(stat -c %s "$work/clip.opus")))
  done
  echo "  Opus $rate kbit/s: $total bytes ($((100 * total / mp3)) % of the MP3)"
done
