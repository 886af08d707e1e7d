#!/usr/bin/env bash
# Makes SQLite's single-file source (sqlite3.c, sqlite3.h) for the browser build from
# Debian's own source package of the libsqlite3 the desktop build links, so both builds
# run the same SQLite. The source comes from the Debian archive this machine installs
# from (tools/debian/fetch_source.sh); nothing is copied by hand. Output: .deps/sqlite/ (not committed). Does nothing when
# the output already matches the installed version.
#   tools/sqlite/make_amalgamation.sh [OUTPUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=${1:-$PWD/.deps/sqlite}
VERSION=$(dpkg-query -W -f='${Version}' libsqlite3-dev 2>/dev/null) ||
  { echo "make_amalgamation: libsqlite3-dev is not installed (tools/install-deps.sh)" >&2; exit 2; }
if [ -f "$OUT/VERSION" ] && [ "$(cat "$OUT/VERSION")" = "$VERSION" ] && [ -f "$OUT/sqlite3.c" ]; then
  exit 0
fi
echo "make_amalgamation: building sqlite3.c from Debian's source of sqlite3 $VERSION"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$PWD/tools/debian/fetch_source.sh" sqlite3 "$VERSION" "$WORK/src"
(cd "$WORK/src" && ./configure >/dev/null && make sqlite3.c >/dev/null)
mkdir -p "$OUT"
cp "$WORK/src/sqlite3.c" "$WORK/src/sqlite3.h" "$OUT/"
echo "$VERSION" > "$OUT/VERSION"
echo "make_amalgamation: $OUT/sqlite3.c ($VERSION)"
