#!/usr/bin/env bash
# Copies the assets the browser build packs into BUILD/assets, with every PNG recompressed
# losslessly (optipng: the same pixels, about a fifth fewer bytes to download). Results
# are kept by content in BUILD/png-cache, so a rebuild recompresses only what changed.
# BUILD/assets.stamp changes exactly when the staged files do, so the program is relinked
# (and its data packed again) then.
#   tools/web/stage_assets.sh BUILD_DIR
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$1
STAGE=$BUILD/assets
CACHE=$BUILD/png-cache
command -v optipng >/dev/null || { echo "stage_assets: optipng is missing (tools/install-deps.sh web)" >&2; exit 2; }
mkdir -p "$CACHE"
rm -rf "$STAGE"
mkdir -p "$STAGE"
# The page's icons are files of the site, not of the program's data; so are the voices,
# one file per language fetched when it is chosen (tools/web/pack_voices.py). The Chinese
# face's printing copy is for the desktop's worksheets only.
(cd "$ROOT/assets" && tar cf - --exclude=./icons --exclude=./voice --exclude=./fonts/NotoSansSC-Bold-print.ttf .) |
  (cd "$STAGE" && tar xf -)

shrink() {
    local cache=$1 file
    shift
    for file in "$@"; do
        local key
        key=$(sha256sum "$file" | cut -c1-32)
        if [ ! -f "$cache/$key.png" ]; then
            # optipng writes nothing when it cannot do better; equal files may be shrunk
            # by two workers at once, so each writes its own temporary file.
            local tmp=$cache/$key.$$.tmp.png
            optipng -quiet -o2 -out "$tmp" "$file"
            [ -f "$tmp" ] || cp "$file" "$tmp"
            mv "$tmp" "$cache/$key.png"
        fi
        cp "$cache/$key.png" "$file"
    done
}
export -f shrink
find "$STAGE" -name '*.png' -print0 | xargs -0 -r -n 8 -P "$(nproc)" bash -c 'shrink "$@"' _ "$CACHE"

stamp=$(cd "$STAGE" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-32)
[ -f "$BUILD/assets.stamp" ] && [ "$(cat "$BUILD/assets.stamp")" = "$stamp" ] || echo "$stamp" > "$BUILD/assets.stamp"
echo "stage_assets: $(du -sk "$STAGE" | cut -f1) KB in $STAGE"
