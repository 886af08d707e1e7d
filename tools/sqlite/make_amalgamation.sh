#!/usr/bin/env bash
# Makes SQLite's single-file source (sqlite3.c, sqlite3.h) for the browser build from
# Debian's own source package of the libsqlite3 the desktop build links, so both builds
# run the same SQLite. The source comes from the Debian archive this machine installs
# from (deb-src lines derived from its apt sources, given to apt on the command line);
# nothing is copied by hand. Output: .deps/sqlite/ (not committed). Does nothing when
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

# deb-src lines for the same archives and suites as the machine's deb lines.
python3 - "$WORK/sources.list" <<'PY'
import glob, re, sys
lines = []
def add(uri, suites, comps):
    for s in suites:
        lines.append(f"deb-src {uri} {s} {' '.join(comps)}")
for path in glob.glob('/etc/apt/sources.list') + glob.glob('/etc/apt/sources.list.d/*.list'):
    for line in open(path, errors='replace'):
        m = re.match(r'\s*deb\s+(?:\[[^\]]*\]\s+)?(\S+)\s+(\S+)\s+(.+)', line)
        if m: add(m.group(1), [m.group(2)], m.group(3).split())
for path in glob.glob('/etc/apt/sources.list.d/*.sources'):
    for block in open(path, errors='replace').read().split('\n\n'):
        fields = {}
        for line in block.splitlines():
            if ':' in line and not line.startswith((' ', '#')):
                key, value = line.split(':', 1)
                fields[key.strip()] = value.split()
        if 'deb' in fields.get('Types', []) and 'URIs' in fields:
            for uri in fields['URIs']:
                add(uri, fields.get('Suites', []), fields.get('Components', ['main']))
open(sys.argv[1], 'w').write('\n'.join(lines) + '\n')
PY
mkdir -p "$WORK/lists/partial"
APT=(apt-get -q -o Dir::Etc::SourceList="$WORK/sources.list" -o Dir::Etc::SourceParts=/dev/null
     -o Dir::State::Lists="$WORK/lists" -o APT::Sandbox::User=root)
"${APT[@]}" update >/dev/null
(cd "$WORK" && "${APT[@]}" source --download-only "sqlite3=$VERSION" >/dev/null)
# apt checked the files against the archive's signed index as it fetched them; the .dsc's
# own signature needs the maintainers' keyring, which is not installed, so its notice is
# dropped.
(cd "$WORK" && dpkg-source -q -x ./sqlite3_*.dsc src >/dev/null 2>&1)
(cd "$WORK/src" && ./configure >/dev/null && make sqlite3.c >/dev/null)
mkdir -p "$OUT"
cp "$WORK/src/sqlite3.c" "$WORK/src/sqlite3.h" "$OUT/"
echo "$VERSION" > "$OUT/VERSION"
echo "make_amalgamation: $OUT/sqlite3.c ($VERSION)"
