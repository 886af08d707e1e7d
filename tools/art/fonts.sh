#!/bin/bash
# Copies the two Liberation Sans faces the engine uses for "Arial" into assets/fonts/.
set -euo pipefail
dest="${TAMU_ASSETS:?}/fonts"
mkdir -p "$dest"
for face in Regular Bold; do
  cp /usr/share/fonts/truetype/liberation/LiberationSans-$face.ttf "$dest/"
done
