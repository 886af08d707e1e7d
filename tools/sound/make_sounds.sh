#!/bin/bash
# Synthesises every sound of the game and encodes it to MP3 in assets/.
# Needs /usr/bin/python3 (standard library only) and lame. Deterministic: the same
# script always writes the same files.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
assets="${1:-$here/../../assets}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 "$here/synth.py" "$work"
mkdir -p "$assets"
for wav in "$work"/*.wav; do
    name="$(basename "$wav" .wav)"
    case "$name" in
        bg|bg_in) rate=32 ;;   # the two loops: small files (the web download), still clean at 22 kHz mono
        *) rate=96 ;;
    esac
    lame --quiet --noreplaygain -b "$rate" "$wav" "$assets/$name.mp3"
done
echo "sounds written to $assets"
