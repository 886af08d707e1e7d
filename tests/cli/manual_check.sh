#!/usr/bin/env bash
# Every option the command line takes, every script command the driver runs and every
# TAMU_ environment variable the program reads is named in --help and in the manual page.
# They are read from the sources that handle them, so a new one cannot go undocumented.
# Usage: manual_check.sh PATH_TO_TAMU SOURCE_DIR MANUAL_PAGE
set -euo pipefail
tamu=$1 src=$2 manual=$3
help=$("$tamu" --help)
page=$(LC_ALL=C nroff -man "$manual" 2>/dev/null | col -b)
failures=0

options=$(grep -o 'a == "--[a-z-]*"' "$src/src/app/CommandLine.cpp" | grep -o -- '--[a-z-]*' | sort -u)
commands=$(grep -o 'cmd == "[a-z]*"' "$src/platform/app/ScriptDriver.cpp" | grep -o '"[a-z]*"' | tr -d '"' | sort -u)
variables=$(grep -rhoE '(getenv|fromEnvironment)\("TAMU_[A-Z_]+"\)' "$src/src" | grep -oE 'TAMU_[A-Z_]+' | sort -u)
[ -n "$options" ] && [ -n "$commands" ] && [ -n "$variables" ] || { echo "manual check: found nothing to look for"; exit 1; }

# The script's commands are looked for where each text lists them: from "commands:" in
# --help and from the --script paragraph of the manual, each up to the next option.
help_commands=$(sed -n '/commands:/,/^  --/p' <<<"$help")
page_commands=$(sed -n '/^ *--script/,/^ *--seed/p' <<<"$page")
check() {  # check WHAT TEXT WORD...
    local what=$1 text=$2 word
    shift 2
    for word in "$@"; do
        grep -qw -- "$word" <<<"$text" || { echo "manual check: $what does not name $word"; failures=$((failures + 1)); }
    done
}
# shellcheck disable=SC2086
{
    check "--help" "$help" $options $variables
    check "the manual" "$page" $options $variables
    check "--help's list of commands" "$help_commands" $commands
    check "the manual's list of commands" "$page_commands" $commands
}
[ "$failures" = 0 ] && echo "manual check: $(wc -w <<<"$options $commands $variables") names in both"
exit $((failures > 0))
