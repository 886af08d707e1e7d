#!/usr/bin/env bash
# Copies the assets the browser build packs into BUILD/assets, with every PNG made smaller
# for the download: its colours reduced to a palette of at most 256 where that stays true to
# the picture (pngquant at quality 80-100: every sheet page measures over 49 dB PSNR against
# its original, which the eye cannot tell apart; a picture it cannot keep that close stays as
# it is), then recompressed losslessly (optipng). That takes the pictures from 2.9 MB to
# 1.2 MB of the first visit. The desktop keeps the original pictures. Results are kept by
# content in BUILD/png-cache, so a rebuild recompresses only what changed.
# BUILD/assets.stamp changes exactly when the staged files do, so the program is relinked
# (and its data packed again) then.
#   tools/web/stage_assets.sh BUILD_DIR
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$1
STAGE=$BUILD/assets
CACHE=$BUILD/png-cache
for tool in optipng pngquant; do
    command -v $tool >/dev/null || { echo "stage_assets: $tool is missing (tools/install-deps.sh web)" >&2; exit 2; }
done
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
        if [ ! -f "$cache/$key.palette.png" ]; then
            # pngquant and optipng write nothing when they cannot do better; equal files may
            # be shrunk by two workers at once, so each writes its own temporary files.
            local reduced=$cache/$key.$$.reduced.png tmp=$cache/$key.$$.tmp.png
            pngquant --quality 80-100 --speed 1 --strip --skip-if-larger --output "$reduced" -- "$file" 2>/dev/null ||
                cp "$file" "$reduced"
            optipng -quiet -o2 -out "$tmp" "$reduced"
            [ -f "$tmp" ] || cp "$reduced" "$tmp"
            rm -f "$reduced"
            mv "$tmp" "$cache/$key.palette.png"
        fi
        cp "$cache/$key.palette.png" "$file"
    done
}
export -f shrink
find "$STAGE" -name '*.png' -print0 | xargs -0 -r -n 8 -P "$(nproc)" bash -c 'shrink "$@"' _ "$CACHE"

stamp=$(cd "$STAGE" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-32)
[ -f "$BUILD/assets.stamp" ] && [ "$(cat "$BUILD/assets.stamp")" = "$stamp" ] || echo "$stamp" > "$BUILD/assets.stamp"
echo "stage_assets: $(du -sk "$STAGE" | cut -f1) KB in $STAGE"
