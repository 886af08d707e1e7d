#!/usr/bin/env bash
# Prints what a first visit downloads: every file of the site, gzip-compressed as a web
# server sends it, and the total. Of the voices (voice-<code>.pack, one per language,
# fetched when the language is chosen) the first visit downloads one: English's, or
# TAMU_FIRST_VOICE's; the others are listed apart, with the total of the site with every
# voice. With a limit in bytes, fails when the first visit's total is above it.
#   tools/web/site_size.sh SITE_DIR [LIMIT_BYTES]
set -euo pipefail
SITE=$1 LIMIT=${2:-}
FIRST_VOICE=voice-${TAMU_FIRST_VOICE:-en}.pack
total=0 later=0
while IFS= read -r -d '' file; do
    size=$(gzip -9c "$file" | wc -c)
    name=${file#"$SITE"/}
    if [[ "$name" == voice-*.pack && "$name" != "$FIRST_VOICE" ]]; then
        later=$((later + size))
        printf '%10d  %s (fetched when its language is chosen)\n' "$size" "$name"
        continue
    fi
    total=$((total + size))
    printf '%10d  %s\n' "$size" "$name"
done < <(find "$SITE" -type f -print0 | sort -z)
[ -f "$SITE/$FIRST_VOICE" ] || echo "site_size: the site has no $FIRST_VOICE" >&2
awk -v t="$total" -v v="$FIRST_VOICE" 'BEGIN { printf "%10d  total of a first visit with %s, compressed (%.2f MB)\n", t, v, t / 1e6 }'
awk -v t="$((total + later))" 'BEGIN { printf "%10d  total with every voice, compressed (%.2f MB)\n", t, t / 1e6 }'
if [ -n "$LIMIT" ] && [ "$total" -gt "$LIMIT" ]; then
    echo "site_size: the download is $total bytes compressed, over the limit of $LIMIT" >&2
    exit 1
fi
