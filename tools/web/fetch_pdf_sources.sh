#!/usr/bin/env bash
# Fetches the sources the browser build compiles in to make worksheets: libharu (the PDF
# library) and zlib (its page compression), each from Debian's source package of the
# version the desktop build links (the source version: a binary rebuild adds "+bN"), so both builds write the same PDF. Output:
# .deps/libharu/ and .deps/zlib/ (not committed). Does nothing for a source already there
# at the installed version.
#   tools/web/fetch_pdf_sources.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
fetch() {  # SOURCE_PACKAGE INSTALLED_PACKAGE
  local version out=$ROOT/.deps/$1
  version=$(dpkg-query -W -f='${source:Version}' "$2" 2>/dev/null) ||
    { echo "fetch_pdf_sources: $2 is not installed (tools/install-deps.sh)" >&2; exit 2; }
  [ -f "$out/TAMU_VERSION" ] && [ "$(cat "$out/TAMU_VERSION")" = "$version" ] && return 0
  echo "fetch_pdf_sources: unpacking Debian's source of $1 $version"
  "$ROOT/tools/debian/fetch_source.sh" "$1" "$version" "$out"
  echo "$version" > "$out/TAMU_VERSION"
}
fetch libharu libhpdf-dev
fetch zlib zlib1g-dev
