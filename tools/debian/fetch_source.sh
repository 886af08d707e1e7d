#!/usr/bin/env bash
# Unpacks Debian's source package of an installed library into a folder, for the browser
# build to compile the same code the desktop build links. The source comes from the
# Debian archive this machine installs from (deb-src lines derived from its apt sources,
# given to apt on the command line, so the machine's own apt setup is left alone).
#   tools/debian/fetch_source.sh SOURCE_PACKAGE VERSION OUTPUT_DIR
# OUTPUT_DIR is replaced by the unpacked tree.
set -euo pipefail
PACKAGE=$1 VERSION=$2 OUT=$3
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
(cd "$WORK" && "${APT[@]}" source --download-only "$PACKAGE=$VERSION" >/dev/null)
# apt checked the files against the archive's signed index as it fetched them; the .dsc's
# own signature needs the maintainers' keyring, which is not installed, so its notice is
# dropped. Debian's patches are applied by the unpacking.
(cd "$WORK" && dpkg-source -q -x ./"${PACKAGE}"_*.dsc src >/dev/null 2>&1)
rm -rf "$OUT"
mkdir -p "$(dirname "$OUT")"
mv "$WORK/src" "$OUT"
