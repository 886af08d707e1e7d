#!/usr/bin/env bash
# Prints what a first visit downloads: every file of the site, gzip-compressed as a web
# server sends it, and the total. Of the voices (voice-<code>.pack, one per language,
# fetched when the language is chosen) a first visit downloads its language's only, and no
# worksheet writer or print face (tamu_pdf.*, *-print.ttf: fetched when a sheet is made): the
# totals are printed for each language, and for the site with every voice. With a limit
# in bytes, fails when the first visit in any language is above it.
#   tools/web/site_size.sh SITE_DIR [LIMIT_BYTES]
set -euo pipefail
SITE=$1 LIMIT=${2:-}
common=0 all=0 largest=0 largestVoice=
declare -A voices=()
while IFS= read -r -d '' file; do
    size=$(gzip -9c "$file" | wc -c)
    name=${file#"$SITE"/}
    all=$((all + size))
    printf '%10d  %s\n' "$size" "$name"
    if [[ "$name" == *-print.ttf || "$name" == tamu_pdf.* ]]; then
        :  # the worksheets' writer and print face: fetched when a sheet is made
    elif [[ "$name" == voice-*.pack ]]; then
        voices[$name]=$size
        if [ "$size" -gt "$largest" ]; then largest=$size largestVoice=$name; fi
    else
        common=$((common + size))
    fi
done < <(find "$SITE" -type f -print0 | sort -z)
[ ${#voices[@]} -gt 0 ] || echo "site_size: the site has no voice files" >&2
for name in $(printf '%s\n' "${!voices[@]}" | sort); do
    awk -v t="$((common + voices[$name]))" -v v="$name" \
        'BEGIN { printf "%10d  a first visit with %s, compressed (%.2f MB)\n", t, v, t / 1e6 }'
done
awk -v t="$all" 'BEGIN { printf "%10d  total with every voice, compressed (%.2f MB)\n", t, t / 1e6 }'
first=$((common + largest))
if [ -n "$LIMIT" ] && [ "$first" -gt "$LIMIT" ]; then
    echo "site_size: a first visit with $largestVoice is $first bytes compressed, over the limit of $LIMIT" >&2
    exit 1
fi
