#!/usr/bin/env bash
# Prints what a first visit downloads: every file of the site, gzip-compressed as a web
# server sends it, and the total. With a limit in bytes, fails when the total is above it.
#   tools/web/site_size.sh SITE_DIR [LIMIT_BYTES]
set -euo pipefail
SITE=$1 LIMIT=${2:-}
total=0
while IFS= read -r -d '' file; do
    size=$(gzip -9c "$file" | wc -c)
    total=$((total + size))
    printf '%10d  %s\n' "$size" "${file#"$SITE"/}"
done < <(find "$SITE" -type f -print0 | sort -z)
awk -v t="$total" 'BEGIN { printf "%10d  total, compressed (%.2f MB)\n", t, t / 1e6 }'
if [ -n "$LIMIT" ] && [ "$total" -gt "$LIMIT" ]; then
    echo "site_size: the download is $total bytes compressed, over the limit of $LIMIT" >&2
    exit 1
fi
